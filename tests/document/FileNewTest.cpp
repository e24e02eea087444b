/*
 * Runs File > New from its first question to the finished league, with scripted users answering
 * the dialogs, and checks the league, its file, the window title and one report page. A test lists
 * the answers it wants on `host`, then fires the command; the handlers and the checks inside them
 * run while that command is still going. FileNewTest drives the whole application through its
 * router, while the two later fixtures call OnFileNew on a bare document, one that is empty and
 * one holding a league already played. Fixed clocks keep the dates the dialogs offer the same on
 * any day.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "admin/CDlg_Adjust_Dates.h"
#include "admin/CDlg_Duration.h"
#include "admin/CDlg_Free_Week_Reason.h"
#include "admin/CDlg_GetNewTeams.h"
#include "admin/CDlg_Handicap_Setup.h"
#include "admin/CDlg_New_League.h"
#include "admin/CDlg_Scratch_Setup.h"
#include "app/CQuorvelApp.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CAwardData.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Schedule.h"
#include "platform/Archive.h"
#include "platform/Clock.h"
#include "platform/DialogDriver.h"
#include "platform/QtReportDc.h"
#include "reports/CRepForm.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

using NL = CDlg_New_League;
using AD = CDlg_Adjust_Dates;

// The words come from the chosen size, team count and games, not from the league's name, so the
// same text is expected both times the question is put.
const QString kQuestion = QStringLiteral("Triples League, 8 teams, 3 Game Series.  Is this correct?");

// Scripts the whole File > New of the example: a Tuesday triples league of eight teams, first
// answered No to the confirmation, fourteen rounds from 3 September 2024 at six, a bank holiday before
// round 5 and the handicap set-up closed with OK.
void ScriptTuesdayTrios(HeadlessHost& host) {
    // This must be called before the command is dispatched, since the dialogs open inside the
    // dispatch. The steps stand in the order the user meets them, and the checks ahead of the
    // first typing pin the defaults of a fresh league.
    host.ExpectDialog<NL>([](NL& dlg) {
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Basic League Details"));
        EXPECT_EQ(dlg.ItemText(NL::kIdGames), QStringLiteral("3 Game Series"));
        EXPECT_EQ(dlg.ItemText(NL::kIdTeams), QStringLiteral(" 8 Teams"));
        EXPECT_EQ(dlg.ItemText(NL::kIdTeamSize), QStringLiteral("Singles"));
        EXPECT_EQ(dlg.GetCheck(NL::kIdHandicap), 1);
        EXPECT_EQ(dlg.ItemText(NL::kIdMaxRegistered), QStringLiteral("8"));
        DialogDriver user(dlg);
        user.Type(NL::kIdLeagueName, QStringLiteral("Tuesday Trios"));
        // Rows count from 0: the box opens on Singles, and row 2 is Triples, as the reopened
        // dialog confirms.
        user.Select(NL::kIdTeamSize, 2);
        user.Click(IDOK);
    });
    // No does not end the wizard; it leads back to the details dialog, so the same question is
    // expected again after it.
    host.ExpectMessage(kQuestion, IDNO);
    host.ExpectDialog<NL>([](NL& dlg) {
        // Opens again on what was chosen.
        EXPECT_EQ(dlg.ItemText(NL::kIdTeamSize), QStringLiteral("Triples"));
        EXPECT_EQ(dlg.ItemText(NL::kIdLeagueName), QStringLiteral("Tuesday Trios"));
        DialogDriver(dlg).Click(IDOK);
    });
    host.ExpectMessage(kQuestion, IDYES);
    host.ExpectDialog<CDlg_Duration>([](CDlg_Duration& dlg) {
        // The day, month and weekday offered are those of the test's fixed clock, 3 September
        // 2024, a Tuesday. A test that uses this script has to hold that clock.
        EXPECT_EQ(dlg.ItemText(CDlg_Duration::kIdDay), QStringLiteral("3"));
        EXPECT_EQ(dlg.ItemText(CDlg_Duration::kIdMonth), QStringLiteral("Sep"));
        EXPECT_EQ(dlg.ItemText(CDlg_Duration::kIdWeekday), QStringLiteral("Tuesday"));
        EXPECT_EQ(dlg.ItemText(CDlg_Duration::kIdHour), QStringLiteral("18"));
        DialogDriver user(dlg);
        // Eight teams meet once in 7 rounds, so 14 matches is each pair meeting twice.
        user.Select(CDlg_Duration::kIdMatches, 1);
        EXPECT_EQ(dlg.ItemText(CDlg_Duration::kIdMatches), QStringLiteral("14 Matches"));
        user.Click(IDOK);
    });
    host.ExpectDialog<AD>([](AD& dlg) {
        EXPECT_EQ(dlg.Item(AD::kIdList).GetRowText(0), QStringLiteral("Rnd  1   Tue 03 Sep 2024 06:00 PM"));
        DialogDriver user(dlg);
        // Row 4 is round 5, four weeks after 3 September, which is 1 October. The free date takes
        // that row and pushes round 5 and those after it a week later.
        user.Select(AD::kIdList, 4);
        user.Click(AD::kIdAddFree);
        EXPECT_EQ(dlg.Item(AD::kIdList).GetRowText(4), QStringLiteral("Free Date - Tue 01 Oct 2024"));
        user.Click(IDOK);
    });
    // The reason is asked for after the dates dialog has been closed with OK, not at the moment
    // the free date is added, hence its place here.
    host.ExpectDialog<CDlg_Free_Week_Reason>([](CDlg_Free_Week_Reason& dlg) {
        DialogDriver user(dlg);
        user.Type(CDlg_Free_Week_Reason::kIdReason, QStringLiteral("Bank holiday"));
        user.Click(IDOK);
    });
    host.ExpectDialog<CDlg_Handicap_Setup>([](CDlg_Handicap_Setup& dlg) { DialogDriver(dlg).PressEnter(); });
}

class FileNewTest : public HeadlessUiTest {
protected:
    // The recent-file list lives in a profile that outlasts an application object, so it is
    // removed before a test as well as after it; otherwise the files one test saves could turn up
    // in the next.
    void SetUp() override { QFile::remove(RecentFileList::ProfilePath()); }
    void TearDown() override {
        QFile::remove(RecentFileList::ProfilePath());
        HeadlessUiTest::TearDown();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // Members are built before SetUp and the test body run, so the time is already fixed when a
    // test creates its CQuorvelApp.
    const ScopedFixedClock clock{CTime(2024, 9, 3, 10, 15, 0).GetTime()};
};

// Keeps the document's own order, which the pair checks of round 1 depend on. The pointers belong
// to the document and last no longer than its fixtures. A round without fixtures gives an empty
// vector, so front() needs a round known to have some.
std::vector<const CFixture*> FixturesOf(const CQuorvelDoc& doc, int round) {
    std::vector<const CFixture*> out;
    for (const CFixture* f : doc.m_Fixtures)
        if (f->m_Round == round) out.push_back(f);
    return out;
}

// What the example league holds, whether just made or read back from its file.
void ExpectTuesdayTrios(const CQuorvelDoc& doc) {
    // An ASSERT here leaves this function only; the calling test carries on after it. It guards
    // the GetAt calls below, which need eight teams to be present.
    ASSERT_EQ(doc.m_Teams.GetCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(doc.m_Teams.GetAt(i)->m_Name, QString::asprintf("Team_%02d", i + 1));
        EXPECT_EQ(doc.m_Teams.GetAt(i)->m_Number, i + 1);
    }
    EXPECT_EQ(doc.m_LeagueName, QStringLiteral("Tuesday Trios"));
    EXPECT_EQ(doc.m_PlayersPerTeam, 3);
    EXPECT_EQ(doc.m_GamesPerMatch, 3);
    // 14 rounds of 4 matches make 56.
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 56);
    EXPECT_EQ(doc.m_NumRounds, 14);
    const auto round1 = FixturesOf(doc, 1);
    ASSERT_EQ(round1.size(), 4u);
    // Team numbers, not list positions, in the order the matches of round 1 stand in the document.
    const std::vector<std::pair<int, int>> pairs = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(round1[i]->m_TeamA, pairs[i].first);
        EXPECT_EQ(round1[i]->m_TeamB, pairs[i].second);
    }
    // 14 rounds and one free week. The list counts from 0, so slot 4 is the one between rounds 4
    // and 5.
    ASSERT_EQ(doc.m_RoundDates.GetCount(), 15);
    const CFreeWeek* free = doc.m_RoundDates.GetAt(4);
    QString text;
    free->GetDescription(text);
    EXPECT_EQ(text, QStringLiteral("Free Date - Tue 01 Oct 2024"));
    EXPECT_EQ(free->m_Reason, QStringLiteral("Bank holiday"));
    // Round 5 would fall on 1 October; the free week moves it to the 8th. Round 14 is 13 weeks of
    // play plus that free week after 3 September, 98 days in all, which is 10 December.
    EXPECT_EQ(FixturesOf(doc, 5).front()->m_DateDue, CTime(2024, 10, 8, 18, 0, 0));
    EXPECT_EQ(FixturesOf(doc, 14).front()->m_DateDue, CTime(2024, 12, 10, 18, 0, 0));
    // Every league night at six, also after the clocks went back on 27 October.
    for (const CFixture* f : doc.m_Fixtures) {
        EXPECT_EQ(f->m_DateDue.GetHour(), 18) << int{f->m_Round};
        // CTime counts the days of the week from Sunday as 1, so 3 is Tuesday.
        EXPECT_EQ(f->m_DateDue.GetDayOfWeek(), 3) << int{f->m_Round};
        EXPECT_EQ(f->m_DatePlayedA, f->m_DateDue);
    }
    EXPECT_EQ(doc.m_MinutesBetweenRounds, 35);
}

// The league is checked twice by the same helper, once as made in memory and once as read back by
// a second document, so a value that is set but not saved shows up in the second pass.
TEST_F(FileNewTest, TheTuesdayTriosFromTheFirstQuestionToItsFileAndBack) {
    CQuorvelApp app;
    app.InitInstance({});
    ScriptTuesdayTrios(host);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_NEW));
    const CQuorvelDoc& doc = app.GetDocument();
    ExpectTuesdayTrios(doc);
    EXPECT_EQ(doc.m_CurrentRound, 1);
    EXPECT_TRUE(doc.m_HandicapCompetition);
    EXPECT_TRUE(doc.m_HandicapLeague);
    EXPECT_FALSE(doc.m_ScratchLeague);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.m_Loading);
    EXPECT_TRUE(doc.GetPathName().isEmpty()) << "no file until the first save";
    EXPECT_EQ(app.GetFrameTitle(), QStringLiteral("NewLeague.tpb - Quorvel"));

    // Page 1 of the new league's report, as the view shows it: the officers and the eight teams.
    {
        CQuorvelDoc& shown = app.GetDocument();
        // The page needs a current report form, so one is supplied and selected just where the
        // league has none yet; a form already there is left in use.
        if (shown.m_ReportForms.IsEmpty()) shown.m_ReportForms.AddTail(CreateDefaultReport(shown));
        if (!shown.m_pCurrentReport) shown.m_pCurrentReport = shown.m_ReportForms.GetHead();
        QImage image = BlankReportPage();
        shown.m_Printing = TRUE;
        int pages = 0;
        {
            // The inner block ends the drawing context before the image's pixels are read below.
            // Layout comes before drawing because it gives the page count that PrintInfo carries.
            QtReportDc dc(image, true);
            ASSERT_TRUE(dc.IsActive());
            pages = LayoutReport(shown, dc);
            DrawReportPage(shown, dc, PrintInfo{1, pages});
        }
        shown.m_Printing = FALSE;
        const KeptPage kept(image, QStringLiteral("new-league-page1.png"));
        EXPECT_GE(pages, 1);
        bool ink = false;
        // Both loops stop at the first pixel darker than mid-grey: white has a grey value of 255
        // and does not count, black has 0 and does. This proves that something was printed, not
        // what.
        for (int y = 0; y < image.height() && !ink; ++y)
            for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 128;
        EXPECT_TRUE(ink);
    }

    const QString target = Path(QStringLiteral("Trios.tpb"));
    // The league has no path yet, so Save has to ask for a file; this is the answer it gets.
    host.ExpectSaveFile(target);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_SAVE));
    ASSERT_EQ(host.FileRequests().size(), 1u);
    EXPECT_EQ(host.FileRequests()[0].defaultName, QStringLiteral("NewLeague.tpb"));

    // A separate document, so nothing checked here can come from the memory of the one that was
    // saved.
    CQuorvelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(target)) << back.GetLastError().toStdString();
    ExpectTuesdayTrios(back);
}

// Two leagues are made in one run of the application. The first save of the first offers the bare
// name; the first save of the second offers the same name inside the folder where the old league
// was saved.
TEST_F(FileNewTest, TheFirstSaveOfTheNextLeagueOffersItsNameInTheOldLeaguesFolder) {
    CQuorvelApp app;
    app.InitInstance({});
    ScriptTuesdayTrios(host);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_NEW));
    const QString old = Path(QStringLiteral("Trios.tpb"));
    host.ExpectSaveFile(old);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_SAVE));
    // Read between the first save and the second File > New, so it holds the old league's file as
    // it stood before anything could overwrite it. The file is closed when the lambda returns.
    const QByteArray oldBytes = [&] {
        QFile f(old);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // A complete league open: Start New League, then a fresh league rather than the old one's setup.
    host.ExpectMessage(QStringLiteral("Start New League"), IDYES);
    // No question about saving changes is expected between these two, because the league was saved
    // just before.
    host.ExpectMessage(QStringLiteral("Do you want to base the new league on the old league setup?"), IDNO);
    ScriptTuesdayTrios(host);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_NEW));
    EXPECT_TRUE(app.GetDocument().GetPathName().isEmpty());
    // No file name means the user cancels the file dialog. The test needs just the name that was
    // offered, so the result of the command is not checked.
    host.ExpectSaveFile(std::nullopt);
    app.GetRouter().Dispatch(ID_FILE_SAVE);
    // The requests of the whole test are kept in order: 0 is the old league's save, 1 is this one.
    ASSERT_EQ(host.FileRequests().size(), 2u);
    EXPECT_EQ(host.FileRequests()[1].defaultName, QDir(dir.path()).filePath(QStringLiteral("NewLeague.tpb")));
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), oldBytes) << "the old league's file is untouched";
}

TEST_F(FileNewTest, UnsavedWorkIsOfferedForSavingAndCancelStopsEverything) {
    CQuorvelApp app;
    app.InitInstance({});
    ScriptTuesdayTrios(host);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_NEW));
    // The reference is used across several File > New commands: the application keeps one document
    // object and changes its contents.
    CQuorvelDoc& doc = app.GetDocument();

    // Start New League: No, or Cancel in the save question, leaves the league as it is.
    host.ExpectMessage(QStringLiteral("Start New League"), IDNO);
    // Dispatch returns true although the user said No. It tells that the command was handled, not
    // that a new league was made, so the outcome has to be read from the document.
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_NEW));
    host.ExpectMessage(QStringLiteral("Start New League"), IDYES);
    host.ExpectMessage(QStringLiteral("Save changes to NewLeague.tpb?"), IDCANCEL);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_NEW));
    // One check serves both refusals above, the No to the first question and the Cancel in the
    // second.
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 56);
    EXPECT_TRUE(doc.IsModified());

    // No goes on without saving; Cancel in "Basic League Details" then brings the league back, unsaved still.
    host.ExpectMessage(QStringLiteral("Start New League"), IDYES);
    host.ExpectMessage(QStringLiteral("Save changes to NewLeague.tpb?"), IDNO);
    host.ExpectMessage(QStringLiteral("Do you want to base the new league on the old league setup?"), IDNO);
    host.ExpectDialog<NL>([&](NL& dlg) {
        // The old league is gone from the window while the new one is asked for: the title no longer names
        // it, nor marks its changes, and the view draws no league.
        EXPECT_EQ(app.GetFrameTitle(), QStringLiteral("Untitled - Quorvel"));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(doc.m_Loading);
        DialogDriver(dlg).PressEscape();
    });
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_NEW));
    EXPECT_EQ(doc.m_Teams.GetCount(), 8);
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 56);
    // Answering No to saving cleared the modified mark while the dialog was up. It must come back
    // with the league, or the unsaved work could later be lost without a question.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.m_Loading);
    EXPECT_EQ(app.GetFrameTitle(), QStringLiteral("NewLeague.tpb - Quorvel"));
}

// Takes a document that is not const because writing one can change it. A caller that wants to
// compare two results writes once beforehand and drops that result.
QByteArray LeagueBytes(CQuorvelDoc& doc) {
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// Cancel anywhere in the first step of File > New's wizard (the league's details and their confirmation)
// brings the old league back as it was: its records, file, title, unsaved changes and the page on show.
// While the step is up the window shows no league: untitled, unmarked, nothing drawn.
TEST_F(FileNewTest, CancelOnTheFirstStepBringsTheOldLeagueBackAsItWas) {
    // `saved` stores the league first, which removes the save question; `fromOld` is the answer to
    // the old-setup question; `confirmationFirst` adds one filled-in details dialog refused with
    // No before the one that is cancelled. That last flag goes with a fresh setup, since the
    // question it expects names the default size, Singles, and not the old league's Triples.
    const struct {
        const char* what;
        bool saved;
        bool fromOld;
        bool confirmationFirst;
    } cases[] = {
        {"a saved league, from scratch", true, false, false},
        {"a saved league, after No to the confirmation", true, false, true},
        {"a saved league, on its old setup", true, true, false},
        {"unsaved changes, on the old setup", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new application for each case, so that the title, page and league of one case cannot
        // carry over to the next.
        CQuorvelApp app;
        app.InitInstance({});
        ScriptTuesdayTrios(host);
        ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_NEW));
        CQuorvelDoc& doc = app.GetDocument();
        if (c.saved) {
            host.ExpectSaveFile(Path(QStringLiteral("Trios.tpb")));
            ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_SAVE));
        }
        // Title, path, modified mark, bytes and page are recorded before File > New starts, and
        // compared one by one after the cancel.
        const QString title = app.GetFrameTitle();
        const QString path = doc.GetPathName();
        const BOOL modified = doc.IsModified();
        // The first write of a league made in memory also normalises it.
        LeagueBytes(doc);
        const QByteArray bytes = LeagueBytes(doc);
        app.GetView().m_CurrentPage = 2;

        host.ExpectMessage(QStringLiteral("Start New League"), IDYES);
        if (!c.saved) host.ExpectMessage(QStringLiteral("Save changes to NewLeague.tpb?"), IDNO);
        host.ExpectMessage(QStringLiteral("Do you want to base the new league on the old league setup?"),
                           c.fromOld ? IDYES : IDNO);
        if (c.confirmationFirst) {
            host.ExpectDialog<NL>([](NL& dlg) {
                DialogDriver user(dlg);
                user.Type(NL::kIdLeagueName, QStringLiteral("Wednesday Singles"));
                user.Click(IDOK);
            });
            // The confirmation belongs to the first step, so refusing it must still leave a way
            // back to the old league through the details dialog that follows.
            host.ExpectMessage(QStringLiteral("Singles League, 8 teams, 3 Game Series.  Is this correct?"), IDNO);
        }
        // These checks run in the middle of the dispatch below, when the old league is set aside
        // but not yet lost.
        host.ExpectDialog<NL>([&](NL& dlg) {
            EXPECT_EQ(app.GetFrameTitle(), QStringLiteral("Untitled - Quorvel"));
            EXPECT_FALSE(doc.IsModified());
            EXPECT_TRUE(doc.m_Loading) << "the view draws the old league";
            DialogDriver(dlg).PressEscape();
        });
        ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_NEW));
        EXPECT_EQ(app.GetFrameTitle(), title);
        EXPECT_EQ(doc.GetPathName(), path);
        EXPECT_EQ(doc.IsModified(), modified);
        EXPECT_FALSE(doc.m_Loading);
        EXPECT_EQ(app.GetView().m_CurrentPage, 2);
        // Comparing the saved form covers the records one at a time checks would miss. It comes
        // after the modified mark has been compared.
        EXPECT_EQ(LeagueBytes(doc), bytes);
    }
}

}  // namespace

namespace {

// File > New on the document alone, for the answers that do not need the application.
class NewLeagueFlowTest : public HeadlessUiTest {
protected:
    // Declared before the document, so the time is fixed before `doc` is constructed and stays so
    // until it is destroyed.
    const ScopedFixedClock clock{CTime(2024, 9, 3, 10, 15, 0).GetTime()};
    CQuorvelDoc doc;
};

// A cancel this late no longer undoes the wizard: the teams stay and OnFileNew still returns true.
// The document is left unmodified and with m_Loading set, the state in which the view draws no
// league.
TEST_F(NewLeagueFlowTest, CancelInTheFixtureListLeavesTheTeamsWithoutFixtures) {
    host.ExpectDialog<NL>([](NL& dlg) {
        DialogDriver user(dlg);
        user.Type(NL::kIdLeagueName, QStringLiteral("Singles"));
        user.Click(IDOK);
    });
    host.ExpectMessage(QStringLiteral("Singles League, 8 teams, 3 Game Series.  Is this correct?"), IDYES);
    host.ExpectDialog<CDlg_Duration>([](CDlg_Duration& dlg) { DialogDriver(dlg).PressEscape(); });
    EXPECT_TRUE(doc.OnFileNew());
    EXPECT_EQ(doc.m_Teams.GetCount(), 8);
    EXPECT_TRUE(doc.m_Fixtures.IsEmpty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.m_Loading);
}

TEST_F(NewLeagueFlowTest, NeitherCompetitionRunsScratchAndPyramidPointsCountDown) {
    host.ExpectDialog<NL>([](NL& dlg) {
        DialogDriver user(dlg);
        user.Type(NL::kIdLeagueName, QStringLiteral("Pyramid"));
        user.Check(NL::kIdHandicap, false);
        user.Check(NL::kIdPyramid, true);
        // Row 3 of the team list is ten teams, as the confirmation shows.
        user.Select(NL::kIdTeams, 3);
        user.Click(IDOK);
    });
    host.ExpectMessage(QStringLiteral("Singles League, 10 teams, 3 Game Series.  Is this correct?"), IDYES);
    host.ExpectDialog<CDlg_Duration>([](CDlg_Duration& dlg) { DialogDriver(dlg).Click(IDOK); });
    // Escape here drops changes to the dates, not the schedule: the 45 fixtures are still expected
    // at the end.
    host.ExpectDialog<AD>([](AD& dlg) { DialogDriver(dlg).PressEscape(); });
    // Only the scratch sheet opens.
    host.ExpectDialog<CDlg_Scratch_Setup>([](CDlg_Scratch_Setup& dlg) { DialogDriver(dlg).PressEnter(); });
    EXPECT_TRUE(doc.OnFileNew());
    // The handicap box was cleared and no scratch box ticked, yet a league has to run as one of
    // the two, and it falls to scratch.
    EXPECT_TRUE(doc.m_ScratchLeague);
    EXPECT_FALSE(doc.m_HandicapLeague);
    EXPECT_FALSE(doc.m_HandicapCompetition);
    ASSERT_EQ(doc.m_PyramidPoints.size(), 10);
    // The points are kept as the character codes of a string, one for each place: 10 at index 0, 9
    // at index 1, down to 1 at index 9.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(doc.m_PyramidPoints[i].unicode(), 10 - i);
    // Ten teams meeting once need 9 rounds of 5 matches, 45 in all.
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 9 * 5);
}

TEST_F(NewLeagueFlowTest, MaxRegisteredPlayersTakesOneByte) {
    host.ExpectDialog<NL>([](NL& dlg) {
        DialogDriver user(dlg);
        user.Type(NL::kIdLeagueName, QStringLiteral("Singles"));
        // One above the largest value a byte holds. The first OK is refused and the dialog stays
        // open, so the same handler can type 255 and press OK again.
        user.Type(NL::kIdMaxRegistered, QStringLiteral("256"));
        user.Click(IDOK);
        user.Type(NL::kIdMaxRegistered, QStringLiteral("255"));
        user.Click(IDOK);
    });
    // Raised by the first OK while the details dialog is still up, and so listed after that dialog
    // and before the confirmation.
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
    host.ExpectMessage(QStringLiteral("Singles League, 8 teams, 3 Game Series.  Is this correct?"), IDYES);
    host.ExpectDialog<CDlg_Duration>([](CDlg_Duration& dlg) { DialogDriver(dlg).PressEscape(); });
    doc.OnFileNew();
    EXPECT_EQ(doc.m_MaxRegisteredPlayers, 255);
}

// A league is not made without a name: a blank one is refused with the focus on it, and the name typed
// then is the league's.
TEST_F(NewLeagueFlowTest, ANameOfBlanksIsRefused) {
    // Set inside the handler and checked after the command. It starts as false so that the test
    // fails if the dialog never opens.
    bool refusedStaysOpen = false;
    int focus = 0;
    host.ExpectDialog<NL>([&](NL& dlg) {
        DialogDriver user(dlg);
        user.Type(NL::kIdLeagueName, QStringLiteral("   "));
        user.PressEnter();
        // Both values are read between the refusal and the next typing, which could itself move
        // the focus.
        refusedStaysOpen = !dlg.IsEnded();
        focus = dlg.FocusedId();
        user.Type(NL::kIdLeagueName, QStringLiteral("Monday Mixed"));
        user.PressEnter();
    });
    host.ExpectMessage(QStringLiteral("Enter the league name."));
    host.ExpectMessage(QStringLiteral("Singles League, 8 teams, 3 Game Series.  Is this correct?"), IDYES);
    host.ExpectDialog<CDlg_Duration>([](CDlg_Duration& dlg) { DialogDriver(dlg).PressEscape(); });
    doc.OnFileNew();
    EXPECT_TRUE(refusedStaysOpen);
    EXPECT_EQ(focus, NL::kIdLeagueName);
    EXPECT_EQ(doc.m_LeagueName, QStringLiteral("Monday Mixed"));
}

// An eight-team league with a season bowled, to be carried into a ten-team one.
class NewLeagueFromOldTest : public HeadlessUiTest {
protected:
    NewLeagueFromOldTest() {
        // Eight teams of two give 16 bowlers; the loose one added below makes 17.
        LeagueBuilder(doc).Teams(8, 2);
        doc.m_LeagueName = QStringLiteral("Thursday Doubles");
        doc.m_HandicapLeague = TRUE;
        doc.m_GamesPerMatch = 3;
        BuildSchedule(doc, ScheduleChoice{7, kWeekly, CTime(2024, 1, 9, 19, 0, 0), 1});
        CPlayer* p1 = doc.FindPlayer(1);
        // 5460 pins in 30 games is an average of 182.0, while the other pair, 2000 in 12, gives
        // about 166.7. The two differ so that a test can tell which one was carried over.
        p1->m_GamesS = 30;
        p1->m_PinsS = 5460;
        p1->m_GamesH = 12;
        p1->m_PinsH = 2000;
        // A bowler on no roster.
        auto* loose = doc.m_Players.Emplace<CPlayer>(QStringLiteral("Loose Bowler"), WORD{99});
        loose->m_League = &doc;
        // One record of each kind, so that an empty list after File > New means it was cleared and
        // not that it was empty from the start.
        doc.m_AwardResults.Emplace<CAwardData>(WORD{1});
        doc.m_AccountPostings.Emplace<CAccountItem>(WORD{1}, TRUE);
        doc.m_IncomeItemTypes.Emplace<CAccountItemType>();
        doc.SetPathName(dir.filePath(QStringLiteral("Old.tpb")));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a constructor. The
        // modified mark is cleared after the save, so the scripts below need no question about
        // saving changes.
        EXPECT_TRUE(doc.OnSaveDocument(doc.GetPathName()));
        doc.SetModifiedFlag(FALSE);
        doc.m_Loading = FALSE;
    }
    // `chosen` is how many of the ten teams the user moves across. Ten completes the step; fewer
    // gets OK refused with a message, after which the user presses Escape. Unlike a fresh league,
    // one based on the old setup is expected to ask no "Is this correct?" question.
    void ScriptTenTeams(int chosen) {
        host.ExpectMessage(QStringLiteral("Start New League"), IDYES);
        host.ExpectMessage(QStringLiteral("Do you want to base the new league on the old league setup?"), IDYES);
        host.ExpectDialog<NL>([](NL& dlg) {
            EXPECT_EQ(dlg.ItemText(NL::kIdTeamSize), QStringLiteral("Doubles"));
            DialogDriver user(dlg);
            user.Select(NL::kIdTeams, 3);
            user.Click(IDOK);
        });
        host.ExpectDialog<CDlg_GetNewTeams>([chosen](CDlg_GetNewTeams& dlg) {
            using G = CDlg_GetNewTeams;
            DialogDriver user(dlg);
            // The eight old teams come first and two made-up names fill the places up to ten, in
            // rows 8 and 9.
            ASSERT_EQ(dlg.Item(G::kIdAvailable).GetCount(), 10);
            EXPECT_EQ(dlg.Item(G::kIdAvailable).GetRowText(8), QStringLiteral("Teams0009"));
            EXPECT_EQ(dlg.Item(G::kIdAvailable).GetRowText(9), QStringLiteral("Teams0010"));
            // From the last team to the first.
            for (int i = 0; i < chosen; ++i) {
                // A moved team leaves the list, so the last row is worked out again each time: 9,
                // then 8, and so on down to 0. The chosen order is therefore the reverse of the
                // list.
                user.Select(G::kIdAvailable, dlg.Item(G::kIdAvailable).GetCount() - 1);
                user.Click(G::kIdMove);
            }
            if (chosen < 10) {
                user.Click(IDOK);
                user.PressEscape();
                return;
            }
            // With ten teams chosen there is no room for another, and the Move button goes off.
            EXPECT_FALSE(dlg.IsItemEnabled(G::kIdMove));
            user.Click(IDOK);
        });
        if (chosen < 10) host.ExpectMessage(QStringLiteral("Not enough teams yet!"));
    }

    QTemporaryDir dir;
    const ScopedFixedClock clock{CTime(2024, 9, 3, 10, 15, 0).GetTime()};
    CQuorvelDoc doc;
};

// A file that cannot be opened gives an empty array, and two of those would compare equal, so the
// caller asserts that each save worked before comparing.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(NewLeagueFromOldTest, CancelInTheTeamChooserLeavesTheLeagueExactlyAsItWas) {
    const QString path = doc.GetPathName();
    // Saved as it stands: the first save of a built league also normalises it.
    const QString first = dir.filePath(QStringLiteral("Before.tpb"));
    ASSERT_TRUE(doc.OnSaveDocument(first));
    const QByteArray before = FileBytes(first);
    // Nine of ten, one short, so OK is refused and the user then gives up.
    ScriptTenTeams(9);
    // False, unlike a cancel in the later fixture step: the old league is back and no new one was
    // made.
    EXPECT_FALSE(doc.OnFileNew());
    EXPECT_EQ(doc.m_Teams.GetCount(), 8);
    EXPECT_EQ(doc.m_NumTeams, 8);
    // Writing the copy to another file did not change the document's own path, so this still names
    // the file the league came from.
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_FALSE(doc.IsModified());
    const QString again = dir.filePath(QStringLiteral("Again.tpb"));
    ASSERT_TRUE(doc.OnSaveDocument(again));
    EXPECT_EQ(FileBytes(again), before);
}

TEST_F(NewLeagueFromOldTest, TenTeamsInTheChosenOrderWithTheBowlersAndTheirAverages) {
    ScriptTenTeams(10);
    host.ExpectDialog<CDlg_Duration>([](CDlg_Duration& dlg) { DialogDriver(dlg).Click(IDOK); });
    host.ExpectMessage(QStringLiteral("Retain old Income Items?"), IDNO);
    ASSERT_TRUE(doc.OnFileNew());
    ASSERT_EQ(doc.m_Teams.GetCount(), 10);
    EXPECT_EQ(doc.m_NumTeams, 10);
    EXPECT_EQ(doc.m_Teams.GetAt(0)->m_Name, QStringLiteral("Teams0010"));
    EXPECT_EQ(doc.m_Teams.GetAt(9)->m_Name, QStringLiteral("Team 1"));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(doc.m_Teams.GetAt(i)->m_Number, i + 1);
    // Team 1 was the first row and so the last to be moved, which makes it number 10. Its bowler
    // has to follow it to the new number.
    EXPECT_EQ(doc.FindPlayer(1)->m_TeamNumber, 10);
    // The average is held in tenths of a pin: 5460 / 30 = 182.0, stored as 1820. Adding the other
    // pair would give 7460 / 42, about 177.6.
    EXPECT_EQ(doc.FindPlayer(1)->m_EnteringAverage, 1820);
    EXPECT_EQ(doc.FindPlayer(1)->m_EnteringAverageStored, 1820);
    EXPECT_EQ(doc.FindPlayer(99), nullptr) << "a bowler without a team is gone";
    // The 17 bowlers less the one without a team; the two new teams bring none.
    EXPECT_EQ(doc.m_Players.GetCount(), 16);
    EXPECT_TRUE(doc.m_AwardResults.IsEmpty());
    EXPECT_TRUE(doc.m_AccountPostings.IsEmpty());
    EXPECT_TRUE(doc.m_IncomeItemTypes.IsEmpty());
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 9 * 5);
    // The fixtures must point at the teams in their new order, not at the objects of the old list.
    EXPECT_EQ(doc.m_Fixtures.GetHead()->m_pTeamA, doc.m_Teams.GetAt(0));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().isEmpty());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("NewLeague.tpb"));

    const QString path = dir.filePath(QStringLiteral("Next.tpb"));
    ASSERT_TRUE(doc.OnSaveDocument(path));
    CQuorvelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_EQ(back.m_Players.GetCount(), 16);
    EXPECT_EQ(back.FindPlayer(1)->m_EnteringAverageStored, 1820);
    EXPECT_EQ(back.m_Teams.GetAt(0)->m_Name, QStringLiteral("Teams0010"));
}

TEST_F(NewLeagueFromOldTest, NoEnteringAverageBelowTheGamesItNeeds) {
    // The bowler's 30 games fall short of 36, so no average is carried. Counted together with the
    // other 12 they would make 42 and pass, so the zero also shows that those are not added in.
    doc.m_GamesWithEnteringAverage = 36;
    ScriptTenTeams(10);
    host.ExpectDialog<CDlg_Duration>([](CDlg_Duration& dlg) { DialogDriver(dlg).Click(IDOK); });
    host.ExpectMessage(QStringLiteral("Retain old Income Items?"), IDYES);
    ASSERT_TRUE(doc.OnFileNew());
    EXPECT_EQ(doc.FindPlayer(1)->m_EnteringAverage, 0);
    // Yes keeps the one income item type the old league had, where No in the test above empties
    // the list.
    EXPECT_EQ(doc.m_IncomeItemTypes.GetCount(), 1);
}

}  // namespace
