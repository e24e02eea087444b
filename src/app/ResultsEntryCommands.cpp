#include "app/ResultsEntryCommands.h"

#include <algorithm>

#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "document/CDlg_SelectRound.h"
#include "document/CQuorvelDoc.h"
#include "document/PickerLists.h"
#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/LeagueModes.h"
#include "platform/UiHost.h"
#include "shown/DisplayMode.h"

namespace {

const QString kPositionRoundQuestion =
    QStringLiteral("There is a position round match which has not been set.  Would you like it set now?");

// A position-round match whose teams are not both known yet.
bool IsUnset(const CFixture& fixture) {
    return fixture.m_PositionRound && (fixture.m_TeamA == 0 || fixture.m_TeamB == 0);
}

// A side is short when its team has fewer members than the league plays, or when its number names
// no team at all. Returns the number of the first short side's team, side A first, or -1.
int ShortTeam(const CQuorvelDoc& doc, const CFixture& fixture) {
    for (int number : {int(fixture.m_TeamA), int(fixture.m_TeamB)}) {
        const CTeam* team = number > 0 ? doc.FindTeam(static_cast<WORD>(number)) : nullptr;
        if (!team || team->m_Members.size() < doc.m_PlayersPerTeam) return number;
    }
    return -1;
}

// Shows "Hawks : Incomplete Team" for the first short side of the match; true when there was one.
bool RefuseIncompleteTeam(const CQuorvelDoc& doc, const CFixture& fixture) {
    const int number = ShortTeam(doc, fixture);
    if (number < 0) return false;
    MessageBox(QStringLiteral("%1 : %2").arg(PickerLists::TeamName(doc, number), QStringLiteral("Incomplete Team")));
    return true;
}

// The score sheet of the league's team size; true when it closed with OK.
bool RunScoreEntry(CQuorvelDoc& doc, CFixture* fixture) {
    switch (doc.m_PlayersPerTeam) {
        case 1:
            return doc.RunScoreEntry1(fixture) != FALSE;
        case 2:
            return doc.RunScoreEntry2(fixture) != FALSE;
        case 3:
            return doc.RunScoreEntry3(fixture) != FALSE;
        case 4:
            return doc.RunScoreEntry4(fixture) != FALSE;
        case 5:
            return doc.RunScoreEntry5(fixture) != FALSE;
        default:
            return false;
    }
}

// Runs the round picker; the round chosen, or 0 on Cancel.
int PickRound(CQuorvelDoc& doc, int played, BOOL showAll, int preset) {
    CDlg_SelectRound dlg;
    dlg.m_League = &doc;
    dlg.m_Played = played;
    dlg.m_ShowAll = showAll;
    dlg.m_Round = preset;
    return dlg.DoModal() == IDOK ? dlg.m_Round : 0;
}

void SetCurrentRound(CQuorvelDoc& doc, int round) {
    doc.m_CurrentRound = static_cast<BYTE>(std::clamp(round, 1, 255));
}

void OnSetRoundNumber(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    const int round = PickRound(doc, 1, TRUE, doc.m_CurrentRound);
    if (round == 0) return;
    SetCurrentRound(doc, round);
    doc.m_DisplayMode = DisplayMode::CurrentReport;
    view.ClearBack();
    FinishCommand(view, LeagueChange::Figures);
}

// Asks to set every unset position-round match of the rounds up to `round`. False when the user said
// No or a match is still unset after Yes: the command ends.
bool SetPositionRoundsUpTo(CQuorvelDoc& doc, int round) {
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round > round || !IsUnset(*fixture)) continue;
        if (MessageBox(kPositionRoundQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
        doc.SetPositionWeek(fixture->m_Round);
        if (IsUnset(*fixture)) return false;
    }
    return true;
}

void OnEnterResults(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    const int round = PickRound(doc, 0, FALSE, doc.m_CurrentRound);
    if (round == 0 || !SetPositionRoundsUpTo(doc, round)) return;

    // The averages and handicaps of the sheets are those in force before the round.
    view.Services().EvaluateAsOfRound(doc, round - 1);
    if (const CFixture* first = doc.FindUnplayedFixtureInRound(round); first && first->m_PositionRound)
        doc.m_HandicapCompetition = first->m_PositionRoundScratch ? FALSE : TRUE;

    bool sheetOpened = false;
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round < round) continue;
        if (fixture->m_Round > round) break;
        if (fixture->IsByeMatch() || PickerLists::IsFullyEntered(*fixture)) continue;
        if (RefuseIncompleteTeam(doc, *fixture)) continue;
        sheetOpened = true;
        const bool entered = RunScoreEntry(doc, fixture);
        doc.m_DisplayMode = DisplayMode::CurrentReport;
        if (!entered) break;
        SetCurrentRound(doc, round);
    }
    SetCurrentRound(doc, round);
    if (!sheetOpened) MessageBox(QStringLiteral("No outstanding Results for that week!"));
    view.ClearBack();
    // The runner marks the league for every sheet entered.
    FinishCommand(view, LeagueChange::AlreadyMarked | LeagueChange::Figures);
}

void OnEnterSingleResult(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    const int preset = doc.m_CurrentRound < doc.m_NumRounds ? doc.m_CurrentRound : 0;
    const int round = PickRound(doc, 0, TRUE, preset);
    if (round == 0) return;
    CFixture* fixture = doc.SelectFixture(round, FALSE);
    if (!fixture || RefuseIncompleteTeam(doc, *fixture)) return;
    RunScoreEntry(doc, fixture);
    SetCurrentRound(doc, fixture->m_Round);
    // The runner marks the league when the sheet is entered.
    FinishCommand(view, LeagueChange::AlreadyMarked | LeagueChange::Figures);
}

// The round whose figures were in force when the match was bowled: its own when it was bowled on the
// night it was due, else the round before the first fixture due after the night it was bowled.
int RoundInForce(const CQuorvelDoc& doc, const CFixture& fixture) {
    if (fixture.m_DatePlayed == fixture.m_DateDue) return fixture.m_Round;
    for (const CFixture* other : doc.m_Fixtures)
        if (other->m_DateDue > fixture.m_DatePlayed) return other->m_Round - 1;
    return doc.m_Fixtures.IsEmpty() ? fixture.m_Round : doc.m_Fixtures.GetTail()->m_Round;
}

void OnAmendResults(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    const BYTE rememberedRound = doc.m_CurrentRound;
    const int round = PickRound(doc, 1, FALSE, doc.m_CurrentRound);
    if (round == 0) return;
    CFixture* fixture = doc.SelectFixture(round, TRUE);
    if (!fixture || RefuseIncompleteTeam(doc, *fixture)) return;

    const int inForce = RoundInForce(doc, *fixture);
    if (inForce <= 1) {
        ResetSeasonStatistics(doc);
    } else {
        // The sheet shows the figures of its own night.
        view.Services().EvaluateAsOfRound(doc, inForce - 1);
    }
    {
        // The sheet's averages are those of its round: past the cut-off they take no entering average.
        const bool pastCutoff =
            inForce > 1 && doc.m_EnteringAverageCutoffRound != 0 && inForce >= doc.m_EnteringAverageCutoffRound;
        const ScopedLeagueMode cutoff(doc.m_EnteringAverageCutoffReached,
                                      pastCutoff ? TRUE : doc.m_EnteringAverageCutoffReached);
        RunScoreEntry(doc, fixture);
    }
    doc.m_CurrentRound = rememberedRound;
    // The runner marks the league when the sheet is entered.
    FinishCommand(view, LeagueChange::AlreadyMarked | LeagueChange::Figures);
}

void OnFirstUnplayedMatch(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    bool sheetRan = false;
    bool declined = false;
    for (CFixture* fixture : doc.m_Fixtures) {
        if (PickerLists::IsFullyEntered(*fixture)) continue;
        if (fixture->m_TeamA == 0 && fixture->m_TeamB == 0) {
            if (!fixture->m_PositionRound) continue;
            // Without both teams there is no sheet to fill: the command ends as Enter Results does.
            declined = MessageBox(kPositionRoundQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES;
            if (!declined) doc.SetPositionWeek(fixture->m_Round);
            if (declined || IsUnset(*fixture)) {
                declined = true;
                break;
            }
        }
        if (const int number = ShortTeam(doc, *fixture); number >= 0) {
            MessageBox(PickerLists::TeamName(doc, number) + QStringLiteral(" does not have a full team."));
            continue;
        }
        sheetRan = true;
        if (!RunScoreEntry(doc, fixture)) break;
    }
    // Ended at the position round before any sheet: the display stays as it was.
    if (declined && !sheetRan) return;
    doc.m_DisplayMode = DisplayMode::CurrentReport;
    view.ClearBack();
    // A sheet leaves the figures of its own night behind, whether it was entered or not.
    if (!sheetRan) return;
    // The runner marked the league for every sheet entered.
    FinishCommand(view, LeagueChange::AlreadyMarked | LeagueChange::Figures);
}

}  // namespace

bool ResultsEntryCommand(CQuorvelView& view, int id) {
    switch (id) {
        case ID_RESULTS_SET_ROUND:
            OnSetRoundNumber(view);
            return true;
        case ID_RESULTS_ENTER:
            OnEnterResults(view);
            return true;
        case ID_RESULTS_AMEND:
            OnAmendResults(view);
            return true;
        case ID_RESULTS_ENTER_SINGLE:
            OnEnterSingleResult(view);
            return true;
        case ID_RESULTS_FIRST_UNPLAYED:
            OnFirstUnplayedMatch(view);
            return true;
        default:
            return false;
    }
}

bool ResultsEntryUpdate(CQuorvelView& view, CmdUI& ui) {
    const bool ready = view.IsReady();
    switch (ui.id) {
        case ID_RESULTS_SET_ROUND:
        case ID_RESULTS_AMEND:
            ui.Enable(ready);
            return true;
        case ID_RESULTS_ENTER_SINGLE:
            ui.SetText(QStringLiteral("Enter Single Result"));
            ui.Enable(ready);
            return true;
        case ID_RESULTS_ENTER:
        case ID_RESULTS_FIRST_UNPLAYED:
            ui.Enable(ready && !view.GetDocument().m_SeasonComplete);
            return true;
        default:
            return false;
    }
}
