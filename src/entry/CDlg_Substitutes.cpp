/*
 * Edits the bowler, handicap, score and marks of up to four games of one position through a modal
 * dialog. RunSubstitutesDialog copies a SubstituteLine into the dialog's members, runs it and
 * copies most of the answer back after OK. Inside, a handler first reads the controls into the
 * members, changes the members or the lists, then writes the members back to the controls. Bowler
 * choices and clicks on the non-qualifying boxes go into the line at once, while scores and
 * handicaps wait for OnOK. One of three sources, or none, fills the bowler lists.
 */
#include "entry/CDlg_Substitutes.h"

#include <algorithm>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "platform/DataExchange.h"

namespace {

// The upper limits of a typed score; MaxScore picks 450 when the league has m_FivePinRules set,
// otherwise 300.
constexpr unsigned kMaxScore = 300;
constexpr unsigned kMaxScoreFivePin = 450;
const QString kNonQualifyingExit =
    QStringLiteral("Score and handicap for non-qualifying results can only be amended here.  Really exit?");

}  // namespace

CDlg_Substitutes::CDlg_Substitutes() : Dialog(SubstitutesTemplate()) {
    for (int g = 0; g < kGames; ++g) {
        OnSelChange(kIdPlayer[g], [this, g] { OnPlayerSelChange(g); });
        OnClicked(kIdNonQual[g], [this, g] { OnNonQual(g); });
        // The pacer and same-player boxes need no more than to be read into their members:
        // OnPlayerSelChange looks at the latter at the next choice, and the former is copied out
        // after OK.
        OnClicked(kIdPacer[g], [this] { UpdateData(true); });
    }
    OnClicked(kIdSamePlayer, [this] { UpdateData(true); });
    OnClicked(kIdFromFloatingSubs, [this] { OnFromFloatingSubs(); });
    OnClicked(kIdFromTeam, [this] { OnFromTeam(); });
    OnClicked(kIdFromLeague, [this] { OnFromLeague(); });
}

const DialogTemplate& CDlg_Substitutes::SubstitutesTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(kTemplateId, QStringLiteral("Dialog"), 290, 150);
        d.Label(1626, QStringLiteral("Static"), 4, 9, 35, 8, Style::kCenter);
        d.Label(1627, QStringLiteral("Static"), 40, 9, 20, 8, Style::kCenter);
        d.Label(1628, QStringLiteral("Static"), 184, 9, 24, 8, Style::kCenter);
        d.Label(1629, QStringLiteral("Static"), 212, 9, 28, 8, Style::kCenter);
        d.Label(1630, QStringLiteral("Static"), 246, 9, 30, 8, Style::kCenter);
        for (int g = 0; g < kGames; ++g) {
            // Rows are 16 units apart, so the fourth starts at 22 + 48 = 70 and its 12-unit fields
            // end at 82, above the first source box at 92.
            const int y = 22 + 16 * g;
            d.CheckBox(kIdNonQual[g], QString(), 18, y + 1, 10, 10);
            d.Label(kIdRow[g], QString::number(g + 1), 44, y + 2, 12, 8, Style::kCenter);
            d.Combo(kIdPlayer[g], 62, y, 116, 120, Style::kSorted);
            d.Edit(kIdHandicap[g], 184, y, 24, 12, Style::kRight);
            d.Edit(kIdScore[g], 212, y, 28, 12, Style::kRight);
            d.CheckBox(kIdPacer[g], QString(), 256, y + 1, 10, 10);
        }
        d.CheckBox(kIdSamePlayer, QStringLiteral("Check"), 7, 92, 130, 10);
        d.CheckBox(kIdFromFloatingSubs, QStringLiteral("Check"), 7, 104, 130, 10);
        d.CheckBox(kIdFromTeam, QStringLiteral("Check"), 7, 116, 130, 10);
        d.CheckBox(kIdFromLeague, QStringLiteral("Check"), 7, 128, 130, 10);
        d.DefButton(IDOK, QStringLiteral("OK"), 233, 110, 50, 14);
        d.Button(IDCANCEL, QStringLiteral("Cancel"), 233, 128, 50, 14);
        return d;
    }();
    return t;
}

int CDlg_Substitutes::PresetHandicap(int handicap) {
    return std::clamp(handicap, 0, kMaxHandicap);
}

// Bounds the loops over the four-element arrays: a league of 6 games gives 4, one of 0 gives 1,
// and without a league all four rows count.
int CDlg_Substitutes::GamesInPlay() const {
    return std::clamp<int>(m_League ? m_League->m_GamesPerMatch : kGames, 1, kGames);
}

bool CDlg_Substitutes::OneBowlerEveryGame() const {
    const auto& bowlers = m_pLine->m_PlayerNumber;
    // Only the games in play are compared, so in a three-game league the numbers 12, 12, 12, 0
    // count as one bowler. A line with no bowler at all passes too, since its zeros are equal.
    return std::all_of(bowlers.begin(), bowlers.begin() + GamesInPlay(), [&](WORD n) { return n == bowlers[0]; });
}

unsigned CDlg_Substitutes::MaxScore() const {
    return m_League && m_League->m_FivePinRules ? kMaxScoreFivePin : kMaxScore;
}

void CDlg_Substitutes::OnInitDialog() {
    if (!m_League || !m_pLine) {
        ReportMisuse(QStringLiteral("the substitutes opened without a league or a line"));
        EndDialog(IDCANCEL);
        return;
    }
    SetCaption(QStringLiteral("Substitutes, Pacers, Incomplete games"));
    SetItemText(kIdSamePlayer, QStringLiteral("Same player for all games"));
    SetItemText(kIdFromFloatingSubs, QStringLiteral("Select from floating subs"));
    SetItemText(kIdFromTeam, QStringLiteral("Select from team"));
    SetItemText(kIdFromLeague, QStringLiteral("Select from league"));
    SetItemText(1626, QStringLiteral("Non Qual"));
    SetItemText(1627, QStringLiteral("Game"));
    SetItemText(1628, QStringLiteral("Hcp"));
    SetItemText(1629, QStringLiteral("Score"));
    SetItemText(1630, QStringLiteral("Pacer"));
    if (m_League->m_NumFloatingSubs == 0) EnableItem(kIdFromFloatingSubs, false);
    // Handicaps are typed per bowler only in a handicap league that does not work with team
    // handicaps. Elsewhere the presets made by RunSubstitutesDialog are cleared, so OnOK writes 0
    // for them.
    m_HandicapEntry = m_League->m_HandicapLeague && !m_League->m_TeamHandicap ? TRUE : FALSE;
    if (!m_HandicapEntry) {
        m_GameHandicap.fill(0);
        for (int id : kIdHandicap) EnableItem(id, false);
    }
    // Games the league does not play stay visible but closed; with 3 games per match the row of
    // index 3 is disabled.
    for (int g = GamesInPlay(); g < kGames; ++g) {
        for (int id : {kIdNonQual[g], kIdRow[g], kIdPlayer[g], kIdHandicap[g], kIdScore[g], kIdPacer[g]}) {
            EnableItem(id, false);
        }
    }
    RefillPlayerLists();
    // Ticked over a position some of whose games another bowled, one choice would undo them all.
    m_SamePlayerAllGames = OneBowlerEveryGame() ? TRUE : FALSE;
    Dialog::OnInitDialog();
}

void CDlg_Substitutes::DoDataExchange(DataExchange& dx) {
    // The boxes first, so a refused number never holds back a box just clicked.
    for (int g = 0; g < kGames; ++g) {
        dx.Check(kIdNonQual[g], m_NonQual[g]);
        dx.Check(kIdPacer[g], m_Pacer[g]);
    }
    dx.Check(kIdSamePlayer, m_SamePlayerAllGames);
    dx.Check(kIdFromFloatingSubs, m_FromFloatingSubs);
    dx.Check(kIdFromTeam, m_FromTeam);
    dx.Check(kIdFromLeague, m_FromLeague);
    for (int g = 0; g < kGames; ++g) {
        // A handicap outside 0 to 255 or a score above MaxScore() is refused here, and OnOK then
        // keeps the dialog open.
        dx.Text(kIdHandicap[g], m_GameHandicap[g], 0, kMaxHandicap);
        dx.Text(kIdScore[g], m_GameScore[g], 0, MaxScore());
    }
}

void CDlg_Substitutes::SelectPlayer(int game, const CPlayer* player) {
    if (!player) return;
    DlgItem combo = Item(kIdPlayer[game]);
    for (int i = 0; i < combo.GetCount(); ++i) {
        // Entries are matched by the player object, not by the name shown, so two bowlers with the
        // same name are not mixed up.
        if (combo.GetItemDataPtr<const CPlayer>(i) == player) {
            combo.SetCurSel(i);
            return;
        }
    }
    const int row = combo.AddString(player->m_FullName);
    combo.SetItemDataPtr(row, player);
    combo.SetCurSel(row);
}

void CDlg_Substitutes::RefillPlayerLists() {
    std::vector<const CPlayer*> source;
    // The floating substitutes' team is built on demand, so the build has to come before its
    // members are read; a count of 0 leaves the source empty.
    if (m_FromFloatingSubs && m_League->BuildFloatingSubsTeam() > 0 && m_League->m_pFloatingSubsTeam) {
        for (WORD number : m_League->m_pFloatingSubsTeam->m_Members) source.push_back(m_League->FindPlayer(number));
    }
    if (m_FromTeam) {
        if (const CTeam* team = m_League->FindTeam(m_TeamNumber)) {
            for (WORD number : team->m_Members) source.push_back(m_League->FindPlayer(number));
        }
    }
    if (m_FromLeague) {
        for (const CPlayer* player : m_League->m_Players) source.push_back(player);
    }
    for (int g = 0; g < GamesInPlay(); ++g) {
        DlgItem combo = Item(kIdPlayer[g]);
        combo.ResetContent();
        const WORD number = m_pLine->m_PlayerNumber[g];
        bool chosen = false;
        for (const CPlayer* player : source) {
            // A member number that FindPlayer cannot resolve leaves a null in the source, which is
            // passed over here.
            if (!player) continue;
            // The lists are sorted, so the new entry may land anywhere; the player has to be
            // attached at the row AddString returns, not at the end.
            const int row = combo.AddString(player->m_FullName);
            combo.SetItemDataPtr(row, player);
            // Number 0 stands for a game without a bowler, for which nothing is selected.
            if (number != 0 && player->m_Number == number) {
                combo.SetCurSel(row);
                chosen = true;
            }
        }
        // The game's own bowler is always there and chosen. The whole league holds him already; a team
        // or the floating substitutes may not, so he is added to them whatever they hold, and that entry
        // is the one chosen (a member of the list is then listed twice, both entries the same bowler).
        if (m_FromLeague && chosen) continue;
        const CPlayer* own = number ? m_League->FindPlayer(number) : nullptr;
        if (!own) continue;
        const int row = combo.AddString(own->m_FullName);
        combo.SetItemDataPtr(row, own);
        combo.SetCurSel(row);
    }
}

void CDlg_Substitutes::OnPlayerSelChange(int game) {
    // Figures already typed are read first, because the UpdateData(false) at the end writes the
    // members over the controls and would otherwise lose them.
    UpdateData(true);
    DlgItem combo = Item(kIdPlayer[game]);
    const int row = combo.GetCurSel();
    CPlayer* player = row >= 0 ? combo.GetItemDataPtr<CPlayer>(row) : nullptr;
    if (!player) return;
    if (game == 0 && player->m_Average == 0) {
        // A bowler new to the league starts from what he brings.
        player->m_Average = static_cast<WORD>(player->GetEnteringAverage(FALSE) / 10);
    }
    // Records the bowler in the line at once and, where handicaps are entered, replaces the game's
    // handicap with his own, limited to 0 to 255.
    const auto take = [this, player](int g) {
        m_pLine->m_PlayerNumber[g] = player->m_Number;
        if (m_HandicapEntry) m_GameHandicap[g] = PresetHandicap(player->m_Handicap);
    };
    take(game);
    if (m_SamePlayerAllGames) {
        // The other games choose the same bowler, found by who he is rather than by his place in the
        // list: each game's list holds its own bowler besides the source, so the places differ, and the
        // same place could show another bowler than the one the game records.
        for (int g = 0; g < GamesInPlay(); ++g) {
            if (g == game) continue;
            SelectPlayer(g, player);
            take(g);
        }
    }
    UpdateData(false);
}

void CDlg_Substitutes::OnNonQual(int game) {
    UpdateData(true);
    // The mark goes to the line straight away, without waiting for OK.
    m_pLine->m_NonQualifying[game] = m_NonQual[game];
    // A non-qualifying game carries no handicap.
    if (m_NonQual[game]) m_GameHandicap[game] = 0;
    UpdateData(false);
}

void CDlg_Substitutes::ChooseSource(BOOL& chosen, bool mayUntick) {
    UpdateData(true);
    // UpdateData has already stored the click, so a false member means the box was just unticked.
    // For the team and the league that is taken back and the lists stay as they are. Ticking the
    // league while the team is ticked clears the team and refills the lists.
    if (!chosen && !mayUntick) {
        chosen = TRUE;
    } else {
        for (BOOL* source : {&m_FromFloatingSubs, &m_FromTeam, &m_FromLeague}) {
            // The sources are told apart by address, so the argument must be one of these three
            // members and not a copy.
            if (source != &chosen) *source = FALSE;
        }
        RefillPlayerLists();
    }
    UpdateData(false);
}

void CDlg_Substitutes::OnFromFloatingSubs() {
    // This box may be unticked, which leaves no source; each list in play then holds just the
    // game's own bowler, if it has one.
    ChooseSource(m_FromFloatingSubs, true);
}

void CDlg_Substitutes::OnFromTeam() {
    ChooseSource(m_FromTeam, false);
}

void CDlg_Substitutes::OnFromLeague() {
    ChooseSource(m_FromLeague, false);
}

void CDlg_Substitutes::OnOK() {
    // A refused number ends the attempt here and leaves both the dialog and the line's figures as
    // they were.
    if (!m_pLine || !UpdateData(true)) return;
    const bool nonQualifying = std::any_of(m_NonQual.begin(), m_NonQual.end(), [](BOOL b) { return b != FALSE; });
    if (nonQualifying && MessageBox(kNonQualifyingExit, MB_YESNO) != IDYES) return;
    for (int g = 0; g < kGames; ++g) {
        m_pLine->m_Score[g] = static_cast<int>(m_GameScore[g]);
        // The handicaps reach the line only here; RunSubstitutesDialog copies back the scores and
        // the marks but not these.
        m_pLine->m_Handicap[g] = m_GameHandicap[g];
    }
    EndDialog(IDOK);
}

BOOL RunSubstitutesDialog(League& league, SubstituteLine* line) {
    if (!line) return FALSE;
    CDlg_Substitutes dlg;
    dlg.m_League = &league;
    dlg.m_TeamNumber = line->m_TeamNumber;
    const int games = std::clamp<int>(league.m_GamesPerMatch, 1, SubstituteLine::kGames);
    for (int g = 0; g < games; ++g) {
        dlg.m_NonQual[g] = line->m_NonQualifying[g];
        // A score the dialog cannot show as a whole number stands as 0.
        dlg.m_GameScore[g] = static_cast<unsigned>(std::max(line->m_Score[g], 0));
        dlg.m_Pacer[g] = line->m_Substitute[g];
        // The handicap is preset from the bowler's current one rather than from the line. A game
        // with number 0 or an unknown bowler keeps 0.
        const CPlayer* bowler = line->m_PlayerNumber[g] ? league.FindPlayer(line->m_PlayerNumber[g]) : nullptr;
        if (bowler && league.m_HandicapLeague)
            dlg.m_GameHandicap[g] = CDlg_Substitutes::PresetHandicap(bowler->m_Handicap);
    }
    // The dialog works on the caller's own line, so the line must outlive DoModal.
    dlg.m_pLine = line;
    if (dlg.DoModal() != IDOK) return FALSE;
    // All four games are copied; those past the games in play were not preset and come back as 0
    // and unticked.
    for (int g = 0; g < SubstituteLine::kGames; ++g) {
        line->m_Score[g] = static_cast<int>(dlg.m_GameScore[g]);
        line->m_Substitute[g] = dlg.m_Pacer[g];
        line->m_NonQualifying[g] = dlg.m_NonQual[g];
    }
    return TRUE;
}
