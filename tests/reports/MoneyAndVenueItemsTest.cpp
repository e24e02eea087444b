#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <tuple>
#include <variant>

#include "DrawnTexts.h"
#include "displays/Displays.h"
#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CFixture.h"
#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/FixtureSlotFlags.h"
#include "league/FontSlot.h"
#include "league/PlayerStatus.h"
#include "league/VenueHighList.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/RepItemKind.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/CRepItem_AccItem.h"
#include "reports/lists/CRepItem_AccTot.h"
#include "reports/lists/CRepItem_Treas1.h"
#include "reports/lists/CRepItem_Treas2.h"
#include "reports/lists/CRepItem_Treas3.h"
#include "reports/lists/CRepItem_Venue.h"
#include "reports/lists/CRepItem_Venue_Hi_Stats.h"
#include "reports/lists/CRepItem_Venue_Stats.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"
#include "support/GeneralFonts.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/Overprints.h"
#include "support/RenderedPage.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);

// Every text drawn, its blanks run together, with " red" after a red one.
QStringList Drawn(const RecordingDc& dc) {
    QStringList out;
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation != DcOperation::TextOut && call.operation != DcOperation::TextOutClipped) continue;
        if (call.text.trimmed().isEmpty()) continue;
        out << call.text.simplified() + (call.state.textColour == kRed ? QStringLiteral(" red") : QString());
    }
    return out;
}

// Lays the display out as the view does and draws its items, leaving out the page headings.
template <typename Layout>
QStringList DrawDisplay(ShownLeague& shown, RecordingDc& dc, Layout layout, ObjectList<CRepItem>& items) {
    layout(shown, dc);
    dc.Clear();
    for (CRepItem* item : items)
        if (item->m_Kind != static_cast<BYTE>(RepItemKind::PageHeading)) item->Draw(dc, PrintInfo{});
    return Drawn(dc);
}

// Draws each page of a laid-out display's items (the page headings left out) and checks it: each item's texts,
// `textHeight` tall, stand inside the height it counts, and nothing on the page overprints or passes the margins.
// `seen` is shown every text an item draws.
void CheckEveryPageOfItems(ObjectList<CRepItem>& items, int pages, int textHeight,
                           const std::function<void(const DrawnText&)>& seen = {}) {
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        RecordingDc drawn(true);
        for (CRepItem* item : items) {
            if (item->m_Page != page || item->m_Kind == static_cast<BYTE>(RepItemKind::PageHeading)) continue;
            RecordingDc own(true);
            const int height = item->GetHeight(own);
            own.Clear();
            item->Draw(own, PrintInfo{});
            for (const DrawnText& text : DrawnTexts(own)) {
                EXPECT_GE(text.at.y() - textHeight, item->m_Y + height) << text.text.toStdString();
                if (seen) seen(text);
            }
            item->Draw(drawn, PrintInfo{});
        }
        EXPECT_EQ(InkOverprints(drawn, RecordedWidth(QStringLiteral(" "), textHeight) * 3 / 4), QStringList{});
        EXPECT_EQ(PastTheMargins(drawn), QStringList{});
    }
}

// ---- The accounts statement ----

class AccountsStatement : public HeadlessUiTest {
protected:
    AccountsStatement() {
        shown.m_Zoom = FALSE;
        AddType(shown.m_IncomeItemTypes, 0, "Subs", TRUE);
        AddType(shown.m_IncomeItemTypes, 1, "Sponsorship", TRUE);
        AddType(shown.m_ExpenseItemTypes, 0, "Lane fees", FALSE);
        AddType(shown.m_ExpenseItemTypes, 1, "Trophies", FALSE);
        Post(1, TRUE, 0, 4000);
        Post(1, TRUE, 1, 10000);
        Post(1, FALSE, 0, 5550);
        Post(2, TRUE, 0, 3750);
        Post(2, FALSE, 0, 5550);
        Post(3, FALSE, 1, 12025);
    }
    static void AddType(ObjectList<CAccountItemType>& list, WORD id, const char* description, BOOL income) {
        auto* type = list.Emplace<CAccountItemType>();
        type->m_Id = id;
        type->m_Income = income;
        type->m_Description = QString::fromLatin1(description);
    }
    void Post(WORD round, BOOL income, WORD type, int amount) {
        auto* posting = shown.m_AccountPostings.Emplace<CAccountItem>(type, income);
        posting->m_Round = round;
        posting->m_Amount = amount;
    }

    ShownLeague shown;
    RecordingDc dc{true};
};

TEST_F(AccountsStatement, DrawsRoundsBalancesAndTypeTotalsInTheirColours) {
    BuildAccountsStatement(shown);
    const QStringList texts = DrawDisplay(shown, dc, &LayoutAccounts, shown.DisplayItems(DisplayMode::Accounts));
    const QStringList expected = {
        "Item",
        "Comment",
        "Income",
        "Expenses",
        "000 : Subs",
        "40.00",
        "001 : Sponsorship",
        "100.00",
        "000 : Lane fees",
        "55.50 red",
        "Sub Total",
        "140.00",
        "55.50 red",
        "Week 1",
        "Balance 84.50",
        "Balance B/F 0.00",
        "Balance C/F 84.50",
        "Item",
        "Comment",
        "Income",
        "Expenses",
        "000 : Subs",
        "37.50",
        "000 : Lane fees",
        "55.50 red",
        "Sub Total",
        "37.50",
        "55.50 red",
        "Week 2",
        "Balance -18.00 red",
        "Balance B/F 84.50",
        "Balance C/F 66.50",
        "Item",
        "Comment",
        "Income",
        "Expenses",
        "001 : Trophies",
        "120.25 red",
        "Sub Total",
        "0.00",
        "120.25 red",
        "Week 3",
        "Balance -120.25 red",
        "Balance B/F 66.50",
        "Balance C/F -53.75 red",
        "Total Items to Date",
        "Expenses",
        "Income",
        "000 : Subs",
        "77.50",
        "001 : Sponsorship",
        "100.00",
        "000 : Lane fees",
        "111.00 red",
        "001 : Trophies",
        "120.25 red",
        "Sub Total",
        "177.50",
        "231.25 red",
        "Balance -53.75 red",
    };
    EXPECT_EQ(texts, expected);
}

TEST_F(AccountsStatement, UnknownTypesRoundZeroAndWideSumsAreShownSoundly) {
    shown.m_AccountPostings.RemoveAll();
    Post(0, TRUE, 0, 100);           // an old file's posting without a round
    Post(1, TRUE, 150, 2000000000);  // a type id past any table, and sums past one amount
    Post(1, TRUE, 150, 2000000000);
    BuildAccountsStatement(shown);
    std::vector<const CRepItem_AccTot*> totals;
    for (const CRepItem* item : shown.DisplayItems(DisplayMode::Accounts))
        if (const auto* total = dynamic_cast<const CRepItem_AccTot*>(item)) totals.push_back(total);
    ASSERT_EQ(totals.size(), 3u);  // round 0 closed on its own, round 1, the season
    EXPECT_EQ(totals[0]->m_Round, 0);
    EXPECT_EQ(totals[0]->m_IncomeTotal, 100);
    EXPECT_EQ(totals[1]->m_BroughtForward, 100);
    EXPECT_EQ(totals[1]->m_IncomeTotal, 4000000000LL);
    EXPECT_EQ(totals[2]->m_IncomeTotal, 4000000100LL);
    const QStringList texts = DrawDisplay(shown, dc, &LayoutAccounts, shown.DisplayItems(DisplayMode::Accounts));
    EXPECT_TRUE(texts.contains("150 : Unknown Item"));
    EXPECT_TRUE(texts.contains("40000000.00"));
}

// The statement in the general fonts at the largest size the font chooser offers, with a comment and amounts
// of five figures: the comments and descriptions give way to the amounts, the income column stands a blank
// clear of the expenses, "Sub Total" a blank clear of its total, and the balances, which the row cannot hold
// at their places, stand one after another over the lines they need. Nothing runs into anything or passes the
// margins, and each row's texts stand inside the height it counts.
TEST_F(AccountsStatement, AtTheLargestGeneralFontsNothingRunsTogether) {
    constexpr int kPoints = 24;
    SetGeneralFontsTo(shown, kPoints);
    shown.m_AccountPostings[0]->m_Comment = QStringLiteral("Sponsorship from Eastbridge Lanes for the season");
    Post(3, TRUE, 1, 1234567);
    Post(3, FALSE, 0, 2250075);
    BuildAccountsStatement(shown);
    const int pages = LayoutAccounts(shown, dc);
    bool carriedOnALineOfItsOwn = false;
    CheckEveryPageOfItems(shown.DisplayItems(DisplayMode::Accounts), pages, 20 * kPoints, [&](const DrawnText& text) {
        carriedOnALineOfItsOwn =
            carriedOnALineOfItsOwn || (text.text.startsWith(QStringLiteral("Balance C/F")) && text.at.x() == 720);
    });
    EXPECT_TRUE(carriedOnALineOfItsOwn);
}

TEST_F(AccountsStatement, PageOneRendersToAPng) {
    BuildAccountsStatement(shown);
    const int pages = RenderPageToPng("accounts-statement-page1.png", [&](ReportDc& page) {
        const int count = LayoutAccounts(shown, page);
        PrintInfo info;
        info.m_CurPage = 1;
        DrawAccountsPage(shown, page, info);
        return count;
    });
    EXPECT_EQ(pages, 1);
}

// ---- The treasurer's sheet ----

// Round 4 of three teams of four and a BYE: payment items of 2.50 (every round), 3.00 (from round 3)
// and nothing. Team 1 owes 10.00 and its player 2 owes 2.50; team 2 has a robot, lost a member and is
// in credit; team 3 folded after round 3.
class TreasurerSheet : public HeadlessUiTest {
protected:
    TreasurerSheet() {
        shown.m_Zoom = FALSE;
        LeagueBuilder(shown).Teams(3, 4).ByeTeam().Round(4, {{1, 2}, {3, 4}});
        Pay("Subs", 250, 0);
        Pay("Prize fund", 300, 3);
        Pay("Raffle", 0, 0);
        shown.m_Teams[0]->m_Arrears = 1000;
        shown.m_Players[1]->m_Arrears = 250;
        CTeam* second = shown.m_Teams[1];
        second->m_Members.removeAll(8);
        shown.m_Players[6]->m_RobotNumber = 1;
        second->m_Arrears = -1250;
        shown.m_Teams[2]->m_Folded = TRUE;
        shown.m_Teams[2]->m_ScoreToRound = 3;
        shown.m_Teams[0]->m_Name = QStringLiteral("Alpha");
        shown.m_Teams[1]->m_Name = QStringLiteral("Beta");
    }
    void Pay(const char* description, int amount, BYTE from) {
        auto* item = shown.m_WeeklyPayments.Emplace<CPaymentItem>();
        item->m_Description = QString::fromLatin1(description);
        item->m_Amount = amount;
        item->m_StartRound = from;
        item->m_Flags = CPaymentItem::kEnabled;
    }
    void Build(BOOL listPlayers) {
        shown.DisplayItems(DisplayMode::Treasurer).RemoveAll();
        shown.DisplayItems(DisplayMode::Treasurer).Emplace<CRepItem_Treas1>(4);
        for (CFixture* fixture : shown.m_Fixtures)
            shown.DisplayItems(DisplayMode::Treasurer).Emplace<CRepItem_Treas2>(4, fixture, listPlayers);
        shown.DisplayItems(DisplayMode::Treasurer).Emplace<CRepItem_Treas3>(4);
    }

    ShownLeague shown;
    RecordingDc dc{true};
};

TEST_F(TreasurerSheet, ShowsWhatEachBowlerAndTeamOwesAndWhatIsToBeCollected) {
    Build(FALSE);
    const QStringList texts = DrawDisplay(shown, dc, &LayoutTreasurer, shown.DisplayItems(DisplayMode::Treasurer));
    EXPECT_EQ(texts, QStringList({
                         "Individual Payment 5.50 [Subs (2.50) + Prize fund (3.00)]",
                         "Alpha",
                         "34.50 (22.00 + 12.50)",
                         "Beta",
                         "-1.50 (11.00 + -12.50)",
                         // the folded team's half of its match stays blank, and so does a BYE team's: it has
                         // nobody to pay and nothing to show
                         "Subs",
                         "15.00 Due. Collected_________ ______________",
                         "Prize fund",
                         "18.00 Due. Collected_________ ______________",
                     }));
    EXPECT_EQ(static_cast<CRepItem_Treas1*>(shown.DisplayItems(DisplayMode::Treasurer)[1])->Text(),
              "Individual Payment 5.50  [Subs (2.50) + Prize fund (3.00)]");
    // Before the fold the team is on the sheet and pays.
    CRepItem_Treas3 round3(3);
    round3.m_Shown = &shown;
    EXPECT_EQ(round3.CountPayingPlayers(), 4 + 2 + 4);
}

TEST_F(TreasurerSheet, ListsMembersWithTheirArrearsAndRecordsWhereNamesStand) {
    shown.m_Players[2]->m_Status |= PlayerStatus::Resigned;
    Build(TRUE);
    const QStringList texts = DrawDisplay(shown, dc, &LayoutTreasurer, shown.DisplayItems(DisplayMode::Treasurer));
    const QStringList alpha = texts.mid(1, 5);
    EXPECT_EQ(alpha, QStringList({"Alpha", "34.50 (22.00 + 12.50)", "Forename1 Surname1", "Forename2 Surname2 (2.50)",
                                  "Forename4 Surname4"}));
    EXPECT_EQ(shown.m_Teams[0]->m_Rects.size(), 1);
    EXPECT_EQ(shown.m_Players[1]->m_Rects.size(), 1);
    EXPECT_TRUE(shown.m_Players[2]->m_Rects.isEmpty());
    EXPECT_TRUE(shown.m_Players[6]->m_Rects.isEmpty());  // the robot

    // The rule under each side stands below the longer member list: three of Alpha's.
    auto* match = static_cast<CRepItem_Treas2*>(shown.DisplayItems(DisplayMode::Treasurer)[2]);
    std::vector<int> rules;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::LineTo) rules.push_back(call.points[1].y());
    ASSERT_GE(rules.size(), 2u);
    EXPECT_EQ(rules[0], rules[1]);
    EXPECT_EQ(rules[0], match->m_Y - 240 - 3 * 240 - 72);
    EXPECT_GE(match->m_Y + match->GetHeight(dc), rules[0] - 240);
}

TEST_F(TreasurerSheet, LaidOutTwiceGivesIdenticalHeadings) {
    for (int round = 5; round < 40; ++round) LeagueBuilder(shown).Round(4, {{1, 2}});
    Build(TRUE);
    const int pages = LayoutTreasurer(shown, dc);
    ASSERT_GT(pages, 1);
    std::vector<std::tuple<int, int, int>> first;
    for (const CRepItem* item : shown.DisplayItems(DisplayMode::Treasurer))
        first.emplace_back(item->m_Kind, item->m_Page, item->m_Y);
    EXPECT_EQ(LayoutTreasurer(shown, dc), pages);
    std::vector<std::tuple<int, int, int>> second;
    for (const CRepItem* item : shown.DisplayItems(DisplayMode::Treasurer))
        second.emplace_back(item->m_Kind, item->m_Page, item->m_Y);
    EXPECT_EQ(second, first);
}

TEST_F(TreasurerSheet, WithoutPaymentsDueTheBracketsAreEmptyAndOneBlankLineIsKept) {
    shown.m_WeeklyPayments.RemoveAll();
    CRepItem_Treas1 first(4);
    first.m_Shown = &shown;
    EXPECT_EQ(first.Text(), "Individual Payment 0.00  []");
    CRepItem_Treas3 last(4);
    last.m_Shown = &shown;
    EXPECT_EQ(last.GetHeight(dc), -240);
    // A side whose team number names no team draws nothing.
    shown.m_Fixtures[0]->m_TeamB = 99;
    CRepItem_Treas2 match(4, shown.m_Fixtures[0], FALSE);
    match.m_Shown = &shown;
    EXPECT_EQ(match.ShownTeam(1), nullptr);
    EXPECT_NE(match.ShownTeam(0), nullptr);
}

// The sheet in the general fonts at large sizes, with a long payment item: each line gives way (the first line
// over the lines it takes, a match's amounts and sides below one another, an item's due below its description)
// so that nothing runs past the margins or into its neighbour, and each item's texts stand inside the height it
// counts.
TEST_F(TreasurerSheet, AtLargeGeneralFontsEveryLineKeepsWithinTheMarginsAndItsHeight) {
    shown.m_WeeklyPayments[0]->m_Description = QStringLiteral("Subscriptions for the winter season");
    for (const int points : {24, 48, 72}) {
        SCOPED_TRACE(points);
        SetGeneralFontsTo(shown, points);
        Build(TRUE);
        const int pages = LayoutTreasurer(shown, dc);
        CheckEveryPageOfItems(shown.DisplayItems(DisplayMode::Treasurer), pages, 20 * points);
    }
}

TEST_F(TreasurerSheet, PageOneRendersToAPng) {
    Build(TRUE);
    const int pages = RenderPageToPng("treasurer-page1.png", [&](ReportDc& page) {
        const int count = LayoutTreasurer(shown, page);
        PrintInfo info;
        info.m_CurPage = 1;
        DrawTreasurerPage(shown, page, info);
        return count;
    });
    EXPECT_EQ(pages, 1);
}

// ---- Venues ----

// Two teams of two, three games; matches at venue 1 unless said otherwise.
class VenueReports : public HeadlessUiTest {
protected:
    VenueReports() {
        shown.m_Zoom = FALSE;
        shown.m_GamesPerMatch = 3;
        LeagueBuilder(shown).Teams(2, 2);
        venue = shown.m_Venues.Emplace<CVenue>();
        venue->m_Id = 1;
        venue->m_Texts[0] = QStringLiteral("Riverside");
    }
    // A played match with the side scores given, one list of games per position.
    CFixture* Match(BYTE round, BYTE venueId, std::initializer_list<std::initializer_list<int>> a,
                    std::initializer_list<std::initializer_list<int>> b) {
        LeagueBuilder(shown).Fixture(round, 1, 2).RosterLineup(round, 1).Scores(round, 1, 0, a).Scores(round, 1, 1, b);
        LeagueBuilder(shown).Played(round, 1);
        CFixture* match = shown.FindFixture(round, 1);
        match->m_VenueId = venueId;
        return match;
    }

    ShownLeague shown;
    CVenue* venue = nullptr;
    RecordingDc dc{true};
};

TEST_F(VenueReports, HighScoreTablesKeepTheOrderOfEntryAndRefuseTheTenthsEqual) {
    // Twelve matches: ten individual games of 150 fill the table before a later 150 comes.
    for (BYTE round = 1; round <= 5; ++round) Match(round, 1, {{150, 0, 0}, {0, 0, 0}}, {{150, 0, 0}, {0, 0, 0}});
    CFixture* late = Match(6, 1, {{150, 0, 0}, {0, 0, 0}}, {{151, 0, 0}, {0, 0, 0}});
    CFixture* elsewhere = Match(7, 2, {{300, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}});
    (void)elsewhere;
    ComputeVenueHighScores(shown);
    const auto& games = venue->m_HighScore[VenueHighList::PlayerScratchGame];
    EXPECT_EQ(games[0], 151);
    EXPECT_EQ(std::get<CPlayer*>(venue->m_HighWho[VenueHighList::PlayerScratchGame][0]), shown.m_Players[2]);
    EXPECT_EQ(venue->m_HighFixture[VenueHighList::PlayerScratchGame][0], late);
    for (std::size_t k = 1; k < 10; ++k) EXPECT_EQ(games[k], 150) << k;
    // Round 1's side A came first among the equals; round 6's side A did not get in.
    EXPECT_EQ(venue->m_HighFixture[VenueHighList::PlayerScratchGame][1], shown.FindFixture(1, 1));
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_NE(venue->m_HighFixture[VenueHighList::PlayerScratchGame][k] == late && k > 0, true);
    EXPECT_EQ(venue->m_MatchesPlayed, 6);
    EXPECT_EQ(venue->m_HighScore[VenueHighList::TeamScratchSeries][0], 151);
    // Without a handicap competition the handicap tables stay empty.
    EXPECT_EQ(venue->m_HighScore[VenueHighList::PlayerHandicapGame][0], 0);

    // A match where only side B has bowled adds its scores but is no match played.
    CFixture* half = Match(8, 1, {{0, 0, 0}, {0, 0, 0}}, {{200, 0, 0}, {0, 0, 0}});
    half->m_PlayedA = 0;
    ComputeVenueHighScores(shown);
    EXPECT_EQ(venue->m_MatchesPlayed, 6);
    EXPECT_EQ(venue->m_HighScore[VenueHighList::PlayerScratchGame][0], 200);
}

// A bowler's series at the venue is his part of the side's pinfall, and a side's game his team's counted
// game, whatever the blind pinfall settings: blind games count in the series only when the league
// includes blind pinfall; a defaulted game only when it also leaves defaulted games in.
TEST_F(VenueReports, SeriesAndTeamGamesCountAsTheSidesPinfallAndGameTotals) {
    struct Case {
        const char* what;
        bool blindSecondGame;
        bool defaultedThirdGame;
        BOOL includeBlind;
        BOOL defaultedLeftOut;
        int series;                  // the first bowler of side A
        std::vector<int> teamGames;  // side A's games, highest first
    };
    const std::vector<Case> cases{
        {"every game bowled", false, false, FALSE, FALSE, 480, {270, 260, 250}},
        {"a blind game, blind pinfall left out", true, false, FALSE, FALSE, 320, {270, 250, 100}},
        {"a blind game, blind pinfall included", true, false, TRUE, FALSE, 480, {270, 250, 100}},
        {"defaulted too, blind pinfall left out", true, true, FALSE, FALSE, 150, {250, 100}},
        {"defaulted too, every cell in the pinfall", true, true, TRUE, FALSE, 480, {250, 100}},
        {"defaulted too, defaulted games left out", true, true, TRUE, TRUE, 310, {250, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.m_Fixtures.RemoveAll();
        CFixture* match = Match(1, 1, {{150, 160, 170}, {100, 100, 100}}, {{0, 0, 0}, {0, 0, 0}});
        if (c.blindSecondGame)
            match->SlotFlags(CFixture::kSideA, 0) |= FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 1);
        if (c.defaultedThirdGame) match->m_DefaultedA = DefaultedGames::Game3;
        shown.m_IncludeBlindPinfall = c.includeBlind;
        shown.m_OptionFlag2Bit0 = c.defaultedLeftOut;
        ComputeVenueHighScores(shown);

        const CPlayer* bowler = match->m_pPlayer[CFixture::kSideA][0][0];
        int series = -1;
        for (std::size_t k = 0; k < CVenue::kHighEntries; ++k) {
            const auto* who = std::get_if<CPlayer*>(&venue->m_HighWho[VenueHighList::PlayerScratchSeries][k]);
            if (who && *who == bowler) series = venue->m_HighScore[VenueHighList::PlayerScratchSeries][k];
        }
        EXPECT_EQ(series, c.series);
        std::vector<int> teamGames;
        for (std::size_t k = 0; k < CVenue::kHighEntries; ++k) {
            const auto* who = std::get_if<CTeam*>(&venue->m_HighWho[VenueHighList::TeamScratchGame][k]);
            const WORD score = venue->m_HighScore[VenueHighList::TeamScratchGame][k];
            if (who && *who == match->m_pTeamA && score != 0) teamGames.push_back(score);
        }
        EXPECT_EQ(teamGames, c.teamGames);
    }
}

TEST_F(VenueReports, StatisticsCountTheVenueAgainstTheLeague) {
    Match(1, 1, {{150, 160, 170}, {100, 0, 0}}, {{200, 210, 220}, {0, 0, 0}});
    Match(2, 9, {{120, 130, 140}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}});  // a venue id naming no venue
    CRepItem_Venue_Stats stats(venue);
    stats.m_Shown = &shown;
    stats.CollectStatistics();
    EXPECT_EQ(stats.m_VenueMatches, 1);
    EXPECT_EQ(stats.m_VenueGames, 7);
    EXPECT_EQ(stats.m_LeagueGames, 10);
    EXPECT_EQ(stats.m_VenuePins, 150 + 160 + 170 + 100 + 200 + 210 + 220);
    EXPECT_EQ(stats.m_VenueBands[1], 1);   // 100
    EXPECT_EQ(stats.m_LeagueBands[1], 2);  // 100, 120
    EXPECT_EQ(stats.m_VenueBands[5], 3);   // 200, 210, 220
    stats.m_Y = -720;
    EXPECT_EQ(stats.GetHeight(dc), -9650);
    stats.Draw(dc, PrintInfo{});
    const QStringList texts = Drawn(dc);
    EXPECT_EQ(texts.mid(0, 3), QStringList({"Riverside", "1 matches played.", "Average Game"}));
    EXPECT_TRUE(texts.contains("Percentage of games 250 - 300"));
    // Nothing drawn passes the block's height.
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation != DcOperation::TextOut) continue;
        EXPECT_GT(call.points[0].y(), -720 - 9650) << call.text.toStdString();
    }

    CRepItem_Venue_Stats none(shown.m_Venues.Emplace<CVenue>());
    none.m_Shown = &shown;
    none.CollectStatistics();
    EXPECT_EQ(none.GetHeight(dc), -1100);
}

TEST_F(VenueReports, TheVenueLabelShowsTheDifferenceAndEqualAveragesAreGreen) {
    EXPECT_EQ(CRepItem_Venue_Stats::VenueLabel(173.25, 170.0), "Venue (+ 3.25)");
    EXPECT_EQ(CRepItem_Venue_Stats::VenueLabel(167.9, 170.0), "Venue (-2.10)");
    EXPECT_EQ(CRepItem_Venue_Stats::VenueLabel(170.0, 170.0), "Venue ( 0.00)");
    Match(1, 1, {{150, 160, 170}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}});
    CRepItem_Venue_Stats stats(venue);
    stats.m_Shown = &shown;
    stats.CollectStatistics();
    stats.Draw(dc, PrintInfo{});
    std::vector<COLORREF> bars;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::Rectangle) bars.push_back(call.state.brush.colour);
    ASSERT_GE(bars.size(), 2u);
    EXPECT_EQ(bars[0], kBlack);
    EXPECT_EQ(bars[1], kGreen);
}

TEST_F(VenueReports, HighScoreBlocksListFullTablesAndMeasureWhatTheyDraw) {
    CRepItem_Venue_Hi_Stats block;
    block.m_Shown = &shown;
    block.m_pVenue = venue;
    block.m_Y = -720;
    ComputeVenueHighScores(shown);
    const int empty = block.GetHeight(dc);
    block.Draw(dc, PrintInfo{});
    EXPECT_EQ(Drawn(dc), QStringList({"Riverside", "No Matches Played."}));

    Match(1, 1, {{150, 160, 170}, {100, 0, 0}}, {{200, 210, 220}, {0, 0, 0}});
    ComputeVenueHighScores(shown);
    dc.Clear();
    EXPECT_EQ(block.GetHeight(dc) < empty, true);
    EXPECT_EQ(block.m_Rows, 10);  // the league's count 0 lists full tables
    block.Draw(dc, PrintInfo{});
    const QStringList texts = Drawn(dc);
    EXPECT_EQ(texts.mid(0, 3), QStringList({"Riverside", "Hi Team Game Scatch", "Hi Team Series Scatch"}));
    EXPECT_FALSE(texts.contains("Hi Game Handicap"));
    int lowest = 0;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut) lowest = std::min(lowest, call.points[0].y());
    EXPECT_GE(lowest, block.m_Y + block.GetHeight(dc));

    shown.m_VenueStatsCount = 3;
    block.GetHeight(dc);
    EXPECT_EQ(block.m_Rows, 3);
    shown.m_VenueStatsCount = 40;
    block.GetHeight(dc);
    EXPECT_EQ(block.m_Rows, 10);
}

// A venue's high scores at the largest sizes, each name on lines of its own above its score.
class VenueHighScoresAtLargeSizes : public VenueReports {
protected:
    static constexpr int kPoints = 72;
    // A name whose first word alone is wider than the line: beside its score it cannot keep that word whole, so
    // that each name takes a line of its own.
    static inline const QString kOneWordTooWide =
        QStringLiteral("Featherstonehaughcholmondeleywolstenholme Strike Force B");

    // What the block's pages print, read as the view lays them out.
    struct Printed {
        QString atTheMargin;  // the texts at the margin, a blank apart: a name broken over lines reads whole
        QStringList cut;      // the texts cut with "…"
        QStringList texts;    // every text, in the order drawn
        bool overLines = false;
    };

    // Three matches at the venue on three days, the block alone in the display at 72 points, laid out and drawn page by
    // page: every piece holds what it draws, no text reaches below the page's bottom limit, and nothing overprints or
    // passes the margins.
    Printed LayOutAndDraw() {
        for (BYTE round = 1; round <= 3; ++round)
            Match(round, 1, {{150 + round, 160, 170}, {120, 130, 140}}, {{200, 210, 220 + round}, {180, 190, 100}})
                ->m_DatePlayed = CTime(2025, 7, 20 + round, 19, 30, 0);
        for (CFontData* font : {&shown.m_VenueHeaderFont, &shown.m_VenueDetailFont}) {
            font->m_Height = static_cast<std::int16_t>(-20 * kPoints);
            font->m_TextHeight = 0;
        }
        ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::GeneralItems);
        items.Emplace<CRepItem_Venue_Hi_Stats>()->m_pVenue = venue;
        for (CRepItem* item : items) item->m_Shown = &shown;
        const int pages = LayoutGeneralItems(shown, dc);
        EXPECT_GT(pages, 1);
        Printed printed;
        QStringList atTheMargin;
        CheckEveryPageOfItems(items, pages, 20 * kPoints, [&](const DrawnText& text) {
            if (text.at.x() == kReportLeftEdge) atTheMargin << text.text;
            if (text.text.contains(u'\u2026')) printed.cut << text.text;
            printed.texts << text.text;
            EXPECT_GE(text.at.y() - 20 * kPoints, kReportBottomLimit) << text.text.toStdString();
        });
        for (CRepItem* item : items)
            if (const auto* block = dynamic_cast<const CRepItem_Venue_Hi_Stats*>(item))
                printed.overLines = printed.overLines || block->DrewNameOverLines();
        printed.atTheMargin = atTheMargin.join(u' ');
        return printed;
    }

    // How many rows of the team tables list the team.
    int Listed(const CTeam* team) const {
        int rows = 0;
        for (const int list : {VenueHighList::TeamScratchGame, VenueHighList::TeamScratchSeries})
            for (const CVenue::HighSubject& who : venue->m_HighWho[list]) {
                const CTeam* const* listed = std::get_if<CTeam*>(&who);
                rows += listed && *listed == team ? 1 : 0;
            }
        return rows;
    }
};

// A team's name the whole line cannot hold uncut breaks between its words over as many lines as it needs, rather
// than being cut to its start and a telling end ("Featherstonehaugh…Force A"); a word wider than the line alone is
// cut at its end. Each row is as tall as the lines it takes: no score stands over a name, and the pages break
// between rows above the foot.
TEST_F(VenueHighScoresAtLargeSizes, NamesTooWideForTheirLineBreakBetweenTheirWords) {
    shown.m_Teams[0]->m_Name = QStringLiteral("Featherstonehaugh Cholmondeley Strike Force A");
    shown.m_Teams[1]->m_Name = kOneWordTooWide;
    const Printed printed = LayOutAndDraw();
    EXPECT_TRUE(printed.overLines);
    const int listedA = Listed(shown.m_Teams[0]);
    const int listedB = Listed(shown.m_Teams[1]);
    ASSERT_GT(listedA, 0);
    ASSERT_GT(listedB, 0);
    EXPECT_EQ(printed.atTheMargin.count(shown.m_Teams[0]->m_Name), listedA) << printed.atTheMargin.toStdString();
    // The one word the line cannot hold is cut at its end, the words after it whole on the next line.
    static const QRegularExpression cutWord(QStringLiteral("^Featherstone\\w*\u2026$"));
    EXPECT_EQ(printed.atTheMargin.count(QRegularExpression(QStringLiteral("Featherstone\\w*\u2026 Strike Force B"))),
              listedB)
        << printed.atTheMargin.toStdString();
    for (const QString& text : printed.cut) EXPECT_TRUE(cutWord.match(text).hasMatch()) << text.toStdString();
}

// A name of more words than a page holds lines of takes the lines a page leaves its row, its last line cut at its
// end: the row stands whole on a page, its score below the name, above the foot.
TEST_F(VenueHighScoresAtLargeSizes, ANameLongerThanAPageKeepsItsRowOnAPage) {
    QStringList words;
    for (int word = 1; word <= 40; ++word) words << QStringLiteral("Lanes%1").arg(word);
    shown.m_Teams[0]->m_Name = words.join(u' ');
    shown.m_Teams[1]->m_Name = kOneWordTooWide;
    const Printed printed = LayOutAndDraw();
    EXPECT_TRUE(printed.overLines);
    const int listed = Listed(shown.m_Teams[0]);
    ASSERT_GT(listed, 0);
    // The name reads from its start over its lines, and one of them, its last, is cut.
    EXPECT_EQ(printed.atTheMargin.count(QStringLiteral("Lanes1 Lanes2 Lanes3 Lanes4 Lanes5 Lanes6")), listed)
        << printed.atTheMargin.toStdString();
    EXPECT_EQ(printed.cut.filter(QRegularExpression(QStringLiteral("^Lanes\\d+ .*\u2026$"))).size(), listed)
        << printed.cut.join(u'|').toStdString();
}

// Every score keeps the date it was bowled on, once: beside the name's last line where the two fit there, beside a
// bowler's shorter form, else on the score's own line after the score, a name on lines of its own never leaving it
// out where that line has room for it.
TEST_F(VenueHighScoresAtLargeSizes, EveryScoreKeepsItsDateOnce) {
    shown.m_Teams[0]->m_Name = QStringLiteral("Featherstonehaugh Cholmondeley Strike Force A");
    shown.m_Teams[1]->m_Name = kOneWordTooWide;
    const Printed printed = LayOutAndDraw();
    QHash<QString, int> listed;
    for (const int list : {VenueHighList::TeamScratchGame, VenueHighList::TeamScratchSeries,
                           VenueHighList::PlayerScratchGame, VenueHighList::PlayerScratchSeries})
        for (std::size_t k = 0; k < CVenue::kHighEntries; ++k) {
            if (std::holds_alternative<std::monostate>(venue->m_HighWho[list][k])) continue;
            ASSERT_NE(venue->m_HighFixture[list][k], nullptr);
            ++listed[venue->m_HighFixture[list][k]->m_DatePlayed.Format(QStringLiteral("(%d %b %y)"))];
        }
    ASSERT_EQ(listed.size(), 3);
    const QString read = printed.texts.join(u'|');
    for (auto date = listed.cbegin(); date != listed.cend(); ++date)
        EXPECT_EQ(read.count(date.key()), date.value()) << date.key().toStdString() << "\n" << read.toStdString();
}

TEST_F(VenueReports, AverageLinesFillAColumnPerVenue) {
    for (int i = 2; i <= 8; ++i) {
        auto* other = shown.m_Venues.Emplace<CVenue>();
        other->m_Id = static_cast<BYTE>(i);
        other->m_Texts[0] = QStringLiteral("A venue with a long name %1").arg(i);
    }
    CPlayer* bowler = shown.m_Players[0];
    bowler->m_VenuePinsS[1] = 1001;
    bowler->m_VenueGamesS[1] = 6;  // 166.8
    bowler->m_VenuePinsS[3] = 0;
    bowler->m_VenueGamesS[3] = 2;  // bowled, but averages 0.0: an empty cell
    CRepItem_Venue_Hi_Stats line;
    line.m_Shown = &shown;
    line.m_LineMode = TRUE;
    line.m_pPlayer = bowler;
    line.m_X = 720;
    line.m_Y = -1000;
    line.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc), QStringList({"720,-1000 Forename1 Surname1", "4000,-1000 166.8"}));

    CRepItem_Venue_Hi_Stats captions;
    captions.m_Shown = &shown;
    captions.m_LineMode = TRUE;
    dc.Clear();
    captions.Draw(dc, PrintInfo{});
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation == DcOperation::TextOut) {
            RecordingDc measure;
            measure.SelectFont(call.state.font);
            EXPECT_LE(measure.GetTextExtent(call.text).width(), 900 - 72);
        }
    }

    shown.m_Venues.RemoveAll();
    dc.Clear();
    captions.Draw(dc, PrintInfo{});
    EXPECT_TRUE(Drawn(dc).isEmpty());
}

TEST_F(VenueReports, EachReportRendersItsFirstPageToAPng) {
    shown.m_HandicapLeague = TRUE;
    venue->m_Texts[1] = QStringLiteral("1 Mill Lane");
    venue->m_Texts[5] = QStringLiteral("AB1 2CD");
    venue->m_Texts[6] = QStringLiteral("01234 567890");
    venue->m_Texts[7] = QStringLiteral(
        "From the ring road take the second exit and follow the signs to the leisure "
        "park; the centre is behind the cinema.\r\nParking at the rear.");
    auto* second = shown.m_Venues.Emplace<CVenue>();
    second->m_Id = 2;
    second->m_Texts[0] = QStringLiteral("Hilltop Lanes");
    for (BYTE round = 1; round <= 3; ++round)
        Match(round, 1, {{150 + round, 160, 170}, {120, 130 + round, 140}}, {{200, 210, 220 + round}, {180, 190, 100}});
    Match(4, 2, {{140, 150, 160}, {170, 180, 190}}, {{130, 120, 110}, {100, 90, 80}});
    shown.m_Players[0]->m_VenuePinsS[1] = 1445;
    shown.m_Players[0]->m_VenueGamesS[1] = 9;
    shown.m_Players[0]->m_VenuePinsS[2] = 450;
    shown.m_Players[0]->m_VenueGamesS[2] = 3;
    shown.m_Players[1]->m_VenuePinsS[1] = 1200;
    shown.m_Players[1]->m_VenueGamesS[1] = 9;

    auto render = [&](const char* file, const std::function<void()>& fill) {
        shown.DisplayItems(DisplayMode::GeneralItems).RemoveAll();
        fill();
        for (CRepItem* item : shown.DisplayItems(DisplayMode::GeneralItems)) item->m_Shown = &shown;
        return RenderPageToPng(file, [&](ReportDc& page) {
            const int count = LayoutGeneralItems(shown, page);
            PrintInfo info;
            info.m_CurPage = 1;
            DrawGeneralItemsPage(shown, page, info);
            return count;
        });
    };
    shown.m_ReportTitle = QStringLiteral("Venue Reports");
    EXPECT_EQ(render("venue-details-page1.png",
                     [&] {
                         for (CVenue* v : shown.m_Venues)
                             shown.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem_Venue>(v);
                     }),
              1);
    EXPECT_GE(render("venue-stats-page1.png",
                     [&] {
                         for (CVenue* v : shown.m_Venues) {
                             auto* stats =
                                 shown.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem_Venue_Stats>(v);
                             stats->m_Shown = &shown;
                             stats->CollectStatistics();
                         }
                     }),
              1);
    shown.m_ReportTitle = QStringLiteral("Venue Hi Stats");
    EXPECT_GE(
        render("venue-high-scores-page1.png",
               [&] {
                   for (CVenue* v : shown.m_Venues)
                       shown.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem_Venue_Hi_Stats>()->m_pVenue = v;
               }),
        1);
    shown.m_ReportTitle = QStringLiteral("Individual Averages by Venue.");
    EXPECT_EQ(render("venue-averages-page1.png",
                     [&] {
                         for (CPlayer* player : shown.m_Players) {
                             auto* line =
                                 shown.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem_Venue_Hi_Stats>();
                             line->m_LineMode = TRUE;
                             line->m_pPlayer = player;
                         }
                     }),
              1);
}

TEST_F(VenueReports, DetailsBlocksWrapTheirDirectionsAndCountEveryParagraph) {
    EXPECT_EQ(CRepItem_Venue::Paragraphs(QString()), QStringList({""}));
    EXPECT_EQ(CRepItem_Venue::Paragraphs("a\r\nbcd"), QStringList({"a", "bcd"}));
    EXPECT_EQ(CRepItem_Venue::Paragraphs("a\r\nbc"), QStringList({"a"}));
    EXPECT_EQ(CRepItem_Venue::Paragraphs("a\rbcd\r\n"), QStringList({"a", "bcd"}));

    CRepItem_Venue item(venue);
    item.m_X = 720;
    item.m_Y = -720;
    EXPECT_EQ(item.GetHeight(dc), -480);
    item.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc), QStringList({"720,-720 Riverside.    "}));

    venue->m_Texts[6] = QStringLiteral("0123");
    venue->m_Texts[5] = QStringLiteral("AB1");
    QStringList paragraphs;
    for (int i = 0; i < 25; ++i) paragraphs << QStringLiteral("Turn %1").arg(i);
    venue->m_Texts[7] = paragraphs.join(QStringLiteral("\r\n"));
    dc.Clear();
    EXPECT_EQ(item.GetHeight(dc), -240 * 26);  // every paragraph, not the first twenty
    item.Draw(dc, PrintInfo{});
    const QStringList placed = PlacedTexts(dc);
    // The name's font and the details' are alike: the details stand on the name's line. The postcode ends
    // the line: no comma after it.
    EXPECT_EQ(placed[1], "2120,-720 0123,  ");
    EXPECT_EQ(placed[2], "2820,-720 AB1");
    EXPECT_EQ(placed.last(), QStringLiteral("720,%1 Turn 24").arg(-720 - 240 * 25));
}

// The telephone and address share the name's baseline: a name in a larger font puts their tops lower by the
// difference of the two fonts' ascents; a smaller one is itself put lower by it, so that nothing rises above
// the venue's top into the line before.
TEST_F(VenueReports, TheDetailsStandOnTheNamesBaseline) {
    venue->m_Texts[6] = QStringLiteral("0123");
    CRepItem_Venue item(venue);
    item.m_X = 720;
    item.m_Y = -720;
    for (const int headerHeight : {-280, -200, -160}) {
        item.m_HeaderFont.m_Height = static_cast<std::int16_t>(headerHeight);
        item.m_HeaderFont.m_TextHeight = headerHeight;  // measured: the item keeps the font set here
        dc.Clear();
        item.GetHeight(dc);
        item.Draw(dc, PrintInfo{});
        const QStringList placed = PlacedTexts(dc);
        ASSERT_EQ(placed.size(), 2);
        const int nameAscent = -headerHeight;  // the recording context's ascent is the em height
        const int baseline = -720 - std::max(nameAscent, 200);
        EXPECT_TRUE(placed[0].startsWith(QStringLiteral("720,%1 ").arg(baseline + nameAscent)))
            << placed[0].toStdString();
        EXPECT_TRUE(placed[1].endsWith(QStringLiteral(",%1 0123").arg(baseline + 200))) << placed[1].toStdString();
    }
}

}  // namespace
