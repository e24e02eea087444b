// Every item that keeps the layout its measure worked out for the drawing after it: drawn again after an
// edit, without a measure between, it shows the league (or itself) as edited, never its earlier layout.
// And every item that keeps what its Prepare chose (how many across, its figures' stretch, the way it gives
// way): laid out and drawn again after an edit that asks for another choice, it draws what the same item
// made afresh over the edited league draws. The ctest kept_layouts fails for an item that has no case in the
// table of its kind: a KeptLayout member in kCases, a Prepared member in kPreparedCases.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

#include "DrawnTexts.h"
#include "displays/Displays.h"
#include "evaluation/Awards.h"
#include "evaluation/Evaluate.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CFontData.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/FontSlot.h"
#include "platform/CTime.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Title.h"
#include "reports/KeptLayout.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_FixTeam.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/CRepItem_Venue_Hi_Stats.h"
#include "reports/lists/resultsheet/CRepItem_Result.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

// Both competitions, four teams of two bowling three games: round 1 bowled (1 v 2, 3 v 4), round 2 to come
// (1 v 3, 2 v 4).
void BuildLeague(ShownLeague& shown) {
    shown.m_Printing = TRUE;
    shown.m_HandicapLeague = TRUE;
    shown.m_ScratchLeague = TRUE;
    shown.m_GamesPerMatch = 3;
    shown.m_PlayersPerTeam = 2;
    shown.m_LeagueName = QStringLiteral("Riverside");
    LeagueBuilder b(shown);
    b.Teams(4, 2).Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {2, 4}});
    for (BYTE m : {1, 2}) b.Played(1, m).RosterLineup(1, m);
    b.Scores(1, 1, 0, {{150, 160, 170}, {140, 150, 160}}).Scores(1, 1, 1, {{200, 150, 150}, {100, 100, 100}});
    b.Scores(1, 2, 0, {{150, 150, 150}, {150, 150, 150}}).Scores(1, 2, 1, {{100, 100, 100}, {100, 100, 100}});
    shown.CountFixturesPerRound();
    shown.m_NumRounds = 2;
    shown.m_CurrentRound = 1;
    shown.m_StartLane = 1;
    for (CFixture* f : shown.m_Fixtures) {
        f->m_DateDue = CTime(2025, 4, 3, 19, 30, 0);
        f->m_DatePlayedA = f->m_DateDue;
        f->m_DatePlayedB = f->m_DateDue;
    }
}

void RenameBowler(ShownLeague& shown, WORD number, const char* forename, const char* surname) {
    CPlayer& player = *shown.FindPlayer(number);
    player.m_Forename = QString::fromUtf8(forename);
    player.m_Surname = QString::fromUtf8(surname);
    player.MakeFullName();
}

// One kind of item that keeps a layout: how it is made over the league, an edit made after it was drawn,
// and a text the edit must bring to the page in place of one it takes away.
struct KeptLayoutCase {
    const char* kind;
    std::function<std::unique_ptr<CRepItem>(ShownLeague&)> make;
    std::function<void(ShownLeague&, CRepItem&)> edit;
    QString before;
    QString after;
};

void PrintTo(const KeptLayoutCase& c, std::ostream* os) {
    *os << c.kind;
}

std::unique_ptr<CRepItem> RecapSheet(ShownLeague& shown) {
    auto sheet = std::make_unique<CRepItem_ScoreSheet>(&shown);
    sheet->m_pFixture = shown.FindFixture(2, 1);
    sheet->m_FillInNames = TRUE;
    return sheet;
}

std::unique_ptr<CRepItem> ResultSheet(ShownLeague& shown) {
    auto sheet = std::make_unique<CRepItem_Result>();
    sheet->m_Shown = &shown;
    sheet->m_pFixture = shown.FindFixture(1, 1);
    return sheet;
}

std::unique_ptr<CRepItem> Summary(ShownLeague& shown) {
    auto summary = std::make_unique<CRepItem_ResultSummary>();
    summary->m_Shown = &shown;
    summary->m_Round = 1;
    summary->m_ScratchPoints = TRUE;
    return summary;
}

std::unique_ptr<CRepItem> Fixtures(ShownLeague& shown) {
    auto fixtures = std::make_unique<CRepItem_FixWeek>();
    fixtures->m_Shown = &shown;
    fixtures->m_Round = 2;
    return fixtures;
}

std::unique_ptr<CRepItem> HighGames(ShownLeague& shown) {
    auto table = std::make_unique<CRepItem_HiPlayers>();
    table->m_Shown = &shown;
    table->m_ColUnused = {0, 1, 1, 1};
    table->m_ColStat[0] = CRepItem_HiPlayers::Game;
    table->m_ColBasis[0] = 0;
    table->Prepare();
    return table;
}

std::unique_ptr<CRepItem> CustomStandings(ShownLeague& shown) {
    auto table = std::make_unique<CRepItem_CustomStandings>();
    table->m_Shown = &shown;
    table->m_DefaultsPending = TRUE;
    table->SetDefaultColumns();
    return table;
}

std::unique_ptr<CRepItem> TeamsFixtureLine(ShownLeague& shown) {
    auto line = std::make_unique<CRepItem_FixTeam>();
    line->m_Shown = &shown;
    line->m_pFixture = shown.FindFixture(2, 1);
    line->m_TeamNumber = 1;
    return line;
}

std::unique_ptr<CRepItem> TeamsFixturesTitle(ShownLeague& shown) {
    auto title = std::make_unique<CRepItem_Title>();
    title->m_Shown = &shown;
    title->m_Text = QStringLiteral("Fixtures for 'Team 1'");
    title->m_TeamNumber = 1;
    return title;
}

// The venue's high scores: round 1 bowled there.
std::unique_ptr<CRepItem> VenueHighs(ShownLeague& shown) {
    CVenue* venue = shown.m_Venues.Emplace<CVenue>();
    venue->m_Id = 1;
    venue->m_Texts[0] = QStringLiteral("Lakeside");
    for (CFixture* f : shown.m_Fixtures) f->m_VenueId = 1;
    ComputeVenueHighScores(shown);
    auto block = std::make_unique<CRepItem_Venue_Hi_Stats>();
    block->m_Shown = &shown;
    block->m_pVenue = venue;
    return block;
}

// The round analysis with its totals and one row: the share of men's scratch games from 200 to 300.
std::unique_ptr<CRepItem> Analysis(ShownLeague& shown) {
    auto analysis = std::make_unique<CRepItem_Analysis1>();
    analysis->m_Shown = &shown;
    analysis->m_RowEnabled[0] = 1;
    analysis->m_RowLow[0] = 200;
    analysis->m_RowHigh[0] = 300;
    return analysis;
}

std::unique_ptr<CRepItem> BestList(ShownLeague& shown) {
    auto best = std::make_unique<CRepItem_best>();
    best->m_Shown = &shown;
    best->m_NumberToList = 10;
    best->Prepare();
    return best;
}

const KeptLayoutCase kCases[] = {
    {"recap sheet", RecapSheet, [](ShownLeague& shown, CRepItem&) { RenameBowler(shown, 1, "Llewellyn", "Ap-Rhys"); },
     "Forename1 Surname1", "Llewellyn Ap-Rhys"},
    {"result sheet", ResultSheet, [](ShownLeague& shown, CRepItem&) { RenameBowler(shown, 1, "Llewellyn", "Ap-Rhys"); },
     "Forename1 Surname1", "Llewellyn Ap-Rhys"},
    {"results summary", Summary,
     [](ShownLeague& shown, CRepItem&) { shown.FindTeam(1)->m_Name = QStringLiteral("Kingpins"); }, "Team 1",
     "Kingpins"},
    {"fixture list", Fixtures,
     [](ShownLeague& shown, CRepItem&) { shown.FindTeam(3)->m_Name = QStringLiteral("Kingpins"); }, "Team 3",
     "Kingpins"},
    {"high-score table", HighGames,
     [](ShownLeague&, CRepItem& item) {
         static_cast<CRepItem_HiPlayers&>(item).m_ColStat[0] = CRepItem_HiPlayers::Series;
     },
     "High Game Scr", "High Series Scr"},
    {"custom standings", CustomStandings,
     [](ShownLeague& shown, CRepItem&) {
         for (CFixture* f : shown.m_Fixtures) f->m_DateDue = CTime(2025, 5, 8, 19, 30, 0);
     },
     "03 Apr 25", "08 May 25"},
    {"team fixture line", TeamsFixtureLine,
     [](ShownLeague& shown, CRepItem&) { shown.FindTeam(3)->m_Name = QStringLiteral("Kingpins"); }, "Team 3",
     "Kingpins"},
    {"team fixtures title", TeamsFixturesTitle,
     [](ShownLeague&, CRepItem& item) {
         static_cast<CRepItem_Title&>(item).m_Text = QStringLiteral("Fixtures for 'Kingpins'");
     },
     "Team 1", "Kingpins"},
    {"round analysis", Analysis,
     [](ShownLeague&, CRepItem& item) { static_cast<CRepItem_Analysis1&>(item).m_RowLow[0] = 150; }, "200 - 300",
     "150 - 300"},
    {"best list", BestList, [](ShownLeague&, CRepItem& item) { static_cast<CRepItem_best&>(item).m_NumberToList = 5; },
     "Best 10", "Best 5"},
    {"venue high scores", VenueHighs,
     [](ShownLeague& shown, CRepItem&) { RenameBowler(shown, 1, "Llewellyn", "Ap-Rhys"); }, "Forename1 Surname1",
     "Llewellyn Ap-Rhys"},
};

class KeptLayoutTest : public HeadlessUiTest, public ::testing::WithParamInterface<KeptLayoutCase> {};

bool AnyContains(const QStringList& texts, const QString& part) {
    for (const QString& text : texts)
        if (text.contains(part)) return true;
    return false;
}

TEST_P(KeptLayoutTest, DrawnAgainAfterAnEditItShowsTheEdit) {
    const KeptLayoutCase& c = GetParam();
    ShownLeague shown;
    BuildLeague(shown);
    std::unique_ptr<CRepItem> item = c.make(shown);
    item->m_X = 720;
    item->m_Y = -720;
    RecordingDc dc(true);
    item->GetHeight(dc);
    item->Draw(dc, PrintInfo{});
    ASSERT_TRUE(AnyContains(dc.Texts(), c.before)) << c.kind << ": " << dc.Texts().join(" | ").toStdString();

    c.edit(shown, *item);
    dc.Clear();
    item->Draw(dc, PrintInfo{});
    EXPECT_TRUE(AnyContains(dc.Texts(), c.after)) << c.kind << ": " << dc.Texts().join(" | ").toStdString();
    EXPECT_FALSE(AnyContains(dc.Texts(), c.before)) << c.kind << ": " << dc.Texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryItemKeepingALayout, KeptLayoutTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeptLayoutCase>& info) {
                             QString name = QString::fromUtf8(info.param.kind);
                             name.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char('-'), QString());
                             return name.toStdString();
                         });

// The rule itself: what a measure keeps, one drawing takes; a drawing with nothing kept works it out.
TEST(KeptLayout, AMeasureKeepsOneDrawingsLayoutAndACopyKeepsNone) {
    KeptLayout<int> kept;
    int laidOut = 0;
    auto layOut = [&] { return ++laidOut * 100; };
    EXPECT_EQ(kept.Keep(7), 7);
    const KeptLayout<int> copy(kept);
    EXPECT_EQ(kept.Take(layOut), 7);
    EXPECT_EQ(laidOut, 0);
    EXPECT_EQ(kept.Take(layOut), 100);
    KeptLayout<int> copied = copy;
    EXPECT_EQ(copied.Take(layOut), 200);
}

}  // namespace

namespace {

// One kind of item that keeps what its Prepare chose: how it is made in a report over the league.
struct PreparedChoiceCase {
    const char* kind;
    std::function<std::unique_ptr<CRepItem>(ShownLeague&)> make;
};

void PrintTo(const PreparedChoiceCase& c, std::ostream* os) {
    *os << c.kind;
}

// Names long enough that no table of them keeps the way it takes for short ones: each bowler and team
// named at length, each name told apart from the others only in its middle, so that the form that tells it
// apart keeps the whole of its end.
void LengthenNames(ShownLeague& shown) {
    for (CPlayer* player : shown.m_Players) {
        player->m_Forename = QStringLiteral("Maximilianus-Bartholomew");
        player->m_Surname = QStringLiteral("Featherstonehaugh %1 Cholmondeley-Wolstenholme").arg(player->m_Number);
        player->MakeFullName();
    }
    for (CTeam* team : shown.m_Teams)
        team->m_Name = QStringLiteral("Thursday Night %1 Strike Force of the Harbourside Lanes").arg(team->m_Number);
}

// The league with an award of each bowler's first game, for the awards table.
void AddAwards(ShownLeague& shown) {
    auto* category = shown.m_AwardDefinitions.Emplace<CAwards>();
    category->m_Id = 1;
    category->m_Description = QStringLiteral("High Game");
    category->m_RuleType = AwardRule::AbsoluteRange;
    for (CPlayer* player : shown.m_Players) {
        auto award = std::make_unique<CAwardData>();
        award->m_AwardId = 1;
        award->m_PlayerNumber = player->m_Number;
        award->m_Round = 1;
        award->m_MatchNumber = 1;
        award->m_Score = 200;
        award->m_Game = 1;
        award->m_Average = 150;
        award->m_RuleType = AwardRule::AbsoluteRange;
        InsertAwardData(shown, std::move(award));
    }
}

// The tables' names at a large font, where the league's own names hold the way a table is set and the long
// names do not: at the default fonts each table takes the same way for both, so a choice kept from before
// the edit would draw what a fresh one draws. The standings give way only at the larger.
constexpr int kLargePoints = 16;
constexpr int kLargerPoints = 24;

// A font as the font chooser stores a size.
void SetPoints(CFontData& font, int points) {
    constexpr int kTwipsPerPoint = 20;
    font.m_Height = static_cast<std::int16_t>(-points * kTwipsPerPoint);
    font.m_PointSize = static_cast<BYTE>(points);
}

// The league's general detail font, which the legacy tables draw in, at `points`.
void SetGeneralDetailPoints(ShownLeague& shown, int points) {
    auto& slot = shown.m_pFontSlots[FontSlot::GeneralDetail];
    if (!slot) slot = std::make_unique<CFontData>();
    SetPoints(*slot, points);
}

std::unique_ptr<CRepItem> Standings(ShownLeague& shown) {
    SetGeneralDetailPoints(shown, kLargerPoints);
    return std::make_unique<CRepItem_Standings>();
}

std::unique_ptr<CRepItem> RankedBowlers(ShownLeague& shown) {
    SetGeneralDetailPoints(shown, kLargePoints);
    auto table = std::make_unique<CRepItem_PlayerStats>();
    table->m_TwoColumns = TRUE;
    return table;
}

std::unique_ptr<CRepItem> CustomPlayerStats(ShownLeague& shown) {
    auto table = std::make_unique<CRepItem_CustomPlayerStats>();
    table->m_Shown = &shown;
    table->m_ListByTeam = 1;
    table->m_ColumnsAcross = 1;
    table->m_DefaultsPending = TRUE;
    table->SetDefaultColumns();
    SetPoints(table->m_DetailFont, kLargePoints);
    return table;
}

std::unique_ptr<CRepItem> AwardsTable(ShownLeague& shown) {
    AddAwards(shown);
    auto table = std::make_unique<CRepItem_Awards>();
    table->m_IndividualStyle = FALSE;
    table->m_ColumnAwardId = {1, 1, 1, 1};
    table->m_ColumnSex = {3, 3, 3, 3};
    SetPoints(table->m_DetailFont, kLargePoints);
    return table;
}

// Two across as set, its names large: the league's own names hold two across, long ones take the list to
// one across, or to a name a line.
std::unique_ptr<CRepItem> BestListTwoAcross(ShownLeague& shown) {
    auto best = std::make_unique<CRepItem_best>();
    best->m_Shown = &shown;
    best->m_NumberToList = 8;
    best->m_TwoColumns = 1;
    SetPoints(best->m_DetailFont, kLargePoints);
    return best;
}

// Every column shown, its names large: long names print the columns in blocks of fewer across.
std::unique_ptr<CRepItem> HighScoresFourAcross(ShownLeague& shown) {
    auto table = std::make_unique<CRepItem_HiPlayers>();
    table->m_Shown = &shown;
    table->m_ColUnused = {0, 0, 0, 0};
    table->m_ColStat = {CRepItem_HiPlayers::Game, CRepItem_HiPlayers::Series, CRepItem_HiPlayers::Game,
                        CRepItem_HiPlayers::Series};
    table->m_ColBasis = {0, 0, 1, 1};
    SetPoints(table->m_DetailFont, kLargePoints);
    return table;
}

// The custom standings, their names large: long team names condense the figures or take a second line.
std::unique_ptr<CRepItem> CustomStandingsLarge(ShownLeague& shown) {
    std::unique_ptr<CRepItem> table = CustomStandings(shown);
    SetPoints(static_cast<CRepItem_CustomStandings&>(*table).m_DetailFont, kLargerPoints);
    return table;
}

const PreparedChoiceCase kPreparedCases[] = {
    {"standings", Standings},
    {"ranked bowlers", RankedBowlers},
    {"custom player stats", CustomPlayerStats},
    {"awards table", AwardsTable},
    {"best list", BestListTwoAcross},
    {"high-score table", HighScoresFourAcross},
    {"custom standings", CustomStandingsLarge},
};

class PreparedChoiceTest : public HeadlessUiTest, public ::testing::WithParamInterface<PreparedChoiceCase> {
protected:
    // The league with the item as its current report's one item.
    static void ShowItem(ShownLeague& shown, const PreparedChoiceCase& c) {
        BuildLeague(shown);
        Evaluate(shown);
        auto form = std::make_unique<CRepForm>();
        form->m_Items.AddTail(c.make(shown));
        shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
        shown.m_DisplayMode = DisplayMode::CurrentReport;
    }
    // Every page of the report laid out and drawn, as a repaint or a print does.
    static QStringList Drawn(ShownLeague& shown) {
        RecordingDc dc(true);
        const int pages = LayoutReport(shown, dc);
        dc.Clear();
        for (int page = 1; page <= pages; ++page) DrawReportPage(shown, dc, PrintInfo{page, pages});
        return dc.Texts();
    }
};

TEST_P(PreparedChoiceTest, LaidOutAgainAfterAnEditItDrawsWhatAFreshItemDraws) {
    const PreparedChoiceCase& c = GetParam();
    ShownLeague shown;
    ShowItem(shown, c);
    const QStringList before = Drawn(shown);
    LengthenNames(shown);
    const QStringList again = Drawn(shown);

    ShownLeague fresh;
    ShowItem(fresh, c);
    LengthenNames(fresh);
    EXPECT_EQ(again, Drawn(fresh)) << c.kind;
    EXPECT_NE(again, before) << c.kind << ": the edit did not show";
}

INSTANTIATE_TEST_SUITE_P(EveryItemKeepingAPreparedChoice, PreparedChoiceTest, ::testing::ValuesIn(kPreparedCases),
                         [](const ::testing::TestParamInfo<PreparedChoiceCase>& info) {
                             QString name = QString::fromUtf8(info.param.kind);
                             name.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char('-'), QString());
                             return name.toStdString();
                         });

}  // namespace
