/*
 * Edits, as a grid of check boxes, which games of one side are kept out of the high game and high
 * series. OnInitDialog fills m_Exclude from the match's slot flags and shows each bowler's average
 * beside the boxes. The ticks live only in the boxes and m_Exclude until OnOK reads them back and
 * writes the flags, so cancelling leaves the match as it was. m_SideA selects the side for the
 * loading and the saving alike and must not change in between.
 */
#include "entry/CDlg_Exclusions.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "platform/DataExchange.h"

namespace {

// Entering averages are held in tenths of a pin: 1876 is shown as 187.
constexpr int kTenthsPerPin = 10;

}  // namespace

CDlg_Exclusions::CDlg_Exclusions() : Dialog(ExclusionsTemplate()) {}

const DialogTemplate& CDlg_Exclusions::ExclusionsTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(kTemplateId, QStringLiteral("Dialog"), 236, 136);
        d.GroupBox(kIdTeam, QStringLiteral("Static"), 7, 7, 222, 104);
        d.Label(kIdAverageHeading, QStringLiteral("Static"), 14, 18, 24, 8, Style::kRight);
        for (int g = 0; g < kGames; ++g)
            d.Label(kIdGameHeading[g], QStringLiteral("Static"), 142 + 20 * g, 18, 16, 8, Style::kCenter);
        for (int r = 0; r < kRows; ++r) {
            const int y = 30 + 13 * r;
            d.Label(kIdAverage[r], QStringLiteral("Static"), 14, y + 1, 24, 8, Style::kRight);
            d.Label(kIdName[r], QStringLiteral("Static"), 44, y + 1, 94, 8);
            for (int g = 0; g < kGames; ++g) d.CheckBox(kIdBox[r][g], QString(), 145 + 20 * g, y, 10, 10);
        }
        d.Label(kIdTotal, QStringLiteral("Static"), 14, 97, 24, 8, Style::kRight);
        d.Label(kIdTotalLabel, QStringLiteral("Static"), 44, 97, 94, 8);
        d.DefButton(IDOK, QStringLiteral("OK"), 7, 116, 50, 14);
        d.Button(IDCANCEL, QStringLiteral("Cancel"), 179, 116, 50, 14);
        return d;
    }();
    return t;
}

int CDlg_Exclusions::Side() const {
    return m_SideA ? CFixture::kSideA : CFixture::kSideB;
}

void CDlg_Exclusions::OnInitDialog() {
    if (!m_League || !m_pFixture) {
        ReportMisuse(QStringLiteral("the exclusions opened without their league or match"));
        EndDialog(IDCANCEL);
        return;
    }
    // Rows past the league's team size are not loaded below, so this is what keeps them free of
    // ticks left in the member earlier.
    m_Exclude = {};
    SetCaption(QStringLiteral("Exclude from Hi Game/Series"));
    SetItemText(kIdAverageHeading, QStringLiteral("E Avg"));
    for (int g = 0; g < kGames; ++g) SetItemText(kIdGameHeading[g], QStringLiteral("G%1").arg(g + 1));
    // Starts at row 1 because row 0 is filled by the loop below for any team size.
    for (int r = 1; r < kRows; ++r) {
        SetItemText(kIdAverage[r], QStringLiteral(" "));
        SetItemText(kIdName[r], QStringLiteral(" "));
    }
    const CTeam* team = m_League->FindTeam(m_SideA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB);
    SetItemText(kIdTeam, team ? team->m_Name : QString());

    // Row 1 always stands; the others only within the league's team.
    const int rows = std::clamp<int>(m_League->m_PlayersPerTeam, 1, kRows);
    int total = 0;
    for (int r = 0; r < rows; ++r) {
        // A position without a known bowler still gets its row, with an empty name and an average
        // of 0 that adds nothing to the total.
        const CPlayer* player = m_League->FindPlayer(m_pFixture->PlayerId(0, Side(), r));
        // The shown whole pins are what the total adds, so the column and its total agree.
        const int average = player ? player->m_EnteringAverage / kTenthsPerPin : 0;
        SetItemText(kIdName[r], player ? player->m_FullName : QString());
        SetItemText(kIdAverage[r], QString::number(average));
        // Averages of 1506 and 1507 tenths show as 150 and 150 and total 300; summing the tenths
        // first would give 301.
        total += average;
        const DWORD flags = m_pFixture->SlotFlags(Side(), r);
        for (int g = 0; g < kGames; ++g) {
            m_Exclude[r][g] = (flags & FixtureSlotFlags::ForGame(FixtureSlotFlags::ExcludeFromHighs, g)) ? TRUE : FALSE;
        }
    }
    SetItemText(kIdTotalLabel, QStringLiteral("Total"));
    SetItemText(kIdTotal, QString::number(total));
    DisableExtraCells();
    // Comes last because m_Exclude must be complete by now: this method makes no UpdateData call
    // of its own to tick the boxes.
    Dialog::OnInitDialog();
}

void CDlg_Exclusions::DisableExtraCells() {
    // Reads m_League unchecked, so it may run only after OnInitDialog has tested the pointer.
    const int rows = std::clamp<int>(m_League->m_PlayersPerTeam, 1, kRows);
    const int games = std::clamp<int>(m_League->m_GamesPerMatch, 1, kGames);
    for (int r = 0; r < kRows; ++r) {
        for (int g = 0; g < kGames; ++g) {
            // With three bowlers and three games, rows 3 and 4 and column 3 are disabled. Boxes
            // are only switched off here, never back on.
            if (r >= rows || g >= games) EnableItem(kIdBox[r][g], false);
        }
    }
}

void CDlg_Exclusions::DoDataExchange(DataExchange& dx) {
    for (int r = 0; r < kRows; ++r) {
        for (int g = 0; g < kGames; ++g) dx.Check(kIdBox[r][g], m_Exclude[r][g]);
    }
}

void CDlg_Exclusions::OnOK() {
    // A failed reading keeps the dialog open with the match untouched.
    if (!UpdateData(true)) return;
    if (m_pFixture) {
        // Every position and game is written, those out of use too: their boxes hold no tick, so a
        // stale exclusion there is cleared.
        for (int r = 0; r < kRows; ++r) {
            DWORD& flags = m_pFixture->SlotFlags(Side(), r);
            // The reference changes the slot's stored word directly. All exclusion bits are
            // cleared first and the ticked ones set again, so an unticked box removes its bit
            // while the word's other bits survive.
            flags &= ~FixtureSlotFlags::AllGames(FixtureSlotFlags::ExcludeFromHighs);
            for (int g = 0; g < kGames; ++g) {
                if (m_Exclude[r][g]) flags |= FixtureSlotFlags::ForGame(FixtureSlotFlags::ExcludeFromHighs, g);
            }
        }
    }
    EndDialog(IDOK);
}
