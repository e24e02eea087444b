/*
 * Fills a league a test hands in with content that strains the reports: names close to the longest
 * the records take, three-figure pins, and layouts holding many kinds of item in wide settings.
 * The functions change the league in place, and the league's own lists own the forms, items and
 * award definitions added. GiveLongNames renames everyone first and then overwrites chosen bowlers
 * with look-alike teammates. A failed ASSERT leaves only the function it stands in, so the caller
 * goes on with a league partly changed.
 */
#include "support/EveryItemLeague.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FixtureSlotFlags.h"
#include "reports/CRepForm.h"
#include "reports/LayoutItemClasses.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "shown/ShownLeague.h"

namespace {

// Names as long as the records let a secretary type them: 31-character teams, 38- to 40-character
// bowlers, a 60-character association.
const char* const kLongTeams[] = {
    "Harbourside Gutter Gang Bowlers", "Strike Force Veterans Eleven XI", "Wednesday Night Wombling Wonder",
    "Pinsetters Mechanical Mayhem Co", "Eastbridge Thunder Pins Gallery", "Morning Glories Spare Collector",
    "Ten Pin Wizards of Westchurches", "Lucky Split Brigade of Marshcot", "Woolhampton Wanderers' Strikers",
    "Maximum Wood Bowling Syndicates",
};
const char* const kLongForenames[] = {"Jacqueline", "Bartholomew", "Maximiliana", "Christopher", "Alexandrina"};
const char* const kLongSurnames[] = {"Jonesborough-Wetherby-Vance", "Fitzwilliam-Hughes-Mortimer",
                                     "Quillington-Ravensworth-Hale", "Montgomery-Wolstenholme-Ash",
                                     "Worthington-Featherstonehaugh"};
// The lengths the name tables are built to. They are asserted as the names are given, so an edited
// name that falls outside them fails at once.
constexpr int kLongTeamLength = 31;
constexpr int kShortestLongName = 38;
constexpr int kLongestLongName = 40;
constexpr int kLongAssociationLength = 60;

template <typename T>
T* AddItem(ShownLeague& shown, CRepForm& form) {
    // The form owns the item and the pointer is only for setting it up. The item is tied to its
    // league before its default fonts are applied, the order AddOtherItemsLayout keeps too.
    T* item = form.m_Items.Emplace<T>();
    item->m_Shown = &shown;
    item->ApplyDefaultFonts();
    return item;
}

CRepForm& AddLayout(ShownLeague& shown, const char* name) {
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QString::fromLatin1(name);
    form->m_HeadingFont.m_Bold = 1;
    // The form has been moved from by now, so the reference comes from what the list returns. The
    // list owns the form.
    return *shown.m_ReportForms.AddTail(std::move(form));
}

// The high-score tables four across, with the longest headings their filters give.
void AddHighScoreLayout(ShownLeague& shown) {
    CRepForm& form = AddLayout(shown, "High scores");
    using P = CRepItem_HiPlayers;
    // Two tables of four columns. The basis, sex and category arrays below go by column and serve
    // both tables: the third column is Average, then PctWins, each with basis 1, sex 3 and
    // category 0.
    const std::vector<std::array<BYTE, 4>> playerStats = {{P::Game, P::Series, P::Average, P::MostImproved},
                                                          {P::GamesOverAverage, P::MostWins, P::PctWins, P::Game1}};
    for (const auto& stats : playerStats) {
        auto* players = AddItem<P>(shown, form);
        players->m_NumberToList = 8;
        players->m_ColStat = stats;
        players->m_ColBasis = {1, 0, 1, 0};
        players->m_ColSex = {0, 1, 3, 2};
        players->m_ColCategory = {2, 0, 0, 1};
    }
    auto* teams = AddItem<CRepItem_HiTeam>(shown, form);
    teams->m_NumberToList = 8;
    teams->m_ColStat = {CRepItem_HiTeam::Game, CRepItem_HiTeam::Series, CRepItem_HiTeam::Average,
                        CRepItem_HiTeam::PinFall};
    teams->m_ColBasis = {1, 1, 0, 1};
    auto* round = AddItem<CRepItem_HiWeek>(shown, form);
    round->m_NumberToList = 8;
    round->m_ColStat = {0, 1, 0, 1};
    round->m_ColBasis = {1, 1, 0, 1};
    round->m_ColSex = {0, 3, 3, 3};
    round->m_ColCategory = {2, 0, 0, 0};
    // The last two columns are by team; they repeat score kinds 0 and 1 of the first two.
    round->m_ColTeam = {FALSE, FALSE, TRUE, TRUE};
    // One table of bowlers and one of teams, each in two columns over rounds 1 to 12 and with a
    // score kind of its own.
    for (const BOOL byTeam : {FALSE, TRUE}) {
        auto* best = AddItem<CRepItem_best>(shown, form);
        best->m_Teams = byTeam;
        best->m_TwoColumns = 1;
        best->m_NumberToList = 10;
        best->m_ScoreKind = byTeam ? 1 : 2;
        best->m_FromRound = 1;
        best->m_ToRound = 12;
    }
    AddItem<CRepItem_AvgBusters>(shown, form)->m_NumberToList = 8;
}

// Custom standings of every basis, divisions and all, and the legacy tables of both competitions.
void AddStandingsLayout(ShownLeague& shown) {
    CRepForm& form = AddLayout(shown, "Standings");
    // Combined is the one basis that carries sources: its value and four source bits share the
    // same WORD, hence the casts around the whole sum.
    const std::vector<WORD> bases = {
        static_cast<WORD>(StandingsBasis::Scratch),
        static_cast<WORD>(StandingsBasis::Handicap),
        static_cast<WORD>(static_cast<WORD>(StandingsBasis::Combined) | CombinedSource::Scratch |
                          CombinedSource::Handicap | CombinedSource::PyramidScratch | CombinedSource::PyramidHandicap),
        static_cast<WORD>(StandingsBasis::PyramidScratch),
        static_cast<WORD>(StandingsBasis::PyramidHandicap),
    };
    for (const WORD basis : bases) {
        auto* standings = AddItem<CRepItem_CustomStandings>(shown, form);
        standings->m_Basis = basis;
        // The basis and the pending flag are in place before SetDefaultColumns is called;
        // AddPlayerLayout keeps the same order.
        standings->m_DefaultsPending = TRUE;
        standings->SetDefaultColumns();
    }
    // Three kinds on two bases give six of these tables beside the five custom ones.
    for (const BYTE kind : {0, 1, 2})
        for (const BYTE basis : {0, 1}) {
            auto* legacy = AddItem<CRepItem_Standings>(shown, form);
            legacy->m_StandingsKind = kind;
            legacy->m_Basis = basis;
        }
}

// The custom player tables one, two and three across, as a list and team by team, on both bases, each as
// a new table comes: its default columns in its default fonts, as a secretary gets them.
void AddPlayerLayout(ShownLeague& shown) {
    CRepForm& form = AddLayout(shown, "Player statistics");
    constexpr BYTE kHandicap = 0;
    constexpr BYTE kScratch = 1;
    // Two bases, by list or by team, and three widths give twelve tables.
    for (const BYTE basis : {kHandicap, kScratch})
        for (const BYTE byTeam : {0, 1})
            for (const BYTE across : {0, 1, 2}) {
                auto* players = AddItem<CRepItem_CustomPlayerStats>(shown, form);
                players->m_Basis = basis;
                // The field holds one less than the number of tables across: 0 is one across and 2
                // is three.
                players->m_ColumnsAcross = across;
                players->m_ListByTeam = byTeam;
                // Only the tables by team that stand one across show the team average, which is
                // two of the twelve.
                players->m_TeamAverage = byTeam && across == 0 ? TRUE : FALSE;
                players->m_DefaultsPending = TRUE;
                players->SetDefaultColumns();
            }
    for (const BOOL byTeam : {FALSE, TRUE}) {
        auto* players = AddItem<CRepItem_PlayerStats>(shown, form);
        players->m_ByTeam = byTeam;
        players->m_Basis = 1;
        players->m_SexFilter = 3;
    }
}

// The awards list and the Hi Awards table four across, over award categories the evaluation issues to
// several bowlers.
void AddAwardsLayout(ShownLeague& shown) {
    struct Category {
        WORD id;
        BYTE rule;
        BYTE series;
        WORD low, high;
    };
    // Two rules, each with series 0 on ranges up to 300 and series 1 on ranges up to 900. These
    // definitions go into the league itself, not into the layout.
    for (const Category& c :
         {Category{1, AwardRule::AbsoluteRange, 0, 255, 300}, Category{2, AwardRule::AbsoluteRange, 1, 660, 900},
          Category{3, AwardRule::OverAverage, 0, 70, 300}, Category{4, AwardRule::OverAverage, 1, 130, 900}}) {
        auto* category = shown.m_AwardDefinitions.Emplace<CAwards>();
        category->m_Id = c.id;
        category->m_RuleType = c.rule;
        category->m_Series = c.series;
        category->m_Low = c.low;
        category->m_High = c.high;
        // Called last, once the fields of the award are filled in.
        category->MakeDescription();
    }
    CRepForm& form = AddLayout(shown, "Awards");
    auto* table = AddItem<CRepItem_Awards>(shown, form);
    table->m_IndividualStyle = FALSE;
    // These must be the ids of the categories made above, one for each column.
    table->m_ColumnAwardId = {1, 2, 3, 4};
    table->m_ColumnSex = {3, 3, 0, 1};
    table->m_NumberToList = 8;
    table->m_SexFilter = 3;
    // The list keeps the style a new item comes with; only the table switches m_IndividualStyle
    // off.
    auto* list = AddItem<CRepItem_Awards>(shown, form);
    list->m_SexFilter = 3;
}

// Every other kind a layout holds, as a new item of the kind is made, the analysis three across.
void AddOtherItemsLayout(ShownLeague& shown) {
    CRepForm& form = AddLayout(shown, "Every other item");
    // Walks the list of layout classes, so a kind added there joins this layout without a change
    // here.
    for (const LayoutItemClass& kind : LayoutItemClasses()) {
        std::unique_ptr<CRepItem> item = kind.make();
        item->m_Shown = &shown;
        item->ApplyDefaultFonts();
        // As with the player tables, 2 stands for three across. The casts pick out the two kinds
        // that need a setting beyond a new item's own.
        if (auto* analysis = dynamic_cast<CRepItem_Analysis1*>(item.get())) analysis->m_Columns = 2;
        if (auto* summary = dynamic_cast<CRepItem_ResultSummary*>(item.get())) summary->m_HandicapPoints = TRUE;
        // Last, because the move leaves the local pointer empty.
        form.m_Items.AddTail(std::move(item));
    }
}

// Teammates who share a surname and the first letters of their forenames (sisters, a married couple),
// beyond Latin-1 too: the first two bowlers of each team.
const char* const kTeammatePairs[][3] = {
    {"Margaret", "Marjorie", "Featherstonehaugh-Cholmondeley"},
    {"\u017Baneta", "\u017Bofia", "\u00D6berg-Featherstonehaugh-Lindqvist"},
    {"Christabel", "Christiana", "Montgomery-Wolstenholme-Ashby"},
};

// Only teams with two members or more take a pair, and only they advance the count, so the first
// such team gets the Margaret pair and a fourth gets it again.
void GiveTeammatePairs(ShownLeague& shown) {
    std::size_t t = 0;
    for (CTeam* team : shown.m_Teams) {
        if (team->m_Members.size() < 2) continue;
        const auto& pair = kTeammatePairs[t++ % std::size(kTeammatePairs)];
        for (const int i : {0, 1}) {
            CPlayer* player = shown.FindPlayer(team->m_Members[i]);
            ASSERT_NE(player, nullptr);
            // Read as UTF-8, since two of the names lie beyond Latin-1. The lengths below count
            // QString units, not bytes: the first bowler of the second pair comes to 6 + 1 + 33 =
            // 40.
            player->m_Forename = QString::fromUtf8(pair[i]);
            player->m_Surname = QString::fromUtf8(pair[2]);
            player->MakeFullName();
            ASSERT_GE(player->m_FullName.size(), kShortestLongName);
            ASSERT_LE(player->m_FullName.size(), kLongestLongName);
        }
    }
}

// Teammates of one forename whose surnames differ only in letters a cut takes from their end: the third
// bowler of the first team beside its first, and the third and fourth of the second.
struct Namesake {
    // Both indexes count from 0: the team in the league's order, the member in the team's.
    std::size_t team;
    int member;
    const char* forename;
    const char* surname;
};
// The first entry relies on GiveTeammatePairs having made the first team's first bowler Margaret
// Featherstonehaugh-Cholmondeley: the two surnames part only after "Cholmond". The other two
// surnames part after "Cav".
const Namesake kNamesakes[] = {
    {0, 2, "Margaret", "Featherstonehaugh-Cholmondley"},
    {1, 2, "Bartholomew", "Smithson-Wetherby-Cavendish"},
    {1, 3, "Bartholomew", "Smithson-Wetherby-Cavanagh"},
};

void GiveNamesakes(ShownLeague& shown) {
    for (const Namesake& namesake : kNamesakes) {
        const CTeam* team = shown.m_Teams[static_cast<int>(namesake.team)];
        // Checked before the member is looked up. The team index is not checked, so the league
        // needs at least two teams.
        ASSERT_GT(team->m_Members.size(), namesake.member);
        CPlayer* player = shown.FindPlayer(team->m_Members[namesake.member]);
        ASSERT_NE(player, nullptr);
        player->m_Forename = QString::fromUtf8(namesake.forename);
        player->m_Surname = QString::fromUtf8(namesake.surname);
        player->MakeFullName();
        ASSERT_GE(player->m_FullName.size(), kShortestLongName);
        ASSERT_LE(player->m_FullName.size(), kLongestLongName);
    }
}

}  // namespace

// The order of the steps counts. The general names go to everyone first, the pairs replace the
// first two bowlers of a team, and the namesakes come last because one of them is set beside a
// pair.
void GiveLongNames(ShownLeague& shown) {
    std::size_t t = 0;
    for (CTeam* team : shown.m_Teams) {
        // Ten names are used in turn, so an eleventh team repeats the first one's.
        team->m_Name = QString::fromLatin1(kLongTeams[t++ % std::size(kLongTeams)]);
        ASSERT_EQ(team->m_Name.size(), kLongTeamLength);
    }
    std::size_t p = 0;
    for (CPlayer* player : shown.m_Players) {
        player->m_Forename = QString::fromLatin1(kLongForenames[p % std::size(kLongForenames)]);
        // Forenames change with each bowler and the surname to start from with every fifth. A
        // surname that makes the name too long is passed over: bowler 21, counted from 0, is a
        // Bartholomew starting at the 29-letter Worthington-Featherstonehaugh, which makes 11 + 1
        // + 29 = 41, so he takes the first surname and comes to 39. Full names therefore repeat,
        // his being bowler 1's too. The search ends because each forename fits at least four of
        // the surnames.
        for (std::size_t s = p / std::size(kLongForenames);; ++s) {
            player->m_Surname = QString::fromLatin1(kLongSurnames[s % std::size(kLongSurnames)]);
            if (player->m_Forename.size() + 1 + player->m_Surname.size() <= kLongestLongName) break;
        }
        player->MakeFullName();
        ASSERT_GE(player->m_FullName.size(), kShortestLongName);
        ++p;
    }
    shown.m_BowlingAssociation = QStringLiteral("The Eastbridge and Harbourside District Tenpin Bowling Assoc");
    ASSERT_EQ(shown.m_BowlingAssociation.size(), kLongAssociationLength);
    shown.m_SanctionNumber = QStringLiteral("ETA-24-017");
    GiveTeammatePairs(shown);
    GiveNamesakes(shown);
}

// The bowlers on no team pace a game each in the last round bowled, so that they have figures to show.
void AddPacers(ShownLeague& shown) {
    std::vector<CPlayer*> floating;
    for (CPlayer* player : shown.m_Players)
        if (player->m_TeamNumber == 0) floating.push_back(player);
    ASSERT_FALSE(floating.empty());
    int game = 0;
    for (CFixture* fixture : shown.m_Fixtures) {
        // Fixtures of other rounds are passed over, and so are those left once every such bowler
        // has a game.
        if (fixture->m_Round != shown.m_CurrentRound || game >= static_cast<int>(floating.size())) continue;
        constexpr int kPosition = 1;
        // One counter picks the bowler, the game and the score: the first paces game 0 of the
        // round's first fixture with 190, the second game 1 of the next with 200. There can be no
        // more of them than a fixture has games. The flag is added to the slot, which keeps the
        // flags it has.
        fixture->SlotFlags(CFixture::kSideA, kPosition) |=
            FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, game);
        fixture->SubstituteId(game, CFixture::kSideA, kPosition) = floating[static_cast<std::size_t>(game)]->m_Number;
        fixture->m_SubstituteScore[game][CFixture::kSideA][kPosition] = static_cast<WORD>(190 + 10 * game);
        ++game;
    }
    // Fails when the round has fewer fixtures than there are bowlers to place.
    ASSERT_EQ(game, static_cast<int>(floating.size()));
}

void GiveThreeFigurePins(ShownLeague& shown) {
    // Counting from 101 keeps pins at three figures for up to 899 bowlers.
    constexpr int kFirstPin = 101;
    int pin = kFirstPin;
    for (CPlayer* player : shown.m_Players) player->m_Pin = static_cast<WORD>(pin++);
}

// Appends five layouts to the forms the league has. A second call would add them all again, and
// the award definitions with them.
void AddEveryItemLayouts(ShownLeague& shown) {
    AddHighScoreLayout(shown);
    AddStandingsLayout(shown);
    AddPlayerLayout(shown);
    AddAwardsLayout(shown);
    AddOtherItemsLayout(shown);
}
