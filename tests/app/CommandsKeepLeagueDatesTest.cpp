// The commands that date rounds on a league the program saved and opened again, as a secretary has it: they
// keep every date they make within the years a league keeps, whatever years the league's rounds are in, and
// leave the league as the reader makes it, so that it saves to the bytes it saves to once opened again.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "admin/CDlg_Adjust_Dates.h"
#include "admin/CDlg_Contract_League.h"
#include "admin/CDlg_Edit_Schedule.h"
#include "admin/CDlg_Expand_League.h"
#include "admin/CDlg_Free_Week_Reason.h"
#include "admin/CDlg_Lane_Allocation.h"
#include "admin/CDlg_New_Schedule_Rule.h"
#include "admin/CDlg_Squad_Delay_Times.h"
#include "app/CommandIds.h"
#include "app/DisplayServices.h"
#include "document/CDlg_Select_From_Database.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/Schedule.h"
#include "platform/DialogDriver.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

using Adjust = CDlg_Adjust_Dates;
using Expand = CDlg_Expand_League;
using Contract = CDlg_Contract_League;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Where two saves of a league part, for a failure to name.
std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(at);
}

// The team games a league's standings count, in both competitions.
int TeamGamesCounted(const CQuorvelDoc& doc) {
    int games = 0;
    for (const CTeam* team : doc.m_Teams) games += team->m_GamesH + team->m_GamesS;
    return games;
}

// One command as the secretary runs it: its id, and the answers the dialogs and questions it brings get.
struct Command {
    const char* name;
    int id;
    std::function<void(HeadlessHost&)> answers;
};

// The rule asked first by a change of size: restart the fixtures.
void RestartRule(HeadlessHost& host) {
    host.ExpectDialog<CDlg_New_Schedule_Rule>([](Dialog& dlg) { DialogDriver(dlg).Click(IDOK); });
}

void ExpandFromRoundFour(HeadlessHost& host) {
    RestartRule(host);
    host.ExpectDialog<Expand>([](Expand& dlg) {
        DialogDriver user(dlg);
        user.Type(Expand::kIdStartRound, QStringLiteral("4"));
        user.Click(IDOK);
    });
}

void ContractFromRoundFour(HeadlessHost& host) {
    RestartRule(host);
    host.ExpectDialog<Contract>([](Contract& dlg) {
        DialogDriver user(dlg);
        user.Select(Contract::kIdDrop1, 0);
        user.Select(Contract::kIdDrop2, 1);
        user.Type(Contract::kIdStartRound, QStringLiteral("4"));
        user.Focus(Contract::kIdRounds);
        user.Click(IDOK);
    });
}

// Adjust Fixture Dates: Add Free Date on the selected entry (the first moves the whole season a week on), then
// Finished.
void AddFreeDate(HeadlessHost& host, int entry) {
    host.ExpectDialog<Adjust>([entry](Adjust& dlg) {
        DialogDriver user(dlg);
        user.Select(Adjust::kIdList, entry);
        user.Click(Adjust::kIdAddFree);
        user.Click(IDOK);
    });
}

// League Schedule Edit on a bowled round: its six teams paired again from the last of the pool on, so that
// every match changes and its results are erased.
void PairRoundAgain(HeadlessHost& host, int round) {
    using Edit = CDlg_Edit_Schedule;
    // The command's three warnings, each answered Yes.
    for (const char* warning :
         {"This is a VERY DANGEROUS operation.\n\nPlease back up the league data first (SAVE AS).\n\nIf you really "
          "know what you are doing click YES",
          "If you rearrange a match that has been played,\n\nthe results will be erased!.\n\nIf you accept this click "
          "YES",
          "If you fully accept responsibility for what\n\nyou are about to do, then click YES"})
        host.ExpectMessage(QString::fromLatin1(warning), IDYES);
    host.ExpectDialog<Edit>([&host, round](Edit& dlg) {
        DialogDriver user(dlg);
        user.Select(Edit::kIdRounds, round - 1);
        user.Click(Edit::kIdEdit);
        for (int placed = 0; placed < 5; ++placed) {
            user.Select(Edit::kIdPool, dlg.Item(Edit::kIdPool).GetCount() - 1);
            user.Click(placed % 2 == 0 ? Edit::kIdRightLane : Edit::kIdLeftLane);
        }
        host.ExpectMessage(QStringLiteral("3 matches already played will be removed!  Continue?"), IDYES);
        user.Click(IDOK);
    });
}

// Six teams of two over ten weekly rounds from `start`, a scratch league with rounds 1 to 3 bowled (round 1 two days
// late), written by the program and opened again into the view's document. The commands work the league out as the
// program does, so that what they leave is what the program would save.
class CommandsOnASavedLeague : public ViewCommandTest {
protected:
    CommandsOnASavedLeague() : ViewCommandTest(NoLeague{}) { view.SetServices(&real); }
    ~CommandsOnASavedLeague() override { view.SetServices(nullptr); }

    void Write(const CTime& start, bool pyramid) {
        CQuorvelDoc writer;
        LeagueBuilder league(writer);
        league.Teams(6, 2);
        BuildSchedule(writer, {10, kWeekly, start, 1});
        for (BYTE round = 1; round <= 3; ++round)
            for (BYTE match = 1; match <= 3; ++match) league.Played(round, match);
        // Each match bowled by both teams' bowlers, so that the standings count what each round holds.
        writer.m_ScratchLeague = TRUE;
        int pins = 120;
        for (CFixture* fixture : writer.m_Fixtures) {
            if (!fixture->m_PlayedA) continue;
            for (const auto& [side, number] :
                 {std::pair{CFixture::kSideA, fixture->m_TeamA}, {CFixture::kSideB, fixture->m_TeamB}}) {
                const CTeam* team = writer.FindTeam(number);
                for (int position = 0; position < 2; ++position) {
                    CPlayer* player = writer.FindPlayer(team->m_Members[position]);
                    side == CFixture::kSideA ? fixture->SetPlayerA(position, player)
                                             : fixture->SetPlayerB(position, player);
                    for (int game = 0; game < writer.m_GamesPerMatch; ++game)
                        fixture->m_Score[game][side][position] = static_cast<WORD>(pins++ % 120 + 100);
                }
            }
        }
        // Round 1 was bowled two days after its date.
        for (CFixture* fixture : writer.m_Fixtures)
            if (fixture->m_Round == 1) fixture->m_DatePlayed = fixture->m_DateDue + CTimeSpan(2 * 24 * 60 * 60);
        writer.CountFixturesPerRound();
        writer.m_PyramidScoring = pyramid ? TRUE : FALSE;
        ASSERT_TRUE(writer.OnSaveDocument(Path("league.tpb"))) << writer.GetLastError().toStdString();
    }
    void Open() {
        ASSERT_TRUE(doc.OnOpenDocument(Path("league.tpb"))) << doc.GetLastError().toStdString();
        ASSERT_FALSE(doc.OpenedDamaged());
    }
    QByteArray Saved(const char* name) {
        EXPECT_TRUE(doc.OnSaveDocument(Path(name))) << doc.GetLastError().toStdString();
        return FileBytes(Path(name));
    }
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Each command that dates rounds, run on the league written, which is saved and opened again after it.
    void EveryCommandSavesAsItOpensAgain(int year);

    DisplayServices real;
};

// A league saved after each command that dates rounds or changes the league's size is the league saved after
// it is opened again, byte for byte. The matches those commands dated kept the date played of their old date,
// or none, where the reader gives a match without results its due date; and Increase Size left the pyramid
// points of the old number of teams, which the reader fills for the new. The same on a league an earlier
// build's picker dated in 1760: the commands date its rounds on from its own dates, nearer 1900 than its first
// (they were refused, as though its rounds were dated before 1900 by them).
TEST_F(CommandsOnASavedLeague, ALeagueSavedAfterACommandIsTheLeagueSavedAfterOpeningItAgain) {
    for (const int year : {2025, 1760}) {
        SCOPED_TRACE(year);
        ASSERT_NO_FATAL_FAILURE(Write(CTime(year, 1, 7, 19, 30, 0), true));
        ASSERT_NO_FATAL_FAILURE(EveryCommandSavesAsItOpensAgain(year));
    }
}

void CommandsOnASavedLeague::EveryCommandSavesAsItOpensAgain(int year) {
    const Command commands[] = {
        {"Extend Season", ID_FIXTURES_EXTEND_SEASON,
         [](HeadlessHost& host) { host.ExpectMessage(QStringLiteral("Extend the season by 5 Rounds?"), IDYES); }},
        {"Add Free Date before the season", ID_FIXTURES_AMEND_DATES, [](HeadlessHost& host) { AddFreeDate(host, 0); }},
        {"Add Free Date in the season", ID_FIXTURES_AMEND_DATES,
         [](HeadlessHost& host) {
             AddFreeDate(host, 5);
             host.ExpectDialog<CDlg_Free_Week_Reason>([](Dialog& dlg) {
                 DialogDriver user(dlg);
                 user.Type(CDlg_Free_Week_Reason::kIdReason, QStringLiteral("Fair"));
                 user.PressEnter();
             });
         }},
        {"Increase Size", ID_FIXTURES_INCREASE_SIZE,
         [](HeadlessHost& host) {
             ExpandFromRoundFour(host);
             host.ExpectMessage(
                 QStringLiteral("Each new team, 'Team_07' and 'Team_08' MUST have a minimum number of players.\n"
                                "Quorvel will loop until they have.\nASSIGN PLAYERS TO A TEAM!"));
             host.ExpectDialog<CDlg_Select_From_Database>([](Dialog& dlg) { DialogDriver(dlg).PressEscape(); });
             host.ExpectMessage(QStringLiteral("Team 'Team_07' only has 0 of 2 players."), IDCANCEL);
         }},
        {"Decrease Size", ID_FIXTURES_DECREASE_SIZE, ContractFromRoundFour},
        {"League Schedule Edit of round 1, bowled", ID_FIXTURES_EDIT_SCHEDULE,
         [](HeadlessHost& host) { PairRoundAgain(host, 1); }},
        // The round before the first with fewer than two matches bowled is the round the league opens at: the
        // command used to leave the current round at 3, its standings counting rounds 1 and 3, where the league
        // saved and opened again counts round 1 alone and saves to other bytes.
        {"League Schedule Edit of round 2, bowled", ID_FIXTURES_EDIT_SCHEDULE,
         [](HeadlessHost& host) { PairRoundAgain(host, 2); }},
        // Two lane pairs: the third match is a second squad, delayed.
        {"Lane Allocation in split sessions", ID_FIXTURES_LANE_ALLOCATION,
         [](HeadlessHost& host) {
             host.ExpectDialog<CDlg_Lane_Allocation>([&host](CDlg_Lane_Allocation& dlg) {
                 DialogDriver user(dlg);
                 user.Type(CDlg_Lane_Allocation::kIdLastLane, QStringLiteral("4"));
                 user.Click(CDlg_Lane_Allocation::kIdSplitSessions);
                 host.ExpectDialog<CDlg_Squad_Delay_Times>([](CDlg_Squad_Delay_Times& squads) {
                     DialogDriver squad(squads);
                     squad.Type(CDlg_Squad_Delay_Times::kIdHours, QStringLiteral("1"));
                     squad.Type(CDlg_Squad_Delay_Times::kIdMinutes, QStringLiteral("30"));
                     squad.Click(IDOK);
                 });
                 user.Click(CDlg_Lane_Allocation::kIdSquadTimes);
                 user.Click(IDOK);
             });
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        ASSERT_NO_FATAL_FAILURE(Open());
        command.answers(host);
        ASSERT_TRUE(router.Dispatch(command.id));
        ExpectHostScriptDone(host);
        ASSERT_TRUE(doc.IsModified());
        const QByteArray saved = Saved("changed.tpb");
        CQuorvelDoc back;
        ASSERT_TRUE(back.OnOpenDocument(Path("changed.tpb"))) << back.GetLastError().toStdString();
        EXPECT_FALSE(back.OpenedDamaged());
        // The round the league is worked out to, and the team games its standings count.
        EXPECT_EQ(back.m_CurrentRound, doc.m_CurrentRound);
        EXPECT_EQ(TeamGamesCounted(back), TeamGamesCounted(doc));
        ASSERT_TRUE(back.OnSaveDocument(Path("again.tpb"))) << back.GetLastError().toStdString();
        const QByteArray again = FileBytes(Path("again.tpb"));
        EXPECT_EQ(again, saved) << FirstDifference(again, saved);
        // Every round dated in the league's own years, none before its first night.
        for (const CFixture* fixture : back.m_Fixtures) {
            EXPECT_GE(fixture->m_DateDue, CTime(year, 1, 7, 0, 0, 0)) << fixture->m_Round;
            EXPECT_LE(fixture->m_DateDue.GetYear(), year + 1) << fixture->m_Round;
        }
    }
}

}  // namespace
