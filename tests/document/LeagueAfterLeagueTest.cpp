#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "app/CQuorvelView.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/Archive.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "sample/SampleLeague.h"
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

template <typename Range>
QString Join(const Range& values) {
    QStringList texts;
    for (const auto& value : values) texts << QString::number(value);
    return texts.join(u' ');
}

// Where a pointer of the document points: nowhere, at the n-th record of its list, or somewhere else (a
// record of a league that is gone).
template <typename T>
QString PlaceIn(const T* record, const ObjectList<T>& list) {
    if (!record) return QStringLiteral("none");
    const auto it = std::find(list.begin(), list.end(), record);
    return it == list.end() ? QStringLiteral("outside the league")
                            : QStringLiteral("#%1").arg(std::distance(list.begin(), it));
}

QString TeamMembers(const CTeam* team) {
    if (!team) return QStringLiteral("none");
    QStringList members;
    for (WORD member : team->m_Members) members << QString::number(member);
    return team->m_Name + QLatin1Char(':') + members.join(u',');
}

// What each part holds beyond what the league saves, a line a member. Left out on purpose, as they belong
// to the run and not to a league: the zoom and the page sizes it gives, the player list's columns, the
// folder File > New offers, the results display's title (set by the display that reads it), the time of
// the last save, and the run-long rules, style and player database (each league's file overwrites the
// first three, which the saved bytes show; the database is every league's).
QStringList Parts(const CQuorvelDoc& doc) {
    QStringList lines;
    auto add = [&lines](const char* member, const QString& value) {
        lines << QString::fromLatin1(member) + QStringLiteral(" = ") + value;
    };
    auto number = [](auto value) { return QString::number(value); };
    auto selection = [](const auto& chosen) {
        return chosen ? QString::number(chosen->size()) : QStringLiteral("none");
    };

    // LeagueModes.
    add("m_HandicapCompetition", number(doc.m_HandicapCompetition));
    add("m_EnteringAverageCutoffReached", number(doc.m_EnteringAverageCutoffReached));
    add("m_CurrentSplitIndex", number(doc.m_CurrentSplitIndex));
    add("m_AsOfCutoff", number(doc.m_AsOfCutoff));
    add("m_AsOfCutoffTime", number(doc.m_AsOfCutoffTime.GetTime()));

    // EvaluationState.
    add("m_DivisionTables", Join(doc.m_DivisionTables));
    add("m_MatchesPerRound", Join(doc.m_MatchesPerRound));
    add("m_FixturesPerRound", Join(doc.m_FixturesPerRound));
    add("m_PositionRoundWork", Join(doc.m_PositionRoundWork));
    add("m_AwardResultsWork", number(doc.m_AwardResultsWork.GetCount()));
    for (const auto& row : doc.m_CategoryCounts) add("m_CategoryCounts row", Join(row));
    add("m_CategoryInUse", Join(doc.m_CategoryInUse));
    add("m_SplitsActive", number(doc.m_SplitsActive));
    add("m_NumSplits", number(doc.m_NumSplits));
    add("m_NumFloatingSubs", number(doc.m_NumFloatingSubs));
    add("m_pFloatingSubsTeam", TeamMembers(doc.m_pFloatingSubsTeam.get()));
    for (const auto& team : doc.m_pFloatingTeams) add("m_pFloatingTeams", TeamMembers(team.get()));
    add("m_SeasonComplete", number(doc.m_SeasonComplete));

    // DisplayState.
    add("m_DisplayMode", number(doc.m_DisplayMode));
    add("m_ReportTitle", doc.m_ReportTitle);
    add("m_Printing", number(doc.m_Printing));
    add("m_Loading", number(doc.m_Loading));
    add("m_LaneTable", Join(doc.m_LaneTable));
    add("m_RecapSheetRound", number(doc.m_RecapSheetRound));
    add("m_HeadingFont", QStringLiteral("%1 %2 %3")
                             .arg(doc.m_HeadingFont.m_FaceName)
                             .arg(doc.m_HeadingFont.m_Height)
                             .arg(doc.m_HeadingFont.m_Bold));
    add("m_pReportEditList", doc.m_pReportEditList ? QStringLiteral("open") : QStringLiteral("none"));
    for (const auto& [mode, items] : doc.AllDisplayItems())
        if (!items.IsEmpty()) add("display items", QStringLiteral("mode %1: %2").arg(int(mode)).arg(items.GetCount()));
    add("m_pSelectedPlayers", selection(doc.m_pSelectedPlayers));
    add("m_pSelectedPlayer", PlaceIn(doc.m_pSelectedPlayer, doc.m_Players));
    add("m_pSelectedTeams", selection(doc.m_pSelectedTeams));
    add("m_pSelectedTeam", PlaceIn(doc.m_pSelectedTeam, doc.m_Teams));

    // StoredLayouts, beyond the layouts saved.
    add("m_pCurrentReport", PlaceIn(doc.m_pCurrentReport, doc.m_ReportForms));
    add("m_pScoreSheetStyle shows this league", number(doc.m_pScoreSheetStyle->m_Shown == &doc));

    // LeagueSettings, beyond the settings saved.
    add("m_AwardMinFraction", Join(doc.m_AwardMinFraction));
    add("m_FileVersion", number(doc.m_FileVersion));

    // LeagueRecords: the run-time links of the records lead into this league.
    QStringList strays;
    for (const CPlayer* player : doc.m_Players)
        if (player->m_League != &doc) strays << QStringLiteral("player %1").arg(player->m_Number);
    for (const CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_League != &doc || fixture->m_pTeamA != doc.FindTeam(fixture->m_TeamA) ||
            fixture->m_pTeamB != doc.FindTeam(fixture->m_TeamB))
            strays << QStringLiteral("fixture %1/%2").arg(fixture->m_Round).arg(fixture->m_MatchNumber);
    add("records linked elsewhere", strays.join(u' '));
    return lines;
}

QByteArray SavedBytes(CQuorvelDoc& doc) {
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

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
    opened.parts = Parts(session.doc);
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

}  // namespace
