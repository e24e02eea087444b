#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "DocumentParts.h"
#include "app/CQuorvelView.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/EvaluationState.h"
#include "league/LeagueModes.h"
#include "platform/Archive.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "sample/SampleLeague.h"
#include "shown/DisplayState.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueFigures.h"
#include "support/SavedSample.h"

// One document lives for the whole run, and each league opened asks every part of it to forget the league
// before (DeleteContents). So a league opened after another league was worked on must be the very league a
// fresh run opens: the bytes it would save, every figure, what each part of the document holds, and the
// first page shown. A member a part forgets too little shows here as a difference, whichever member it is,
// as long as it is one the league or the screen can tell.
namespace {

// One run of the program: the document, its view and the commands that reach it.
struct Session {
    Session() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

// What one opening of a league gives, as a person sees it and as its file would keep it.
struct Opened {
    QStringList parts;
    QString figures;
    QStringList firstPage;
    QByteArray bytes;
};

Opened Open(Session& session, const QString& path) {
    Opened opened;
    EXPECT_TRUE(session.doc.OnOpenDocument(path)) << session.doc.GetLastError().toStdString();
    session.view.OnInitialUpdate();
    RecordingDc dc;
    session.view.OnDraw(dc);
    opened.firstPage = dc.Log();
    opened.parts = DocumentParts(session.doc);
    opened.figures = LeagueFigures(session.doc);
    opened.bytes = SavedBytes(session.doc);
    return opened;
}

// Everything a secretary reaches from the menus, each display drawn, the last the recap sheets of a round;
// then a bowler and a team clicked on the page.
void WorkOn(Session& session, HeadlessHost& host) {
    for (const DisplayCase& display : DisplayCases()) {
        if (display.answers) display.answers(host);
        EXPECT_TRUE(session.router.Dispatch(display.command)) << display.name;
        RecordingDc dc;
        session.view.OnDraw(dc);
    }
    CQuorvelDoc& doc = session.doc;
    doc.m_pSelectedPlayer = doc.m_Players[1];
    doc.m_pSelectedTeam = doc.m_Teams[1];
}

// The first line where two lists part, with both versions.
QString FirstDifference(const QStringList& first, const QStringList& after) {
    for (qsizetype i = 0; i < std::max(first.size(), after.size()); ++i) {
        const QString a = i < first.size() ? first[i] : QStringLiteral("(nothing)");
        const QString b = i < after.size() ? after[i] : QStringLiteral("(nothing)");
        if (a != b) return QStringLiteral("line %1\n  opened first: %2\n  opened after: %3").arg(i + 1).arg(a, b);
    }
    return QString();
}

qsizetype FirstDifferentByte(const QByteArray& a, const QByteArray& b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i]) return i;
    return common;
}

class LeagueAfterLeagueTest : public HeadlessUiTest {
protected:
    QString Write(const char* name, const std::function<void(CQuorvelDoc&)>& build) {
        const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".tpb"));
        CQuorvelDoc writer;
        build(writer);
        EXPECT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(LeagueAfterLeagueTest, ALeagueOpenedAfterAnotherIsTheLeagueOpenedFirst) {
    ASSERT_TRUE(folder.isValid());
    auto sampleOf = [](SampleLeagueShape shape) {
        return [shape](CQuorvelDoc& writer) {
            writer.OnNewDocument();
            BuildSampleLeague(writer, shape);
        };
    };
    const QString sample = Write("Sample", sampleOf(SampleShape()));
    const QString everyItem = Write("EveryItem", [](CQuorvelDoc& writer) { BuildEveryItemLeague(writer, false); });
    const QString largest = Write("Largest", sampleOf(LargestShape()));

    struct Case {
        const char* name;
        QString league;
        QString before;  // the league worked on before it
    };
    const Case cases[] = {
        {"sample after the largest", sample, largest},
        {"every item after the sample", everyItem, sample},
        {"largest after every item", largest, everyItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session fresh;
        const Opened first = Open(fresh, c.league);

        Session worked;
        Open(worked, c.before);
        WorkOn(worked, host);
        const Opened after = Open(worked, c.league);

        EXPECT_EQ(FirstDifference(first.parts, after.parts).toStdString(), "");
        EXPECT_EQ(FirstDifference(first.figures.split(u'\n'), after.figures.split(u'\n')).toStdString(), "");
        EXPECT_EQ(FirstDifference(first.firstPage, after.firstPage).toStdString(), "");
        EXPECT_TRUE(first.bytes == after.bytes)
            << "the saved bytes part at byte " << FirstDifferentByte(first.bytes, after.bytes) << " of "
            << first.bytes.size();
        // The comparison compares something: the league is there, with its figures and its page.
        EXPECT_TRUE(fresh.doc.IsLeagueReady());
        EXPECT_FALSE(first.figures.isEmpty());
        EXPECT_FALSE(first.firstPage.isEmpty());
    }
}

// The parts DocumentParts walks member by member, named whole: each member is compared there or left out
// there on purpose. A member added to one of these parts and to neither fails here, as it would otherwise
// escape the comparison above.
TEST(DocumentPartsTest, ThePartsComparedMemberByMemberAreNamedWhole) {
    LeagueModes m;
    EXPECT_EQ(FirstByteNotNamed(m, m.m_HandicapCompetition, m.m_EnteringAverageCutoffReached, m.m_CurrentSplitIndex,
                                m.m_AsOfCutoff, m.m_AsOfCutoffTime),
              -1);
    EvaluationState e;
    EXPECT_EQ(
        FirstByteNotNamed(e, e.m_DivisionTables, e.m_MatchesPerRound, e.m_FixturesPerRound, e.m_PositionRoundWork,
                          e.m_AwardResultsWork, e.m_CategoryCounts, e.m_CategoryInUse, e.m_SplitsActive, e.m_NumSplits,
                          e.m_NumFloatingSubs, e.m_pFloatingSubsTeam, e.m_pFloatingTeams, e.m_SeasonComplete),
        -1);
    // The display state's run-long members (results title, zoom, page sizes, File > New's folder, the player
    // list's columns) and the context a layout is prepared for (null outside one) are named as left out on
    // purpose.
    DisplayState d;
    EXPECT_EQ(FirstByteNotNamed(d, d.m_DisplayMode, d.m_ReportTitle, d.m_Printing, d.m_Loading, d.m_LaneTable,
                                d.m_RecapSheetRound, d.m_HeadingFont, d.m_pReportEditList, d.AllDisplayItems(),
                                d.m_pSelectedPlayers, d.m_pSelectedPlayer, d.m_pSelectedTeams, d.m_pSelectedTeam,
                                d.m_ResultsTitle, d.m_Zoom, d.m_ZoomPercent, d.m_PageSize, d.m_ZoomedPageSize,
                                d.m_NewLeagueFolder, d.m_PlayerListColumns, d.m_PreparingFor),
              -1);
}

}  // namespace
