#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/EveryPageFixture.h"
#include "league/CAwards.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_Standings.h"

// Teams whose names share long beginnings, and long bowlers' names, on every page that prints them beside
// other texts: no text could be read as two of them.
namespace {

using namespace every_page;

using EveryPageNamesTest = EveryPageFitsTest;

// Such teams on every display and layout, and in the results summaries at every font: no text a page
// prints could be two of them, whatever the room its item gives a team's name.
TEST_F(EveryPageNamesTest, TeamsThatShareLongBeginningsAreToldApartOnEveryPage) {
    OpenEveryItemLeague(false);
    GiveTeamsLongBeginnings(doc);
    ASSERT_GT(doc.m_Teams.GetCount(), 8);
    Evaluate(doc);
    checkTeamsAlike = true;
    TextRule rule;
    rule.headings = ColumnHeadings(doc);
    QStringList faults = CheckEveryDisplay(rule, QStringLiteral("shared-beginnings"));
    EXPECT_TRUE(NoFaults(faults));
    EXPECT_TRUE(NoFaults(SummariesAtEveryFont(QStringLiteral("shared-beginnings"))));
}

// Such teams where their names share a line with other texts: the recap sheets' next opponents (side by
// side, stacked and packed by height), a folded team in the captains list, the adjusted matches' lines of
// the points report (two teams and the adjustments) and the late games list (the round and date, then two
// teams either side of "v"). No text could be two of the teams, and none runs over another or off the page.
TEST_F(EveryPageNamesTest, TeamsThatShareLongBeginningsAreToldApartBesideOtherTexts) {
    OpenEveryItemLeague(false);
    GiveTeamsLongBeginnings(doc);
    doc.m_Teams[0]->m_Folded = TRUE;
    doc.m_Teams[doc.m_Teams.GetCount() - 1]->m_Folded = TRUE;
    for (CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_Round == doc.m_CurrentRound) fixture->m_PointsAdjust = {2, -2, 1, 0};
    Evaluate(doc);
    checkTeamsAlike = true;
    QStringList faults;
    doc.m_pScoreSheetStyle->m_PrintNextOpponents = 1;
    faults << CheckRecapSheets(QStringLiteral("next opponents"), kRecapRule, kRecapFontSizes[0],
                               QStringLiteral("shared-beginnings"));
    const TextRule rule;
    EXPECT_TRUE(router.Dispatch(ID_TEAM_CAPTAINS_LIST));
    faults << CheckEveryPage(QStringLiteral("captains"), rule, QStringLiteral("shared-beginnings"));
    EXPECT_TRUE(router.Dispatch(ID_POINTS_REPORT));
    ASSERT_EQ(doc.m_DisplayMode, DisplayMode::GeneralItems);
    faults << CheckEveryPage(QStringLiteral("points adjusted"), rule, QStringLiteral("shared-beginnings"));
    // The matches of the round after the last one bowled are late once it is the current round.
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Late games");
    auto* late = form->m_Items.Emplace<CRepItem_LateGames>();
    late->m_Shown = &doc;
    late->ApplyDefaultFonts();
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    const BYTE round = doc.m_CurrentRound;
    doc.m_CurrentRound = static_cast<BYTE>(round + 1);
    view.ShowDisplay(DisplayMode::CurrentReport);
    faults << CheckEveryPage(QStringLiteral("late games"), rule, QStringLiteral("shared-beginnings"));
    doc.m_CurrentRound = round;
    EXPECT_TRUE(NoFaults(faults));
}

// The treasurer's sheet listing every team's members, some with arrears, under long team and bowler
// names: each name keeps to its side's column, shortened by the bowler rule, its arrears whole beside it.
TEST_F(EveryPageNamesTest, TreasurersSheetsKeepLongNamesToTheirColumns) {
    for (const bool surnameFirst : {false, true}) {
        OpenEveryItemLeague(true, surnameFirst);
        checkNames = true;
        doc.m_TreasurerListsPlayers = TRUE;
        int p = 0;
        for (CPlayer* player : doc.m_Players) player->m_Arrears = ++p % 2 == 0 ? 1234567 : 0;
        for (CTeam* team : doc.m_Teams) team->m_Arrears = -98765;
        const QString name = surnameFirst ? QStringLiteral("treasurer surname first") : QStringLiteral("treasurer");
        SCOPED_TRACE(name.toStdString());
        AcceptRound(host);
        EXPECT_TRUE(router.Dispatch(ID_VIEW_TREASURER));
        EXPECT_TRUE(NoFaults(CheckEveryPage(name, TextRule{}, QStringLiteral("long"))));
    }
}

// The teams check reads a team only where a text prints one: a team cut to what several teams' names
// share reads as each of them, alone or after a lane, beside a bowler or not; a bowler's surname cut to
// the letters that tell him apart is no team whose name starts with what it keeps, in either order. The
// page's own words cut at their end name a team only where they do: a title on its title line, beside the
// program's name, whatever its letters start; a caption where its letters keep less than the first word of the
// teams they start, which the team rule never cuts. Elsewhere the start of a title may be a team cut against its
// rule, and a caption's letters that keep a team's first word whole may be that team.
TEST_F(EveryPageNamesTest, TheTeamsCheckReadsATeamOnlyWhereOneIsPrinted) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    GiveTeamsLongBeginnings(doc);
    // Two teams whose first word starts a table's title.
    doc.m_Teams[6]->m_Name = QStringLiteral("Combined Strength A");
    doc.m_Teams[7]->m_Name = QStringLiteral("Combined Strength B");
    struct Case {
        const char16_t* text;
        bool readAsTwo;
        const char16_t* title = nullptr;    // the page's title, uncut
        const char16_t* caption = nullptr;  // a caption of its tables
        bool onTitleLine = false;           // the text stands beside the program's name
    };
    const Case cases[] = {
        {u"Thursday Night Strike F\u2026", true},
        {u"Lane 8  Thursday Night\u2026", true},
        {u"Royal Mail Eastbridge \u2026 (c)", true},
        {u"Th\u1ECB \u00C1nh Nguy\u1EC5n-Tr\u1EA7n Ph\u01B0\u01A1ng Linh  Thursday N\u2026", true},
        {u"Thursday Night\u2026Force A", false},
        // Cut twice: the word kept from the middle tells one team, or is shared by four.
        {u"Thursday\u2026Force Res\u2026", false},
        {u"Thursday\u2026Strike\u2026", true},
        {u" T. Nguy\u1EC5n-Tr\u1EA7n Ph\u01B0\u01A1ng T\u2026 (c)", false},
        {u"Th\u1ECB \u00C1nh Nguy\u1EC5n-Tr\u1EA7n Ph\u01B0\u01A1ng T\u2026", false},
        {u"Nguy\u1EC5n-Tr\u1EA7n Ph\u01B0\u01A1ng T\u2026 Th\u1ECB \u00C1nh", false},
        {u"T\u2026", false, u"Team Sheets", nullptr, true},
        {u"Weekly Ro\u2026", false, u"Weekly Round Sheet", nullptr, true},
        {u"Fixtures by R\u2026", false, u"Fixtures by Round", nullptr, true},
        {u"Thursday Night\u2026", false, u"Thursday Night Results", nullptr, true},
        {u"Results for Th\u2026", true, u"Results for Thursday Night Strike Force A", nullptr, true},
        {u"Weekly Ro\u2026", true, nullptr, nullptr, true},
        {u"R\u2026", true, u"Royal Results"},
        {u"T\u2026", false, nullptr, u"Tot"},
        {u"Thursday\u2026", true, nullptr, u"Thursday Points"},
        {u"Weekly Ro\u2026", true},
        // The start of a table's title, whole in its first word, names no team, wherever it stands; a cut
        // whose letters start a title but whose first word starts teams' names is those teams.
        {u"Scratch Standings - R\u2026", false},
        {u"Pyramid Scratch Standings - R\u2026", false},
        {u"All Awards  (All)   R\u2026", false},
        // An awards list's title under an award no list of the league shows yet.
        {u"Game 255-300  (M)   R\u2026", false},
        {u"Hcp Results Summary for R\u2026", false},
        {u"Combined St\u2026", true},
        {u"Scratch Standings  Royal M\u2026", true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        PageWording wording;
        if (c.title) wording.titles << QString::fromUtf16(c.title);
        if (c.caption) wording.captions << QString::fromUtf16(c.caption);
        SCOPED_TRACE((text + QStringLiteral(" of ") + wording.titles.join(u'/') + wording.captions.join(u'/') +
                      (c.onTitleLine ? QStringLiteral(" on a title line") : QString()))
                         .toStdString());
        std::vector<PaintedText> placed{PaintedText{text, QRect(720, -1000, 2000, 240), kFontStretchNormal, 0}};
        const QRect besideIt(9000, -1000, 1800, 240);
        if (c.onTitleLine) placed.push_back(PaintedText{QLatin1String(kQuorvelTitle), besideIt, kFontStretchNormal, 0});
        const QStringList faults = TeamsAlikeFaults(doc, placed, wording);
        if (c.readAsTwo) {
            EXPECT_FALSE(faults.filter(QStringLiteral("reads as")).isEmpty());
        } else {
            EXPECT_TRUE(NoFaults(faults));
        }
    }
}

// The teams check knows the tables' titles from the items that draw them: a table drawn alone, the standings of
// each kind and basis, the results summary of either competition in both its forms and awards lists of every
// award or one over the rounds each can choose, prints its title whole as one of those the check takes as no team.
TEST_F(EveryPageNamesTest, TheTeamsCheckKnowsTheTitleEveryTableDraws) {
    OpenEveryItemLeague(false);
    ASSERT_EQ(doc.m_CurrentRound, 12);
    // Draws the table alone: its first page prints one of the titles, whole.
    auto drawsAKnownTitle = [&](const QString& name, std::unique_ptr<CRepItem> table) {
        SCOPED_TRACE(name.toStdString());
        auto form = std::make_unique<CRepForm>();
        form->m_Name = name;
        table->m_Shown = &doc;
        table->ApplyDefaultFonts();
        form->m_Items.AddTail(std::move(table));
        doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
        view.ShowDisplay(DisplayMode::CurrentReport);
        const QStringList titles = TableTitles(doc);
        QStringList printed;
        bool known = false;
        for (const PaintedText& painted : PageTexts(1)) {
            printed << painted.text;
            for (const QString& title : titles) known = known || title.trimmed() == painted.text.trimmed();
        }
        EXPECT_TRUE(known) << printed.join(u'|').toStdString();
    };
    for (const BOOL matchHigh : {FALSE, TRUE})
        for (const BOOL handicap : {FALSE, TRUE}) {
            auto summary = std::make_unique<CRepItem_ResultSummary>();
            summary->m_WithMatchHigh = matchHigh;
            summary->m_HandicapPoints = handicap;
            summary->m_ScratchPoints = !handicap;
            drawsAKnownTitle(QStringLiteral("summary, match high %1, handicap %2").arg(matchHigh).arg(handicap),
                             std::move(summary));
        }
    ASSERT_FALSE(doc.m_AwardDefinitions.IsEmpty());
    struct AwardsCase {
        BOOL allAwards;
        BYTE bowlers;
        BOOL currentRoundOnly;
        BOOL allRounds;
        WORD from, to;
    };
    for (const AwardsCase& c : {AwardsCase{TRUE, 3, FALSE, TRUE, 0, 0}, AwardsCase{FALSE, 0, TRUE, FALSE, 0, 0},
                                AwardsCase{FALSE, 1, FALSE, FALSE, 2, 5}}) {
        auto awards = std::make_unique<CRepItem_Awards>();
        awards->m_AllAwards = c.allAwards;
        awards->m_AwardId = doc.m_AwardDefinitions[0]->m_Id;
        awards->m_SexFilter = c.bowlers;
        awards->m_CurrentRoundOnly = c.currentRoundOnly;
        awards->m_AllRounds = c.allRounds;
        awards->m_FromRound = c.from;
        awards->m_ToRound = c.to;
        drawsAKnownTitle(QStringLiteral("awards, all %1, bowlers %2, rounds %3 %4 %5-%6")
                             .arg(c.allAwards)
                             .arg(c.bowlers)
                             .arg(c.currentRoundOnly)
                             .arg(c.allRounds)
                             .arg(c.from)
                             .arg(c.to),
                         std::move(awards));
    }
    // The standings of a season not split, then of one split at a round inside a split and at the round that
    // ends one.
    for (const std::array<BYTE, 3>& starts :
         {std::array<BYTE, 3>{}, std::array<BYTE, 3>{1, 7, 15}, std::array<BYTE, 3>{1, 7, 13}}) {
        doc.m_SplitsEnabled = starts[0] != 0 ? TRUE : FALSE;
        std::copy(starts.begin(), starts.end(), doc.m_SplitStartRounds.begin());
        doc.UpdateSplitSeasonState();
        Evaluate(doc);
        for (const BYTE kind :
             {CRepItem_Standings::kPointsTable, CRepItem_Standings::kPyramid, CRepItem_Standings::kWonLost})
            for (const BYTE basis : {0, 1}) {
                auto standings = std::make_unique<CRepItem_Standings>();
                standings->m_StandingsKind = kind;
                standings->m_Basis = basis;
                drawsAKnownTitle(QStringLiteral("standings of kind %1, basis %2, splits starting %3")
                                     .arg(kind)
                                     .arg(basis)
                                     .arg(QStringLiteral("%1 %2 %3").arg(starts[0]).arg(starts[1]).arg(starts[2])),
                                 std::move(standings));
            }
    }
}

}  // namespace
