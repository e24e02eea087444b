/*
 * Lets the user tick which games of one side's positions count as blind. Opening copies the side's
 * slot flag words from the fixture and derives the tick boxes from them; each click then updates
 * the copy, and OK stores the copy back. The fixture must be set before the dialog runs, because
 * opening without one reports misuse and ends as cancelled.
 */
#include "entry/CDlg_Get_Score5_Blinds.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "platform/DataExchange.h"

CDlg_Get_Score5_Blinds::CDlg_Get_Score5_Blinds() : Dialog(BlindsTemplate()) {
    for (int r = 0; r < kRows; ++r) {
        // Row and game are captured by value, since the handlers run long after these loop
        // variables are gone.
        for (int g = 0; g < kGames; ++g) OnClicked(kIdBox[r][g], [this, r, g] { OnBlindCheck(r, g); });
    }
}

const DialogTemplate& CDlg_Get_Score5_Blinds::BlindsTemplate() {
    // Built on the first call and shared by later dialogs, so nothing specific to one match
    // belongs in it.
    static const DialogTemplate t = [] {
        DialogTemplate d(kTemplateId, QStringLiteral("Blind Games"), 200, 124);
        d.GroupBox(kIdTeam, QStringLiteral("Static"), 7, 7, 186, 92);
        for (int g = 0; g < kGames; ++g) {
            d.Label(IDC_STATIC, QStringLiteral("G%1").arg(g + 1), 112 + 20 * g, 18, 14, 8, Style::kCenter);
        }
        for (int r = 0; r < kRows; ++r) {
            const int y = 30 + 13 * r;
            d.Label(kIdName[r], QStringLiteral("Static"), 14, y + 1, 94, 8);
            for (int g = 0; g < kGames; ++g) d.CheckBox(kIdBox[r][g], QString(), 115 + 20 * g, y, 10, 10);
        }
        d.DefButton(IDOK, QStringLiteral("OK"), 7, 104, 50, 14);
        d.Button(IDCANCEL, QStringLiteral("Cancel"), 143, 104, 50, 14);
        return d;
    }();
    return t;
}

int CDlg_Get_Score5_Blinds::Side() const {
    return m_SideA ? CFixture::kSideA : CFixture::kSideB;
}

void CDlg_Get_Score5_Blinds::OnInitDialog() {
    if (!m_pFixture) {
        ReportMisuse(QStringLiteral("the blind games opened without a match"));
        EndDialog(IDCANCEL);
        return;
    }
    for (int id : kIdName) SetItemText(id, QStringLiteral(" "));
    // With three games a match, only the G4 column is disabled; it stays visible and still shows
    // its stored bits.
    const int games = std::clamp(m_GamesPerMatch, 1, kGames);
    for (int g = games; g < kGames; ++g) {
        for (int r = 0; r < kRows; ++r) EnableItem(kIdBox[r][g], false);
    }
    const League* league = m_pFixture->m_League;
    // Without a league all five rows are kept.
    const int rows = std::clamp<int>(league ? league->m_PlayersPerTeam : kRows, 1, kRows);
    // A team of four has four positions: the rows past them are not shown at all, and stay disabled.
    for (int r = rows; r < kRows; ++r) {
        ShowItem(kIdName[r], false);
        for (int g = 0; g < kGames; ++g) {
            EnableItem(kIdBox[r][g], false);
            ShowItem(kIdBox[r][g], false);
        }
    }
    // Reads all five positions, hidden ones included, because OK writes all five back and an
    // unread word would be stored as zero.
    for (int r = 0; r < kRows; ++r) {
        m_SlotFlags[r] = m_pFixture->SlotFlags(Side(), r);
        for (int g = 0; g < kGames; ++g) {
            m_Blind[r][g] = (m_SlotFlags[r] & FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, g)) ? TRUE : FALSE;
        }
    }
    const CTeam* team = league ? league->FindTeam(m_SideA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB) : nullptr;
    SetItemText(kIdTeam, team ? team->m_Name : QString());
    // Names come from the game-1 line-up; a position with no bowler keeps the blank set above.
    for (int r = 0; r < rows; ++r) {
        if (const CPlayer* player = m_pFixture->m_pPlayer[Side()][0][r]) SetItemText(kIdName[r], player->m_FullName);
    }
    Dialog::OnInitDialog();
}

void CDlg_Get_Score5_Blinds::DoDataExchange(DataExchange& dx) {
    for (int r = 0; r < kRows; ++r) {
        for (int g = 0; g < kGames; ++g) dx.Check(kIdBox[r][g], m_Blind[r][g]);
    }
}

void CDlg_Get_Score5_Blinds::OnBlindCheck(int row, int game) {
    // Brings the new tick into m_Blind first; the bit below would otherwise follow the old state.
    UpdateData(true);
    const DWORD bit = FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, game);
    m_SlotFlags[row] = m_Blind[row][game] ? (m_SlotFlags[row] | bit) : (m_SlotFlags[row] & ~bit);
}

void CDlg_Get_Score5_Blinds::OnOK() {
    if (m_pFixture) {
        for (int r = 0; r < kRows; ++r) m_pFixture->SlotFlags(Side(), r) = m_SlotFlags[r];
    }
    EndDialog(IDOK);
}
