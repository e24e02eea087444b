#include "app/ScheduleChangeCommands.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "admin/CDlg_Contract_League.h"
#include "admin/CDlg_Edit_Schedule.h"
#include "admin/CDlg_Expand_League.h"
#include "admin/CDlg_Lane_Allocation.h"
#include "admin/CDlg_New_Schedule_Rule.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "document/CQuorvelDoc.h"
#include "document/PickerLists.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CTeam.h"
#include "league/LeagueFile.h"
#include "league/RoundEdits.h"
#include "league/Schedule.h"
#include "league/ScheduleCounts.h"
#include "platform/UiHost.h"
#include "reports/CRepItem.h"
#include "shown/DisplayMode.h"

namespace {

constexpr int kMaxRounds = 255;       // the league counts its rounds in one byte
constexpr int kMostByeTeams = 255;    // and its BYE teams
constexpr int kMostTeamNumber = 255;  // and a fixture names its teams in one byte each
constexpr std::int64_t kWeekSeconds = 7 * 86400;
constexpr int kMinutesPerPlayer = 10;
constexpr int kMinutesBetweenTeams = 5;

const QString kPlayedRemoved = QStringLiteral("matches already played will be removed!  Continue?");

// The round of the last fixture; 0 without fixtures.
int LastFixtureRound(const CQuorvelDoc& doc) {
    const CFixture* last = doc.m_Fixtures.GetTail();
    return last ? last->m_Round : 0;
}

// A week after the night of the season's last fixture: where new rounds after the season start. The
// rounds of a night are as far apart as the new rounds will be made.
CTime NightAfterSeason(const CQuorvelDoc& doc) {
    const CFixture* last = doc.m_Fixtures.GetTail();
    if (!last) return CTime();
    CTime night = last->m_DateDue;
    const int perNight = doc.m_RoundsPerDate;
    if (perNight > 1 && (last->m_Round + 1) % perNight != 0) {
        const int minutesBetweenRounds = kMinutesPerPlayer * doc.m_PlayersPerTeam + kMinutesBetweenTeams;
        // Back from the last round of the night to its first.
        const int roundsIntoNight = (last->m_Round - 1) % perNight;
        night = night - CTimeSpan(std::int64_t{roundsIntoNight} * minutesBetweenRounds * 60);
    }
    return night + CTimeSpan(kWeekSeconds);
}

// The fixtures from the round on that hold results (a side played, a score or a points adjustment).
int CountResultsFrom(const CQuorvelDoc& doc, int round) {
    return CountFixturesWithResults(doc, round, kMaxRounds);
}

bool ConfirmResultsRemoved(int count) {
    if (count == 0) return true;
    return MessageBox(QStringLiteral("%1 %2").arg(count).arg(kPlayedRemoved),
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// The date new rounds from the round on start on: match 1 of the round, or a week after the season when
// the round is one past it.
CTime StartOfRound(const CQuorvelDoc& doc, int round) {
    const CFixture* first = doc.FindFixture(static_cast<BYTE>(round), 1);
    return first ? first->m_DateDue : NightAfterSeason(doc);
}

// Removes every fixture of the round and later and the round dates from it on; a night that held the
// round is cut to end before it. Returns the date the new rounds start on (StartOfRound).
CTime RemoveFromRound(CQuorvelDoc& doc, int round) {
    const CTime start = StartOfRound(doc, round);
    doc.m_Fixtures.RemoveIf([round](const CFixture* f) { return f->m_Round >= round; });
    while (CFreeWeek* tail = doc.m_RoundDates.GetTail()) {
        if (!tail->m_FreeDate && tail->m_FirstRound < round) {
            if (tail->m_LastRound >= round) tail->m_LastRound = static_cast<BYTE>(round - 1);
            break;
        }
        doc.m_RoundDates.RemoveAt(doc.m_RoundDates.GetCount() - 1);
    }
    return start;
}

// The fixtures and teams just deleted or moved took the displays with them: the current report shows
// from its first page.
void ShowCurrentReport(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.ForgetDisplays();
    view.m_CurrentPage = 1;
    view.ClearBack();
}

// Shows why the resize cannot be made, if it cannot; true when it was refused.
bool Refused(const QString& why) {
    if (why.isEmpty()) return false;
    MessageBox(why, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// The position rounds the season keeps when its rounds from `round` on are replaced.
int PositionRoundsBefore(const CQuorvelDoc& doc, int round) {
    int count = 0;
    for (const CFixture* f : doc.m_Fixtures)
        if (f->m_Round < round && f->m_PositionRound && f->m_MatchNumber == 1) ++count;
    return count;
}

void Regenerate(CQuorvelDoc& doc, bool sync, int start, int lastOfSeason, int rounds, int positionRounds,
                const CTime& date) {
    if (sync)
        ExtendSchedule(doc, start, lastOfSeason, positionRounds, &date);
    else
        ExtendScheduleRestart(doc, start, rounds, 0, &date);
    AssignMatchTimes(doc);
}

void OnAmendDates(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    const int fixtures = doc.m_Fixtures.GetCount();
    const int rounds = doc.m_NumRounds;
    doc.AdjustFixtureDates();
    // Deleting the final round or a position round frees matches a display may still hold, and adding a
    // position round renumbers the rounds after it.
    if (doc.m_Fixtures.GetCount() != fixtures || doc.m_NumRounds != rounds) ShowCurrentReport(view);
    if (doc.m_DisplayMode == DisplayMode::Fixtures) doc.m_DisplayMode = DisplayMode::CurrentReport;
    view.m_CurrentPage = 1;
    FinishCommand(view, LeagueChange::StoredData);
}

bool CanExtend(const CQuorvelDoc& doc) {
    return LastFixtureRound(doc) + doc.m_NumTeams - 1 <= kMaxRounds;
}

void OnExtendSeason(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    if (!CanExtend(doc)) return;
    const int added = doc.m_NumTeams - 1;
    const int last = LastFixtureRound(doc);
    const CTime start = NightAfterSeason(doc);
    if (Refused(ExtensionDateRefusal(doc, last + 1, last + added, start))) return;
    const QString question = QStringLiteral("%1 %2 %3?")
                                 .arg(QStringLiteral("Extend the season by"))
                                 .arg(added)
                                 .arg(QStringLiteral("Rounds"));
    // No is the answer Return gives: the rounds added are undone only by closing without saving.
    if (MessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return;
    const int positionRounds = CountPositionRounds(doc);
    ExtendSchedule(doc, last + 1, last + added, positionRounds, &start);
    doc.CountFixturesPerRound();
    // The rounds are added by the schedule generator, which marks the league.
    FinishCommand(view, LeagueChange::AlreadyMarked);
}

bool AskRule(BOOL& sync) {
    CDlg_New_Schedule_Rule rule;
    rule.m_Restart = TRUE;
    rule.m_Sync = FALSE;
    if (rule.DoModal() != IDOK) return false;
    sync = rule.m_Sync;
    return true;
}

// A new team of an expansion, named by its place among the playing teams.
std::unique_ptr<CTeam> NewTeam(CQuorvelDoc& doc, int place, int number, int startRound, bool ordered) {
    auto team = std::make_unique<CTeam>(QString::asprintf("%s_%02d", "Team", place), static_cast<WORD>(number));
    team->m_StartRound = static_cast<BYTE>(startRound);
    team->m_StartPointsWon = team->m_StartPointsLost = 0;
    if (ordered) {
        team->m_League = &doc;
        team->m_OrderA = team->m_OrderB = team->m_ReportPosition = static_cast<WORD>(number);
    }
    return team;
}

// Bowlers are added until both new teams are full, or the user leaves a team short for now.
void FillNewTeams(CQuorvelView& view, const CTeam& first, const CTeam& second) {
    CQuorvelDoc& doc = view.GetDocument();
    for (;;) {
        while (doc.AddPlayersFromDatabase()) {
        }
        doc.m_NumFloatingSubs = doc.BuildFloatingSubsTeam();
        // Each pass gives the bowlers added so far their figures; the command closes in its caller.
        view.Services().EvaluateAsOfRound(doc, doc.m_CurrentRound);
        const CTeam& shortTeam = first.m_Members.size() < doc.m_PlayersPerTeam ? first : second;
        const int members = static_cast<int>(shortTeam.m_Members.size());
        if (members >= doc.m_PlayersPerTeam) return;
        const QString text = QStringLiteral("Team '%1' only has %2 of %3 players.")
                                 .arg(shortTeam.m_Name)
                                 .arg(members)
                                 .arg(doc.m_PlayersPerTeam);
        if (MessageBox(text, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    }
}

int HighestTeamNumber(const CQuorvelDoc& doc) {
    int number = 0;
    for (const CTeam* team : doc.m_Teams) number = std::max<int>(number, team->m_Number);
    return number;
}

void OnIncreaseSize(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    // Nothing is asked, and nothing removed, for a size the fixtures cannot be made for.
    const int teams = doc.m_NumTeams + 2;
    if (Refused(LeagueSizeRefusal(teams))) return;
    // With BYE teams the new teams are numbered after every team, dropped ones included.
    if (doc.m_NumByeTeams != 0 && HighestTeamNumber(doc) + 2 > kMostTeamNumber) {
        MessageBox(QStringLiteral("The league cannot add two more teams: their numbers would pass %1, the highest a "
                                  "fixture can name.")
                       .arg(kMostTeamNumber),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    BOOL sync = FALSE;
    if (!AskRule(sync)) return;
    CDlg_Expand_League dlg;
    dlg.m_League = &doc;
    dlg.m_Sync = sync;
    if (dlg.DoModal() != IDOK) return;
    const int start = std::max<int>(dlg.m_StartRound, 1);
    const int rounds = dlg.m_RoundsChoice;
    if (Refused(ScheduleRefusal(teams, start, start - 1 + rounds))) return;
    if (Refused(ExtensionDateRefusal(doc, start, start - 1 + rounds, StartOfRound(doc, start)))) return;
    if (!ConfirmResultsRemoved(CountResultsFrom(doc, start))) return;

    const int positionRounds = PositionRoundsBefore(doc, start);
    const CTime date = RemoveFromRound(doc, start);
    const int place = doc.m_NumTeams + 1;
    CTeam* added[2] = {};
    if (doc.m_NumByeTeams == 0) {
        for (int i = 0; i < 2; ++i) added[i] = doc.m_Teams.AddTail(NewTeam(doc, place + i, place + i, start, true));
    } else {
        // Numbered after every team, placed after the playing teams and before the BYE teams.
        const int number = HighestTeamNumber(doc);
        const int at = CountPlayingTeams(doc);
        for (int i = 0; i < 2; ++i)
            added[i] = doc.m_Teams.InsertAt(at + i, NewTeam(doc, place + i, number + 1 + i, start, false));
    }
    doc.m_NumTeams = static_cast<BYTE>(doc.m_NumTeams + 2);
    FillPyramidPoints(doc);
    Regenerate(doc, sync, start, start - 1 + rounds, rounds, positionRounds, date);
    ShowCurrentReport(view);

    view.m_SuspendDraw = TRUE;
    MessageBox(QStringLiteral("Each new team, '%1' and '%2' MUST have a minimum number of players.\n"
                              "Quorvel will loop until they have.\nASSIGN PLAYERS TO A TEAM!")
                   .arg(added[0]->m_Name, added[1]->m_Name),
               MB_OK | MB_ICONINFORMATION);
    FillNewTeams(view, *added[0], *added[1]);
    view.m_SuspendDraw = FALSE;
    doc.CountFixturesPerRound();
    // The schedule generator marked the league, and so did each bowler the runner added.
    FinishCommand(view, LeagueChange::AlreadyMarked | LeagueChange::Figures);
}

// Matches before the start round that nobody bowled, BYE matches aside.
int CountUnplayedBefore(const CQuorvelDoc& doc, int round) {
    int count = 0;
    for (const CFixture* f : doc.m_Fixtures) {
        if (f->m_Round >= round) break;
        if (!f->m_PlayedA && !f->m_PlayedB && !f->IsByeMatch()) ++count;
    }
    return count;
}

void OnDecreaseSize(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    // Nothing is asked, and nothing removed, for a size the fixtures cannot be made for.
    if (Refused(LeagueSizeRefusal(doc.m_NumTeams - 2))) return;
    // The dropped teams stay, counted among the BYE teams in the byte the file keeps for them.
    if (doc.m_NumByeTeams > kMostByeTeams - 2) {
        MessageBox(QStringLiteral("The league cannot drop two more teams: it keeps %1 dropped and BYE teams, and "
                                  "can keep at most %2.")
                       .arg(doc.m_NumByeTeams)
                       .arg(kMostByeTeams),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    BOOL sync = FALSE;
    if (!AskRule(sync)) return;
    const BYTE byeTeams = doc.m_NumByeTeams;
    const BYTE teams = doc.m_NumTeams;
    auto restore = [&] {
        doc.m_NumByeTeams = byeTeams;
        doc.m_NumTeams = teams;
        FinishCommand(view, LeagueChange::Nothing);
    };
    doc.m_NumByeTeams = static_cast<BYTE>(byeTeams + 2);
    CDlg_Contract_League dlg;
    dlg.m_League = &doc;
    dlg.m_Sync = sync;
    if (dlg.DoModal() != IDOK) return restore();
    if (dlg.m_DropTeam1 == dlg.m_DropTeam2) {
        MessageBox(QStringLiteral("You cannot remove the same team twice!"), MB_OK | MB_ICONEXCLAMATION);
        return restore();
    }
    const int start = std::max<int>(dlg.m_StartRound, 1);
    if (const int unplayed = CountUnplayedBefore(doc, start)) {
        MessageBox(QStringLiteral(" %1 %2 %3.  %4")
                       .arg(unplayed)
                       .arg(QStringLiteral("unplayed matches beford round"))
                       .arg(start)
                       .arg(QStringLiteral("NO ACTION CAN BE TAKEN.")),
                   MB_OK | MB_ICONEXCLAMATION);
        return restore();
    }
    const int positionRounds = PositionRoundsBefore(doc, start);
    const int last = sync ? positionRounds + dlg.m_RoundsChoice : start - 1 + dlg.m_RoundsChoice;
    if (Refused(ScheduleRefusal(teams - 2, start, last))) return restore();
    if (Refused(ExtensionDateRefusal(doc, start, last, StartOfRound(doc, start)))) return restore();
    doc.m_NumTeams = static_cast<BYTE>(teams - 2);
    if (!ConfirmResultsRemoved(CountResultsFrom(doc, start))) return restore();

    const CTime date = RemoveFromRound(doc, start);
    std::vector<CTeam*> dropped;
    for (int i = doc.m_Teams.GetCount() - 1; i >= 0; --i) {
        CTeam* team = doc.m_Teams[i];
        if (team->m_Number == dlg.m_DropTeam1 || team->m_Number == dlg.m_DropTeam2)
            dropped.insert(dropped.begin(), team);
    }
    for (CTeam* team : dropped) {
        team->m_OptionFlag3 = TRUE;
        doc.m_Teams.Move(doc.m_Teams.IndexOf(team), doc.m_Teams.GetCount() - 1);
    }
    Regenerate(doc, sync, start, last, dlg.m_RoundsChoice, positionRounds, date);
    ShowCurrentReport(view);
    doc.CountFixturesPerRound();
    // The schedule generator marked the league.
    FinishCommand(view, LeagueChange::AlreadyMarked | LeagueChange::Figures);
}

void OnLaneAllocation(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_Lane_Allocation dlg;
    dlg.m_League = &doc;
    dlg.m_StartLane = doc.m_StartLane;
    dlg.m_LastLane = doc.m_LastLane;
    dlg.m_SplitSessions = doc.m_SplitSessions;
    dlg.m_SplitLanes = doc.m_SplitLanesOn;
    dlg.m_SplitStart = doc.m_SplitLanes[0];
    dlg.m_LanesBeforeSplit = doc.m_SplitLanes[1];
    dlg.m_UseCustomLanes = doc.m_CustomLanesOn;
    if (dlg.DoModal() == IDCANCEL) {
        // The dialog may have written the start and last lane already; the lanes shown follow them.
        doc.BuildLaneTable(0);
        // The dialog marks the league when it writes them.
        FinishCommand(view, LeagueChange::AlreadyMarked);
        return;
    }
    doc.m_StartLane = static_cast<BYTE>(dlg.m_StartLane);
    doc.m_LastLane = static_cast<BYTE>(dlg.m_LastLane);
    doc.m_SplitSessions = dlg.m_SplitSessions;
    doc.m_SplitLanesOn = dlg.m_SplitLanes;
    doc.m_SplitLanes = {static_cast<BYTE>(dlg.m_SplitStart), static_cast<BYTE>(dlg.m_LanesBeforeSplit)};
    doc.m_CustomLanesOn = dlg.m_UseCustomLanes;
    // Split lanes and wrapping exclude each other.
    if (doc.m_SplitLanesOn)
        doc.m_LastLane = 0;
    else
        doc.m_SplitLanes = {0, 0};
    AssignMatchTimes(doc);
    doc.BuildLaneTable(0);
    FinishCommand(view, LeagueChange::StoredData);
}

bool AnyResults(const CQuorvelDoc& doc) {
    for (const CFixture* f : doc.m_Fixtures)
        if (FixtureHoldsResults(*f)) return true;
    return false;
}

// The matches a side has bowled.
int BowledMatches(const CQuorvelDoc& doc) {
    return static_cast<int>(std::count_if(doc.m_Fixtures.begin(), doc.m_Fixtures.end(),
                                          [](const CFixture* f) { return f->m_PlayedA || f->m_PlayedB; }));
}

void OnEditSchedule(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    if (AnyResults(doc)) {
        for (const char* warning :
             {"This is a VERY DANGEROUS operation.\n\nPlease back up the league data first (SAVE AS).\n\nIf you "
              "really know what you are doing click YES",
              "If you rearrange a match that has been played,\n\nthe results will be erased!.\n\nIf you accept "
              "this click YES",
              "If you fully accept responsibility for what\n\nyou are about to do, then click YES"})
            if (MessageBox(QString::fromLatin1(warning), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
                return;
    }
    const int bowledBefore = BowledMatches(doc);
    CDlg_Edit_Schedule dlg;
    dlg.m_League = &doc;
    dlg.DoModal();
    // A round rearranged lost its results: the current round is then the one the league opens at, as a save
    // and an open would make it, so that the figures shown are the ones the league shows once opened again.
    // A league whose matches all stay bowled keeps the round the secretary chose.
    if (BowledMatches(doc) != bowledBefore) WorkOutCurrentRound(doc);
    // The matches are rearranged as the user works, so Cancel keeps them too.
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::Figures);
}

}  // namespace

bool ScheduleChangeCommand(CQuorvelView& view, int id) {
    switch (id) {
        case ID_FIXTURES_AMEND_DATES:
            OnAmendDates(view);
            return true;
        case ID_FIXTURES_EXTEND_SEASON:
            OnExtendSeason(view);
            return true;
        case ID_FIXTURES_INCREASE_SIZE:
            OnIncreaseSize(view);
            return true;
        case ID_FIXTURES_DECREASE_SIZE:
            OnDecreaseSize(view);
            return true;
        case ID_FIXTURES_EDIT_SCHEDULE:
            OnEditSchedule(view);
            return true;
        case ID_FIXTURES_LANE_ALLOCATION:
            OnLaneAllocation(view);
            return true;
        default:
            return false;
    }
}

bool ScheduleChangeUpdate(CQuorvelView& view, CmdUI& ui) {
    const bool ready = view.IsReady();
    switch (ui.id) {
        case ID_FIXTURES_AMEND_DATES:
        case ID_FIXTURES_INCREASE_SIZE:
        case ID_FIXTURES_DECREASE_SIZE:
            ui.Enable(ready);
            return true;
        case ID_FIXTURES_EXTEND_SEASON:
            ui.Enable(ready && CanExtend(view.GetDocument()));
            return true;
        case ID_FIXTURES_EDIT_SCHEDULE:
            ui.Enable(true);
            return true;
        case ID_FIXTURES_LANE_ALLOCATION:
            ui.SetText(QStringLiteral("Lane Allocation Setup"));
            ui.Enable(ready);
            return true;
        default:
            return false;
    }
}
