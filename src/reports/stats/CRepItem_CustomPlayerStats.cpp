/*
 * Builds, measures and prints a table of bowlers' figures, either as one ranked list or team by
 * team, with one or more blocks side by side. Prepare has the layout's own item choose a way in
 * which names and figures fit, then append generated rows that each hold one line of blocks.
 * Paging works through GetHeight and BreakOff, and Draw lays a row out afresh before drawing it.
 * An item's one set of columns serves all its cells, so PrepareColumn has to load a cell's font,
 * team and player before that cell is measured, drawn or written.
 */
#include "reports/stats/CRepItem_CustomPlayerStats.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "evaluation/Rankings.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/PlayerAverage.h"
#include "platform/ReportDc.h"
#include "platform/ReportFont.h"
#include "reports/CRepItem_Heading.h"
#include "reports/HtmlContent.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/RankedColumns.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_CustomPlayerStats::CRepItem_CustomPlayerStats() : CRepItem(RepItemKind::CustomPlayerStats) {}

namespace {

// First settings byte: bit 0 is the list by team, bits 1 to 7 the gap. A team list with a gap of 5
// is stored as 1 | (5 << 1) = 11.
constexpr BYTE kListByTeamBit = 0x01;
constexpr int kTeamGapShift = 1;
constexpr BYTE kTeamGapMask = 0x7F;
// Second settings byte: bits 0 and 1 hold the blocks across, bits 2 to 6 the kind of team line,
// bit 7 whether that line is printed. Blocks 2, kind 1 and a printed line give 2 | 4 | 128 = 134.
constexpr BYTE kColumnsAcrossMask = 0x03;
constexpr int kTeamAverageKindShift = 2;
constexpr BYTE kTeamAverageKindMask = 0x1F;
constexpr BYTE kTeamAverageBit = 0x80;
// The settings word: the low twelve bits are the status bits a bowler may match, and the bit above
// them limits a team list to substitutes.
constexpr WORD kSexMaskBits = 0x0FFF;
constexpr WORD kSubsOnlyBit = 0x1000;

constexpr BYTE kDefaultTeamGap = 5;

// Line steps as percentages of a font, passed to ReportLineStep: captions over the lines below,
// one printed line to the next, and a team heading over its members.
constexpr int kHeadingPercent = 125;
constexpr int kLinePercent = 115;
constexpr int kTeamHeadingPercent = 175;
constexpr int kTwipsPerInch = 1440;
constexpr int kHundredthsPerInch = 100;
constexpr int kPercent = 100;
// Averages are held in tenths of a pin, so 1805 stands for 180.5. Multiplying pins by this before
// dividing by games keeps one decimal in whole numbers.
constexpr long kTenths = 10;

// PlayerStatsSortOrder
enum SortOrder : BYTE {
    kByAverage = 0,
    kByPinfall = 1,
    kByWins = 2,
    kByHighGameHcap = 3,
    kByHighGameScratch = 4,
    kByHighSeriesHcap = 5,
    kByHighSeriesScratch = 6,
    kByGamesOverAverage = 7,
    kByAverageGain = 8,
    kBySurname = 9,
};

// TeamAverageKind
enum TeamLineKind : BYTE { kFirstMembers = 0, kTopMaleAndFemale = 1, kTeamAverage = 2 };

// Ranked bowlers of every sex category: the table's sex mask filters them afterwards.
constexpr WORD kEveryCategory = PlayerStatus::CategoryMask;
// The one m_Basis value that means scratch; the code takes any other value as handicap.
constexpr BYTE kScratchBasis = 1;
constexpr BYTE kAlignLeft = 0;
constexpr BYTE kAlignRight = 2;

// One default column: its width on a handicap list and on a scratch list (0: not on a scratch list).
struct DefaultColumn {
    PlayerStatColumn stat;
    const char16_t* heading;
    BYTE align;
    WORD handicapWidth;
    WORD scratchWidth;
};

// Takes the stored setting, which is one less than the number of blocks: 0 gives the columns for
// one bowler a line, 2 those for three. Widths are percentages of a block and add up to 97, 97 and
// 95 on either basis, so a change to one column has to be balanced within its own basis. The lists
// are static because a reference is returned.
const std::vector<DefaultColumn>& DefaultColumns(BYTE columnsAcross) {
    using S = PlayerStatColumn;
    static const std::vector<DefaultColumn> one = {
        {S::Pin, u"", kAlignRight, 3, 3},
        {S::Space, u"", kAlignLeft, 1, 1},
        {S::Name, u"Name", kAlignLeft, 25, 33},
        {S::Handicap, u"Hcp", kAlignRight, 8, 0},
        {S::AvgPlaying, u"Avg", kAlignRight, 7, 7},
        {S::EnteringAvg, u"Eavg", kAlignRight, 7, 7},
        {S::Difference, u"Diff", kAlignRight, 6, 6},
        {S::Games, u"Gms", kAlignRight, 6, 6},
        {S::ScratchPinfall, u"Pins", kAlignRight, 8, 8},
        {S::HighGameHandicap, u"Hgh", kAlignRight, 7, 0},
        {S::HighGameScratch, u"Hgs", kAlignRight, 6, 13},
        {S::HighSeriesHandicap, u"Hsh", kAlignRight, 7, 0},
        {S::HighSeriesScr, u"Hss", kAlignRight, 6, 13},
    };
    static const std::vector<DefaultColumn> two = {
        {S::Space, u"", kAlignLeft, 1, 1},
        {S::Name, u"Name", kAlignLeft, 35, 45},
        {S::Handicap, u"Hcp", kAlignRight, 10, 0},
        {S::AvgInteger, u"Avg", kAlignRight, 9, 9},
        {S::Games, u"Gms", kAlignRight, 10, 10},
        {S::ScratchPinfall, u"Pins", kAlignRight, 12, 12},
        {S::HighGameScratch, u"Hgs", kAlignRight, 10, 10},
        {S::HighSeriesScr, u"Hss", kAlignRight, 10, 10},
    };
    static const std::vector<DefaultColumn> three = {
        {S::Name, u"Name", kAlignLeft, 46, 56},
        {S::Handicap, u"Hcp", kAlignRight, 10, 0},
        {S::AvgPlaying, u"Avg", kAlignRight, 14, 14},
        {S::Games, u"Gms", kAlignRight, 10, 10},
        {S::ScratchPinfall, u"Pins", kAlignRight, 15, 15},
    };
    static const std::vector<DefaultColumn> none;
    switch (columnsAcross) {
        case 0:
            return one;
        case 1:
            return two;
        case 2:
            return three;
        default:
            return none;
    }
}

}  // namespace

// Storing and loading must keep the same order: kind, basis, the two packed bytes, sort order, the
// packed word, columns, then both fonts. A field added on one side only would shift everything
// read after it.
void CRepItem_CustomPlayerStats::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Basis);
    if (ar.IsStoring()) {
        // The gap has seven bits, so only values from 0 to 127 come back as they were stored.
        ar << static_cast<BYTE>((m_ListByTeam ? kListByTeamBit : 0) | ((m_TeamGap & kTeamGapMask) << kTeamGapShift));
        ar << static_cast<BYTE>((m_ColumnsAcross & kColumnsAcrossMask) |
                                ((m_TeamAverageKind & kTeamAverageKindMask) << kTeamAverageKindShift) |
                                (m_TeamAverage ? kTeamAverageBit : 0));
        ar << m_SortOrder;
        ar << static_cast<WORD>((m_SexMask & kSexMaskBits) | (m_SubsOnly ? kSubsOnlyBit : 0));
    } else {
        BYTE team = 0;
        BYTE layout = 0;
        WORD sex = 0;
        ar >> team >> layout >> m_SortOrder >> sex;
        // The flag is the lowest bit, so the masked value is already 0 or 1. The flags in bit 7
        // and bit 12 further down have to be turned into TRUE or FALSE.
        m_ListByTeam = team & kListByTeamBit;
        m_TeamGap = (team >> kTeamGapShift) & kTeamGapMask;
        m_ColumnsAcross = layout & kColumnsAcrossMask;
        // The bowlers per line choose the block widths and the font slots.
        if (m_ColumnsAcross > kMaxColumnsAcross) m_ColumnsAcross = 0;
        // Not checked against the known kinds: ComputeTeamLine leaves an unknown one at a count of
        // 0 and TeamLineText returns no text for it. An unknown sort order likewise falls back to
        // the average in RankedPlayers.
        m_TeamAverageKind = (layout >> kTeamAverageKindShift) & kTeamAverageKindMask;
        m_TeamAverage = (layout & kTeamAverageBit) ? TRUE : FALSE;
        m_SexMask = sex & kSexMaskBits;
        m_SubsOnly = (sex & kSubsOnlyBit) ? TRUE : FALSE;
        // The item's earlier columns go before the stored ones are read.
        m_Columns.RemoveAll();
    }
    // The only class named to SerializeList for the column list is the player column.
    static const AllowList<CRepItem_PlayerItem> columnClasses =
        AllowList<CRepItem_PlayerItem>::Of<CRepItem_PlayerItem>();
    ar.SerializeList(m_Columns, columnClasses);
    m_HeaderFont.Serialize(ar);
    m_DetailFont.Serialize(ar);
}

// Picks the header and detail fonts by the number of blocks set, since more blocks across leave
// less width for each. Needs m_Shown; without it the fonts stay as they are.
void CRepItem_CustomPlayerStats::ApplyDefaultFonts() {
    static constexpr std::array<std::array<int, 2>, kMaxColumnsAcross + 1> kSlots = {{
        {FontSlot::CustomPlayerStats1ColHddr, FontSlot::CustomPlayerStats1ColDets},
        {FontSlot::CustomPlayerStats2ColHddr, FontSlot::CustomPlayerStats2ColDets},
        {FontSlot::CustomPlayerStats3ColHddr, FontSlot::CustomPlayerStats3ColDets},
    }};
    // Keeps the index into kSlots within its bounds.
    if (m_ColumnsAcross > kMaxColumnsAcross) return;
    // A league without the one-bowler header slot keeps no custom player defaults at all.
    if (!m_Shown || !m_Shown->m_pFontSlots[FontSlot::CustomPlayerStats1ColHddr]) return;
    CopyDefaultFont(m_HeaderFont, kSlots[m_ColumnsAcross][0]);
    CopyDefaultFont(m_DetailFont, kSlots[m_ColumnsAcross][1]);
}

// Used by AppendRow to hand a table's settings to its rows. The two members named here are left
// out, and AppendRow sets the league and the generated flag itself.
void CRepItem_CustomPlayerStats::CopyFrom(const CRepItem_CustomPlayerStats& other) {
    CopySettingsExcept(*this, other, BaseCopy::None, &CRepItem_CustomPlayerStats::m_Embedded,
                       &CRepItem_CustomPlayerStats::m_NameForms);
}

// Works once, while m_DefaultsPending is set, so columns a user has changed later are not
// replaced. The basis, the number of blocks and the league shown have to be in place before the
// call, because widths and fonts are chosen from them.
void CRepItem_CustomPlayerStats::SetDefaultColumns() {
    if (!m_DefaultsPending) return;
    m_DefaultsPending = FALSE;
    m_TeamGap = kDefaultTeamGap;
    m_Columns.RemoveAll();
    ApplyDefaultFonts();
    const bool scratch = m_Basis == kScratchBasis;
    for (const DefaultColumn& c : DefaultColumns(m_ColumnsAcross)) {
        const WORD width = scratch ? c.scratchWidth : c.handicapWidth;
        // A width of 0 marks a column that has no place on this basis: a scratch list gets no Hcp,
        // Hgh or Hsh column, and the room goes to the name or the scratch high scores.
        if (width == 0) continue;
        m_Columns.Emplace<CRepItem_PlayerItem>(c.stat, QString::fromUtf16(c.heading), c.align, width);
    }
}

// The sum is in percent of a block, the unit of m_Width, not in twips.
int CRepItem_CustomPlayerStats::GetTotalColumnWidth() const {
    int total = 0;
    for (const CRepItem_PlayerItem* column : m_Columns) total += column->m_Width;
    return total;
}

namespace {

// A bowler is listed when the robot number is 0, the status is not resigned and at least one
// status bit lies in the mask. A mask of 0 therefore lists nobody.
bool Listed(const CPlayer& player, WORD sexMask) {
    return player.m_RobotNumber == 0 && !(player.m_Status & PlayerStatus::Resigned) && (player.m_Status & sexMask);
}

// Pinfall positions of the competition shown, best first, ties to the player met first; stops after
// position limit + 1. A pinfall of 0 still places.
void RankByPinfall(ShownLeague& shown, int limit) {
    // Position 0 means not yet placed in the rounds below. A position left from an earlier ranking
    // would keep its player out of this one.
    for (CPlayer* player : shown.m_Players) player->m_RankPosition = 0;
    const int players = shown.m_Players.GetCount();
    for (int position = 1; position <= players && position <= limit + 1; ++position) {
        CPlayer* best = nullptr;
        for (CPlayer* player : shown.m_Players) {
            if (player->m_Status == 0 || (player->m_Status & PlayerStatus::Resigned) || player->m_RankPosition != 0)
                continue;
            const WORD pins = shown.m_HandicapCompetition ? player->m_PinsH : player->m_PinsS;
            // Only a strictly higher pinfall takes over, which leaves a tie with the player met
            // first.
            if (!best || pins > (shown.m_HandicapCompetition ? best->m_PinsH : best->m_PinsS)) best = player;
        }
        if (!best) break;
        best->m_RankPosition = position;
    }
}

}  // namespace

// The number of blocks a line really has: the number set, cut down to what the fonts allow once
// m_BlocksForFonts is not 0. Three set and two allowed give 2. Widths, edges and rows all follow
// from this, so nothing measured under one value of m_BlocksForFonts holds under another.
int CRepItem_CustomPlayerStats::BlockCount() const {
    const int set = std::min<int>(m_ColumnsAcross, kMaxColumnsAcross) + 1;
    return m_BlocksForFonts != 0 ? std::min<int>(set, m_BlocksForFonts) : set;
}

int CRepItem_CustomPlayerStats::BlockWidth() const {
    return kReportContentWidth / BlockCount();
}

// Null for an index past the row's teams, so callers may walk all kMaxRowEntries blocks. The row
// keeps a reference and resolves it in the league shown at each call, not a pointer.
CTeam* CRepItem_CustomPlayerStats::RowTeam(int k) const {
    if (k < 0 || k >= kMaxRowEntries || k >= m_RowCount) return nullptr;
    return m_RowTeams[static_cast<std::size_t>(k)].Resolve(m_Shown);
}

// The row stores the player's number, and 0 marks an empty block. Null is returned for such a
// block and when no league is shown.
CPlayer* CRepItem_CustomPlayerStats::RowPlayer(int k) const {
    if (k < 0 || k >= kMaxRowEntries || !m_Shown) return nullptr;
    const WORD number = m_RowPlayers[static_cast<std::size_t>(k)];
    return number != 0 ? m_Shown->FindPlayer(number) : nullptr;
}

// Without a device in layingOutFor the rows are still made, but nothing is measured and the blocks
// stay as many as set.
void CRepItem_CustomPlayerStats::Prepare(ShownLeague&, ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    ExpandRows(items, layingOutFor);
}

void CRepItem_CustomPlayerStats::ExpandRows(ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    if (!m_Shown) return;
    // Each preparation decides afresh: the fonts or the league may have changed since the last.
    m_BlocksForFonts = 0;
    m_FigureStretch = 0;
    m_SecondLine = 0;
    m_HeadingsOwnLine = 0;
    m_CloseUp = kAsSetOut;
    m_FigureBreaks->clear();
    m_CaptionStretch = kFontStretchNormal;
    m_CaptionSize = 0;
    if (m_ListByTeam)
        ExpandTeamRows(items, layingOutFor);
    else
        ExpandPlayerRows(items, layingOutFor);
}

// The new item belongs to the list; the returned pointer is for filling it in. The way chosen for
// the table must be settled before this call, because the row takes it over through CopyFrom.
CRepItem_CustomPlayerStats* CRepItem_CustomPlayerStats::AppendRow(ObjectList<CRepItem>& items) const {
    auto* row = items.Emplace<CRepItem_CustomPlayerStats>();
    row->CopyFrom(*this);
    row->m_Shown = m_Shown;
    row->m_Generated = TRUE;
    // Clears the row entries CopyFrom may have brought along, so that a block not filled in
    // afterwards is empty.
    row->m_RowCount = 0;
    row->m_RowTeams = {};
    row->m_RowPlayers = {};
    row->m_RowNumbers = {};
    return row;
}

// Gathers the teams and their members, measures them to choose the way, then cuts the teams into
// rows. The choice comes before the cutting because it can lower the number of teams a row holds.
void CRepItem_CustomPlayerStats::ExpandTeamRows(ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    ShownLeague& shown = *m_Shown;
    std::vector<CTeam*> teams;
    std::vector<ListedBowler> bowlers;
    auto gather = [&] {
        teams.clear();
        bowlers.clear();
        if (m_SubsOnly) {
            // The substitutes are shared out over as many pseudo-teams as there are blocks a line.
            shown.BuildFloatingSubsTeams(BlockCount() - 1);
            for (int k = 0; k < BlockCount(); ++k)
                if (CTeam* pseudo = shown.m_pFloatingTeams[static_cast<std::size_t>(k)].get()) teams.push_back(pseudo);
        } else {
            // A BYE team has no bowlers to list.
            for (CTeam* team : shown.m_Teams)
                if (!team->m_Folded && !team->m_OptionFlag3 && !team->m_Bye) teams.push_back(team);
            if (shown.m_FloatingSubsAsTeam && shown.m_pFloatingSubsTeam)
                teams.push_back(shown.m_pFloatingSubsTeam.get());
        }
        // List number 0: bowlers in a team list are not numbered.
        for (CTeam* team : teams)
            for (CPlayer* member : team->HumanMembers()) bowlers.push_back({member, team, 0});
        return FiguresOf(bowlers);
    };
    FigureShapes figures = gather();
    if (layingOutFor) {
        const int set = BlockCount();
        m_BlocksForFonts = static_cast<BYTE>(BlocksThatHoldNames(*layingOutFor, bowlers, teams, figures));
        // The pseudo-teams were built for the number of blocks set. If the fonts allow fewer, they
        // are built again for that number; otherwise three of them on two blocks would leave the
        // third alone on a second row.
        if (m_SubsOnly && BlockCount() != set) figures = gather();
        ChooseCaptionSize(*layingOutFor);
    }
    const int perRow = BlockCount();
    // Figures of the whole table, not of one row, so that each row fits its columns to the same
    // texts and they line up down the page. Stored before AppendRow, which copies from this item.
    m_Figures = std::make_shared<const FigureShapes>(std::move(figures));
    // Seven teams at three a row give rows of 3, 3 and 1.
    for (std::size_t first = 0; first < teams.size(); first += static_cast<std::size_t>(perRow)) {
        CRepItem_CustomPlayerStats* row = AppendRow(items);
        const std::size_t count = std::min(teams.size() - first, static_cast<std::size_t>(perRow));
        for (std::size_t k = 0; k < count; ++k) row->m_RowTeams[k] = ReportTeamRef::Of(shown, teams[first + k]);
        row->m_RowCount = static_cast<int>(count);
    }
}

// The ranking functions leave their result in the players themselves, and PlayersInRankOrder then
// reads it back. The method is const for this item but changes the league's players, so another
// ranking must not run in between.
std::vector<CPlayer*> CRepItem_CustomPlayerStats::RankedPlayers() const {
    ShownLeague& shown = *m_Shown;
    // Passed as the limit so that the whole field is ranked, not just a top few.
    const int active = CountActivePlayers(shown);
    const Competition competition = CompetitionOf(m_Basis != kScratchBasis);
    switch (m_SortOrder) {
        case kByPinfall:
            // This order follows the league's competition shown, while wins, average, games over
            // average and average gain follow the basis of the table.
            RankByPinfall(shown, active);
            break;
        case kByWins:
            RankPlayersByWins(shown, competition, active, kEveryCategory, 0, 0, FALSE);
            break;
        case kByHighGameHcap:
            RankPlayersByHighGame(shown, Competition::Handicap, active);
            break;
        case kByHighGameScratch:
            RankPlayersByHighGame(shown, Competition::Scratch, active);
            break;
        case kByHighSeriesHcap:
            RankPlayersByHighSeries(shown, Competition::Handicap, active);
            break;
        case kByHighSeriesScratch:
            RankPlayersByHighSeries(shown, Competition::Scratch, active);
            break;
        case kByGamesOverAverage:
            RankPlayersByGamesOverAverage(shown, competition, active, kEveryCategory, 0, 0);
            break;
        case kByAverageGain:
            RankPlayersByAverageGain(shown, competition, active);
            break;
        case kBySurname:
            RankPlayersByName(shown);
            break;
        case kByAverage:
        default:
            // No minimum of games: the competition whose games count does not matter.
            RankPlayersByAverage(shown, competition, competition, active, kEveryCategory, 0, 0);
    }

    std::vector<CPlayer*> listed =
        PlayersInRankOrder(shown, [this](const CPlayer& player) { return Listed(player, m_SexMask); });
    // Numbers run on without gaps after filtering: bowlers ranked 1, 2 and 5 who pass the mask are
    // numbered 1, 2 and 3.
    for (std::size_t i = 0; i < listed.size(); ++i) listed[i]->m_ListNumber = static_cast<int>(i) + 1;
    return listed;
}

// Fills the blocks downwards: the list runs down the first block and goes on at the top of the
// next. The split waits until the number of blocks has been chosen.
void CRepItem_CustomPlayerStats::ExpandPlayerRows(ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    const std::vector<CPlayer*> listed = RankedPlayers();
    std::vector<ListedBowler> bowlers;
    bowlers.reserve(listed.size());
    for (CPlayer* player : listed) bowlers.push_back({player, nullptr, player->m_ListNumber});
    FigureShapes figures = FiguresOf(bowlers);
    if (layingOutFor) {
        m_BlocksForFonts = static_cast<BYTE>(BlocksThatHoldNames(*layingOutFor, bowlers, {}, figures));
        ChooseCaptionSize(*layingOutFor);
    }
    m_Figures = std::make_shared<const FigureShapes>(std::move(figures));
    const auto [length, start] = SplitIntoColumns(static_cast<int>(listed.size()), BlockCount());
    // The first block sets the number of rows, so it must be the longest. With lengths 4 and 3 and
    // starts 0 and 4, row 0 shows the first and the fifth bowler, and row 3 only the fourth.
    for (int j = 0; j < length[0]; ++j) {
        CRepItem_CustomPlayerStats* row = AppendRow(items);
        for (std::size_t k = 0; k < kMaxRowEntries; ++k) {
            if (j >= length[k]) continue;
            const CPlayer* player = listed[static_cast<std::size_t>(start[k] + j)];
            row->m_RowPlayers[k] = player->m_Number;
            row->m_RowNumbers[k] = player->m_ListNumber;
            // Ends as the last filled block plus one, since k rises.
            row->m_RowCount = static_cast<int>(k) + 1;
        }
    }
}

// Collects the drawn text of each figure column for the given bowlers, from which FitFigureColumns
// later fits the columns. It leaves the columns loaded with the last bowler, so callers have to
// prepare them again before use.
FigureShapes CRepItem_CustomPlayerStats::FiguresOf(const std::vector<ListedBowler>& bowlers) const {
    FigureShapes figures;
    for (const ListedBowler& bowler : bowlers) {
        std::size_t k = 0;
        for (CRepItem_PlayerItem* column : m_Columns) {
            if (!column->ShowsName()) {
                PrepareColumn(*column, false, m_DetailFont, bowler.team, bowler.player, bowler.number);
                figures.Add(k, column->DrawnText());
            }
            // Counts name columns as well, so that k stays the column's index in m_Columns.
            ++k;
        }
    }
    return figures;
}

// Searches for the number of blocks, the figure stretch and the line form under which the table
// fits, and leaves the result in the members as well as returning the blocks. The tests read those
// members through BlockCount, LineStarts and BlockSlots, so each candidate is put in force before
// it is measured. No way with fewer blocks than fewest is asked for.
int CRepItem_CustomPlayerStats::BlocksThatHoldNames(ReportDc& dc, const std::vector<ListedBowler>& bowlers,
                                                    const std::vector<CTeam*>& teams, const FigureShapes& figures,
                                                    int fewest) {
    LayoutMeasuring measuring(dc, *m_Shown);
    const int set = BlockCount();
    // Puts a candidate in force. The breaks come last because FigureBreaksFor measures with the
    // block count, stretch and second line just set.
    auto take = [&](const TableWay& way) {
        m_BlocksForFonts = static_cast<BYTE>(way.across);
        m_FigureStretch = static_cast<BYTE>(way.figureStretch);
        m_SecondLine = way.secondLine ? 1 : 0;
        m_FigureBreaks = m_SecondLine ? FigureBreaksFor(measuring.Dc(), m_CloseUp, figures) : std::vector<BYTE>{};
    };
    // The lines as set out first; only where the figures still pass the block's edge, closed up a step at a
    // time. A way whose names hold keeps its figures inside the block too.
    struct Closing {
        BYTE closeUp = kAsSetOut;
        TableWay way;
    };
    const BYTE closings[] = {kAsSetOut, kBlanksGiveWay, kFiguresFromLeft, kFiguresInHalves, kFiguresAsNeeded};
    const Closing taken = FirstWayThatHolds(
        closings,
        [&](BYTE closeUp) {
            // Set before any candidate is tried, since both the breaks and the slots depend on it.
            m_CloseUp = closeUp;
            const TableWay way = ChooseTableWay(
                set,
                [&](const TableWay& tried) {
                    take(tried);
                    return FiguresKeepInLine(measuring.Dc(), figures) &&
                           NamesHold(measuring.Dc(), bowlers, teams, figures);
                },
                [&](const TableWay& tried) {
                    take(tried);
                    return FiguresKeepInLine(measuring.Dc(), figures);
                },
                fewest);
            // The candidate measured last need not be the one chosen, so the chosen one is put
            // back before the figures are tested again.
            take(way);
            return Closing{closeUp, way};
        },
        [&](BYTE, const Closing&) { return FiguresKeepInLine(measuring.Dc(), figures); });
    // The degree of closing up has to be restored before take, which works out the breaks from it.
    m_CloseUp = taken.closeUp;
    take(taken.way);
    return taken.way.across;
}

// Chooses the way for the teams of this one row instead of for a whole table. It starts from a
// clean state, as ExpandRows does, and without a league or in a player list it stops there.
void CRepItem_CustomPlayerStats::ChooseWayForRowTeams(ReportDc& layingOutFor) {
    m_BlocksForFonts = 0;
    m_FigureStretch = 0;
    m_SecondLine = 0;
    m_HeadingsOwnLine = 0;
    m_CloseUp = kAsSetOut;
    m_FigureBreaks->clear();
    if (!m_Shown || !m_ListByTeam) return;
    std::vector<CTeam*> teams;
    std::vector<ListedBowler> bowlers;
    const RowMembers members = MembersOfRow();
    for (int k = 0; k < m_RowCount && k < kMaxRowEntries; ++k)
        if (CTeam* team = RowTeam(k)) {
            teams.push_back(team);
            for (CPlayer* member : members[static_cast<std::size_t>(k)]) bowlers.push_back({member, team, 0});
        }
    const FigureShapes figures = FiguresOf(bowlers);
    // The bowlers choose the way of every line; the teams' headings then keep it where they hold beside the
    // captions, as a grid's heading does, and take a line of their own where they do not.
    BlocksThatHoldNames(layingOutFor, bowlers, {}, figures, BlockCount());
    LayoutMeasuring measuring(layingOutFor, *m_Shown);
    m_HeadingsOwnLine = FirstFormThatHolds(
        [&]() -> std::optional<BYTE> {
            if (m_SecondLine || NamesHold(measuring.Dc(), {}, teams, figures)) return BYTE{0};
            return std::nullopt;
        },
        [] { return BYTE{1}; });
}

// Measures the first block for all of them: the blocks have equal widths and columns, and when
// there are several the first one's edge already stands a blank short.
bool CRepItem_CustomPlayerStats::FiguresKeepInLine(ReportDc& dc, const FigureShapes& figures) {
    const std::vector<CRepItem_StatColumn::Slot> slots = BlockSlots(dc, 0, figures);
    const int right = FiguresRight(dc, 0);
    return std::all_of(slots.begin(), slots.end(),
                       [right](const CRepItem_StatColumn::Slot& slot) { return slot.left + slot.width <= right; });
}

// Returns the columns at which the figures below a name start a further line; empty means they
// share one line. Breaks only matter when m_SecondLine is set, which is when the caller asks for
// them.
std::vector<BYTE> CRepItem_CustomPlayerStats::FigureBreaksFor(ReportDc& dc, BYTE closeUp, const FigureShapes& figures) {
    const int count = m_Columns.GetCount();
    const int from = std::min(NameColumn() + 1, count);
    // The first half takes the odd column. With 13 columns and the name at index 2, from is 3 and
    // the break is 3 + (10 + 1) / 2 = 8: columns 3 to 7 on one line, 8 to 12 on the next.
    if (closeUp == kFiguresInHalves && count - from >= 2) return {static_cast<BYTE>(from + (count - from + 1) / 2)};
    if (closeUp < kFiguresAsNeeded) return {};
    // Each line takes the columns that keep inside the block from its left, and one at the least: measured
    // on one line of figures from the left, as wide as they are.
    m_FigureBreaks->clear();
    return CRepItem_StatColumn::FigureLineBreaks(BlockSlots(dc, 0, figures, false), from, kReportLeftEdge,
                                                 FiguresRight(dc, 0));
}

// Index of the first column that shows a name, or the number of columns if none does. Callers
// clamp or compare the result before they use it as an index.
int CRepItem_CustomPlayerStats::NameColumn() const {
    int name = 0;
    while (name < m_Columns.GetCount() && !m_Columns[name]->ShowsName()) ++name;
    return name;
}

// First column of each printed line that makes up one logical line. Heights, slots and page breaks
// all count printed lines from this result. With the name at 2, 13 columns and a break at 8 it
// gives 0, 3 and 8; without a second line it gives just 0.
std::vector<int> CRepItem_CustomPlayerStats::LineStarts(bool heading) const {
    // Headings can take a line of their own while the bowlers' lines stay single, and then they
    // have exactly two parts.
    if (!m_SecondLine && !(heading && m_HeadingsOwnLine)) return {0};
    const int count = m_Columns.GetCount();
    std::vector<int> starts = {0, std::min(NameColumn() + 1, count)};
    if (m_SecondLine)
        for (const BYTE column : *m_FigureBreaks)
            if (column > starts.back() && column < count) starts.push_back(column);
    return starts;
}

// The range is half open: for starts 0, 3 and 8 of 13 columns, part 1 is 3 to 8 and part 2 is 8 to
// 13. The part must be below PartsOfLine for the same kind of line.
std::pair<int, int> CRepItem_CustomPlayerStats::ColumnsOfLine(int part, bool heading) const {
    const std::vector<int> starts = LineStarts(heading);
    const auto at = static_cast<std::size_t>(part);
    return {starts[at], at + 1 < starts.size() ? starts[at + 1] : m_Columns.GetCount()};
}

// The slice starts again at index 0, so column c of the table is entry c - first here; DrawLine
// counts back the same way.
std::vector<CRepItem_StatColumn::Slot> CRepItem_CustomPlayerStats::SlotsOfLine(
    const std::vector<CRepItem_StatColumn::Slot>& slots, int part, bool heading) const {
    const auto [first, end] = ColumnsOfLine(part, heading);
    return std::vector<CRepItem_StatColumn::Slot>(slots.begin() + first, slots.begin() + end);
}

// No value while no stretch has been chosen; FitFigureColumns then gets no request to make room
// for names.
std::optional<CRepItem_StatColumn::RoomForNames> CRepItem_CustomPlayerStats::RoomForNames(int rightEdge) const {
    if (m_FigureStretch == 0) return std::nullopt;
    return CRepItem_StatColumn::RoomForNames{m_FigureStretch, rightEdge};
}

// Tests whether the bowlers' names and the team headings fit under the way now in force. A cheap
// width check passes the easy ones, and only the rest have their line worked out. Stops at the
// first name that does not hold; a table without a name column holds.
bool CRepItem_CustomPlayerStats::NamesHold(ReportDc& dc, const std::vector<ListedBowler>& bowlers,
                                           const std::vector<CTeam*>& teams, const FigureShapes& figures) {
    const auto name = static_cast<std::size_t>(NameColumn());
    if (name == static_cast<std::size_t>(m_Columns.GetCount())) return true;
    CRepItem_PlayerItem& nameColumn = *m_Columns[static_cast<int>(name)];
    const int right = BlockRight(0);
    auto prepareLine = [&](bool heading, CTeam* team, CPlayer* player, int number) {
        for (CRepItem_PlayerItem* column : m_Columns)
            PrepareColumn(*column, heading, heading ? m_HeaderFont : m_DetailFont, team, player, number);
    };
    // The figure columns take the same room on every line of the table: worked out once, as a row lays it out.
    std::vector<CRepItem_StatColumn::Slot> slots = BlockSlots(dc, 0, figures);
    // A name on a line of its own has the room up to the block's edge.
    auto room = [&](bool heading) {
        // Sets the end of each cell's room from the line as loaded, so prepareLine has to run
        // before room is called.
        CRepItem_StatColumn::SetSlotEnds(dc, SlotsOfLine(slots, 0, heading), right);
        const CRepItem_StatColumn::Slot& slot = slots[name];
        // If the end found does not lie right of the slot's start, the slot's own width is the
        // room, and the result is at least 1.
        return std::max(1, nameColumn.m_SlotEnd > slot.left ? nameColumn.m_SlotEnd - slot.left : slot.width);
    };
    // The next text on a line starts no further left than its own slot, so a text two blanks narrower than
    // its slot (and the block) is drawn whole: most names of most tables are, and need no line worked out.
    // Each way the table tries measures every name: a font is selected once for the names measured in it,
    // and its blank read once, until a name's line is worked out in other fonts.
    const int sure = std::min(slots[name].width, right - slots[name].left);
    const CFontData* selected = nullptr;
    int detailBlank = -1;
    int headerBlank = -1;
    auto wholeIn = [&](const QString& text, const CFontData& font) {
        if (selected != &font) {
            SelectReportFont(dc, font, font.m_Height, QString());
            selected = &font;
        }
        // The blank is kept per font by address, so only the two member fonts may be passed, not
        // copies of them.
        int& blank = &font == &m_DetailFont ? detailBlank : headerBlank;
        if (blank < 0) blank = dc.GetTextExtent(QStringLiteral(" ")).width();
        // With 2000 twips sure and a blank of 60, a text of 1880 passes here and one of 1900 goes
        // on to the full check.
        return dc.GetTextExtent(text).width() <= sure - 2 * blank;
    };
    for (const ListedBowler& bowler : bowlers) {
        // A name of one part ("Bowler 12") is kept whole, or cut where no other bowler's starts so: it asks for
        // its room as much as any.
        if (!bowler.player) continue;
        PrepareColumn(nameColumn, false, m_DetailFont, bowler.team, bowler.player, bowler.number);
        const QString text = nameColumn.CellText(false);
        if (wholeIn(text, m_DetailFont)) continue;
        // Working out the line may select other fonts, so the next quick check has to select its
        // font again.
        selected = nullptr;
        prepareLine(false, bowler.team, bowler.player, bowler.number);
        const int slot = room(false);
        // The name must be measured in the detail font, whatever room left selected.
        SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
        if (!BowlerNameHolds(dc, *m_Shown, *bowler.player, text, slot)) return false;
    }
    for (CTeam* team : teams) {
        PrepareColumn(nameColumn, true, m_HeaderFont, team, nullptr, 0);
        const QString heading = nameColumn.CellText(false);
        if (heading.trimmed().isEmpty() || wholeIn(heading, m_HeaderFont)) continue;
        selected = nullptr;
        prepareLine(true, team, nullptr, 0);
        const int slot = room(true);
        SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, QString());
        if (!TeamNameHolds(dc, *team, heading, slot)) return false;
    }
    return true;
}

// Stands in for the table's figures when m_Figures is not set. Columns are then fitted to the
// bowlers of this row alone.
FigureShapes CRepItem_CustomPlayerStats::RowFigures() const {
    std::vector<ListedBowler> bowlers;
    if (m_ListByTeam) {
        const RowMembers members = MembersOfRow();
        for (int k = 0; k < m_RowCount && k < kMaxRowEntries; ++k)
            for (CPlayer* member : members[static_cast<std::size_t>(k)]) bowlers.push_back({member, RowTeam(k), 0});
    } else {
        for (int k = 0; k < kMaxRowEntries; ++k)
            if (CPlayer* player = RowPlayer(k))
                bowlers.push_back({player, nullptr, m_RowNumbers[static_cast<std::size_t>(k)]});
    }
    return FiguresOf(bowlers);
}

// One entry for each block; a block without a team keeps an empty list.
CRepItem_CustomPlayerStats::RowMembers CRepItem_CustomPlayerStats::MembersOfRow() const {
    RowMembers members;
    for (int k = 0; k < m_RowCount; ++k)
        if (CTeam* team = RowTeam(k)) members[static_cast<std::size_t>(k)] = team->HumanMembers();
    return members;
}

// The longest team decides how many lines the row needs; shorter ones leave blanks. Zero when no
// team has a bowler.
int CRepItem_CustomPlayerStats::MemberLines(const RowMembers& members) {
    std::size_t lines = 0;
    for (const std::vector<CPlayer*>& block : members) lines = std::max(lines, block.size());
    return static_cast<int>(lines);
}

// Steps are negative, because y falls down the page. That is why heights are added to y, and why a
// height fits when it is greater than or equal to the room.
int CRepItem_CustomPlayerStats::LineStep(const CFontData& font) const {
    return StepBelowFont(ReportLineStep(kLinePercent, font), font);
}

int CRepItem_CustomPlayerStats::PartsOfLine(bool heading) const {
    return static_cast<int>(LineStarts(heading).size());
}

int CRepItem_CustomPlayerStats::HeadingStep(const CFontData& captions) const {
    return StepClearingCell(ReportLineStep(kHeadingPercent, captions), captions.m_TextHeight,
                            FontLeading(m_DetailFont));
}

// The header font at another size, for captions made smaller to leave room on a page. Size 0 means
// none was chosen and gives the font as set. The test of asSet also keeps the division below from
// a zero divisor.
CFontData CRepItem_CustomPlayerStats::CaptionsFont(int size) const {
    const int asSet = -m_HeaderFont.m_Height;
    if (size == 0 || size == asSet || asSet <= 0) return m_HeaderFont;
    CFontData font = m_HeaderFont;
    // Its letters' height as measured at the size set, in proportion.
    font.m_TextHeight = static_cast<int>(static_cast<long long>(m_HeaderFont.m_TextHeight) * size / asSet);
    font.m_Height = static_cast<decltype(font.m_Height)>(-size);
    return font;
}

// The step to the first line of bowlers plus one line step for each further part of the captions.
// With two parts, one line step is added.
int CRepItem_CustomPlayerStats::CaptionsHeight(const CFontData& captions) const {
    // A team list's heading line stands further above its members, clear of a tall face's cell.
    const int first = m_ListByTeam ? StepClearingCell(ReportLineStep(kTeamHeadingPercent, captions),
                                                      captions.m_TextHeight, FontLeading(m_DetailFont))
                                   : HeadingStep(captions);
    return first + (PartsOfLine(true) - 1) * LineStep(captions);
}

// Runs after the way has been chosen, since the number of printed lines for captions and bowlers
// enters the sum. Both fonts are measured first because the steps need their text heights.
void CRepItem_CustomPlayerStats::ChooseCaptionSize(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    // The table breaks between its lines of bowlers (a team's members): one of those is its row here.
    const int line = LineStep(m_DetailFont);
    const int row = PartsOfLine(false) * line;
    const int page = CRepItem_Heading::PageRoomBelow(dc, *m_Shown);
    m_CaptionSize = CaptionSizeLeavingRoom(-m_HeaderFont.m_Height, [&](int size) {
        // All terms are negative, so the captions at this size leave enough room when the sum is
        // not below the page's.
        return CaptionsHeight(CaptionsFont(size)) + RoomBelowCaptions(page, row, line) >= page;
    });
}

// A player row that opens a page draws the captions above itself; team rows have their own
// headings and are left out. The flag changes both the height and the layout, so it has to be set
// before GetHeight is asked.
bool CRepItem_CustomPlayerStats::CarryCaptions(bool opensPage) {
    *m_CarriesCaptions = opensPage && m_Generated && !m_ListByTeam;
    return *m_CarriesCaptions;
}

// The item in the layout itself is only the captions line of a player list, and nothing in a team
// list. Generated rows count their range in m_Members, which is in printed lines; an end not set
// means up to the last line.
int CRepItem_CustomPlayerStats::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    // A second line for the figures of each name, below it; the headings' for the captions. A part of a line
    // a page broke has the printed lines it draws.
    if (!m_ListByTeam) {
        if (m_Generated) return PlayerLineHeight(m_Members->first, m_Members->end.value_or(PartsOfLine(false)));
        return CaptionsHeight(CaptionsFont());
    }
    if (!m_Generated) return 0;
    const int lines = MemberLines(MembersOfRow()) * PartsOfLine(false);
    return TeamRowHeight(m_Members->first, m_Members->end.value_or(lines), lines);
}

int CRepItem_CustomPlayerStats::PlayerLineHeight(int first, int end) const {
    return (end - first) * LineStep(m_DetailFont) + (*m_CarriesCaptions ? CaptionsHeight(CaptionsFont()) : 0);
}

// Height of the printed lines from first to end, with the headings repeated on each part. The team
// line and the gap belong to the part that reaches the end: four single lines broken after 3 give
// heights of 3 lines, and of 1 + 1 lines with the gap.
int CRepItem_CustomPlayerStats::TeamRowHeight(int first, int end, int lines) const {
    const bool last = end >= lines;
    const int printed = end - first + (m_TeamAverage && last ? 1 : 0);
    int height = printed * LineStep(m_DetailFont) + CaptionsHeight(CaptionsFont());
    // Hundredths of an inch to twips, made negative like the steps: a gap of 5 gives 1440 * 5 /
    // -100 = -72.
    if (m_TeamGap != 0 && last) height += kTwipsPerInch * m_TeamGap / -kHundredthsPerInch;
    return height;
}

// Splits the row where the room ends and returns the part that goes on to the next page. Null
// means there is nothing to split: the row fits whole, or not even one line fits.
std::unique_ptr<CRepItem> CRepItem_CustomPlayerStats::BreakOff(ReportDc& dc, int room) {
    if (!m_Generated || !m_Shown) return nullptr;
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    if (!m_ListByTeam) {
        if (m_RowCount == 0) return nullptr;
        const std::optional<int> fits = RowsThatFit(*m_Members, m_Members->end.value_or(PartsOfLine(false)), room,
                                                    [&](int first, int end) { return PlayerLineHeight(first, end); });
        if (!fits) return nullptr;
        return CarryRowsOn(*this, *fits, [](CRepItem_CustomPlayerStats& item) -> RowRange& { return *item.m_Members; });
    }
    const int parts = PartsOfLine(false);
    const int lines = MemberLines(MembersOfRow()) * parts;
    const int first = m_Members->first;
    const int end = m_Members->end.value_or(lines);
    // Height and room are both negative, so a part fits while its height is not below the room.
    auto fitsRoom = [&](int to) { return TeamRowHeight(first, to, lines) >= room; };
    if (fitsRoom(end)) return nullptr;
    // The most whole members whose part fits; where not even the first does below the teams and captions (his
    // figures on more lines than a page holds below them), the most of his lines that do.
    auto nextMember = [parts](int at) { return (at / parts + 1) * parts; };
    int fits = first;
    // With 2 lines a member and 10 in all, this tries 2, 4, 6 and 8 and keeps the last one that
    // fits. The end itself is left out, as the whole was found not to fit.
    for (int at = nextMember(first); at < end && fitsRoom(at); at = nextMember(at)) fits = at;
    if (fits == first)
        for (int at = first + 1; at < std::min(end, nextMember(first)) && fitsRoom(at); ++at) fits = at;
    // Splitting off nothing would hand on the same row again without any progress.
    if (fits == first) return nullptr;
    return CarryRowsOn(*this, fits, [](CRepItem_CustomPlayerStats& item) -> RowRange& { return *item.m_Members; });
}

// Loads a shared column with everything that one cell's text and look depend on. It also resets
// the width, so a place worked out by the layout has to be put in after this call.
void CRepItem_CustomPlayerStats::PrepareColumn(CRepItem_PlayerItem& column, bool heading, const CFontData& font,
                                               CTeam* team, CPlayer* player, int number) const {
    column.m_Shown = m_Shown;
    // Divides first, so each column is rounded down: a block of 3333 twips gives 33 a percent, and
    // a width of 25 gives 825. Columns of 100 percent or less in all thus stay inside the block.
    column.m_CellWidth = column.m_Width * (BlockWidth() / kPercent);
    column.m_HeadingRow = heading ? TRUE : FALSE;
    column.m_RowBasis = m_Basis;
    column.m_ByTeam = m_ListByTeam ? TRUE : FALSE;
    // Only this kind of team line picks particular members, and so only it needs them marked.
    column.m_MarkCounted = m_ListByTeam && m_TeamAverage && m_TeamAverageKind == kTopMaleAndFemale ? TRUE : FALSE;
    column.m_pTeam = team;
    column.m_pPlayer = player;
    column.m_Number = number;
    column.m_Font = font;
    column.m_NameForms = m_NameForms;
    column.m_FigureStretch = m_FigureStretch != 0 ? *m_FigureStretch : kFontStretchNormal;
    column.m_HeadingStretch = heading ? m_CaptionStretch : kFontStretchNormal;
}

// A block whose team has fewer members gets null, which overwrites the member left there by the
// line before.
void CRepItem_CustomPlayerStats::SetMembersOnLine(Line& line, const RowMembers& members, int m) {
    for (std::size_t b = 0; b < line.players.size(); ++b) {
        const std::vector<CPlayer*>& block = members[b];
        line.players[b] = line.teams[b] && static_cast<std::size_t>(m) < block.size() ? block[std::size_t(m)] : nullptr;
    }
}

// Works out the figures of a team's summary line. For the kind with a man and a woman it also
// marks the counted members in the league's player objects, which LayOut relies on for the names.
// An unknown kind or no league leaves the count at 0.
CRepItem_CustomPlayerStats::TeamLine CRepItem_CustomPlayerStats::ComputeTeamLine(CTeam& team) const {
    TeamLine line;
    if (!m_Shown) return line;
    ShownLeague& shown = *m_Shown;
    // A local copy, so the sorting and swapping below do not change the team's order.
    std::vector<CPlayer*> members = team.HumanMembers();
    const int counted = std::min<int>(shown.m_PlayersPerTeam, static_cast<int>(members.size()));
    std::erase(members, nullptr);

    switch (m_TeamAverageKind) {
        case kFirstMembers: {
            long entering = 0;
            long pins = 0;
            long games = 0;
            for (int i = 0; i < counted && i < static_cast<int>(members.size()); ++i) {
                const CPlayer& p = *members[static_cast<std::size_t>(i)];
                entering += p.m_EnteringAverage;
                pins += shown.m_HandicapLeague ? p.m_PinsH : p.m_PinsS;
                games += shown.m_HandicapLeague ? p.m_GamesH : p.m_GamesS;
                ++line.count;
            }
            line.entering = line.count != 0 ? entering / line.count : 0;
            // Pins times ten over games: 5400 pins in 30 games give 1800, printed as 180.0. No
            // games give 0 instead of a division by zero.
            line.average = games != 0 ? pins * kTenths / games : 0;
            break;
        }
        case kTopMaleAndFemale: {
            // Stable, so members with equal entering averages keep their order in the team and the
            // same ones are counted each time.
            std::stable_sort(members.begin(), members.end(), [](const CPlayer* a, const CPlayer* b) {
                return a->m_EnteringAverage > b->m_EnteringAverage;
            });
            const int n = std::min<int>(counted, static_cast<int>(members.size()));
            auto female = [](const CPlayer* p) { return (p->m_Status & PlayerStatus::Female) != 0; };
            // When the best n include no woman, the best woman further down replaces the last of
            // them. With n of 3 and the first woman in sixth place, the third and sixth change
            // places. A team without a woman keeps its best n.
            if (n > 0 && std::none_of(members.begin(), members.begin() + n, female)) {
                const auto firstFemale = std::find_if(members.begin() + n, members.end(), female);
                if (firstFemale != members.end()) std::iter_swap(members.begin() + (n - 1), firstFemale);
            }
            // Clears the marks of all members first, so one counted in an earlier calculation does
            // not keep the mark.
            for (CPlayer* p : members) p->m_CountedInTeamLine = FALSE;
            const Competition competition = CompetitionOf(m_Basis != kScratchBasis);
            for (int i = 0; i < n; ++i) {
                CPlayer& p = *members[static_cast<std::size_t>(i)];
                p.m_CountedInTeamLine = TRUE;
                // A sum over the counted members, each cut to whole pins first: 1805 and 1799 add
                // 180 and 179.
                line.entering += p.m_EnteringAverage / kTenths;
                line.average += static_cast<long>(p.CalcAverage(competition, shown.m_GamesWithEnteringAverage));
            }
            line.count = n;
            break;
        }
        case kTeamAverage:
            for (int i = 0; i < counted && i < static_cast<int>(members.size()); ++i) {
                line.average += members[static_cast<std::size_t>(i)]->m_Average;
                ++line.count;
            }
            break;
        default:
            break;
    }
    return line;
}

// Puts the team line into words. The kind is tested before the count because ComputeTeamLine
// leaves an unknown kind at 0 as well, which would otherwise print as an empty team.
QString CRepItem_CustomPlayerStats::TeamLineText(const TeamLine& line, bool withCount) const {
    // A kind of line the program does not know draws nothing, not even the empty team's count.
    if (m_TeamAverageKind > kTeamAverage) return QString();
    if (line.count == 0) return QStringLiteral("0 Players");
    switch (m_TeamAverageKind) {
        case kFirstMembers: {
            // Both figures are tenths of a pin: printed with their point, as every other average is, not
            // as a whole number ten times the average.
            const QString figures =
                QStringLiteral("Eavg %1, Avg %2").arg(TenthsText(line.entering), TenthsText(line.average));
            return withCount ? figures + QStringLiteral(" (%1 Players)").arg(line.count) : figures;
        }
        case kTopMaleAndFemale:
            return withCount ? QString::asprintf("Eavg %3ld (%d Players)", line.entering, line.count)
                             : QString::asprintf("Eavg %3ld", line.entering);
        case kTeamAverage:
            return withCount ? QString::asprintf("Team Average %3ld (1st %d Players)", line.average, line.count)
                             : QString::asprintf("Team Average %3ld", line.average);
        default:
            return QString();
    }
}

CRepItem_CustomPlayerStats::Line CRepItem_CustomPlayerStats::RowTeamsLine() const {
    Line line;
    for (int k = 0; k < kMaxRowEntries; ++k) line.teams[static_cast<std::size_t>(k)] = RowTeam(k);
    // Makes PlaceLine and WriteLine pass over blocks without a team, as on the last row of a
    // table.
    line.teamsOnly = true;
    return line;
}

// Limited to the report's right edge, which the last block must not pass.
int CRepItem_CustomPlayerStats::BlockRight(int k) const {
    return std::min(kReportLeftEdge + (k + 1) * BlockWidth(), kReportRightEdge);
}

// Blocks before the last stop one blank short, so that their last figure does not touch the next
// block. Leaves the header font selected on the device in that case, so callers select their own
// afterwards.
int CRepItem_CustomPlayerStats::FiguresRight(ReportDc& dc, int k) const {
    if (k + 1 >= BlockCount()) return BlockRight(k);
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, QString());
    return BlockRight(k) - dc.GetTextExtent(QStringLiteral(" ")).width();
}

// Works out where each column of block k stands, in table order, whichever printed line it ends up
// on. The columns stand side by side first, the figures are then fitted, and only then are the
// lower lines moved left. FigureBreaksFor passes false for keepInside because it needs the
// columns' true widths to find its breaks.
std::vector<CRepItem_StatColumn::Slot> CRepItem_CustomPlayerStats::BlockSlots(ReportDc& dc, int k,
                                                                              const FigureShapes& figures,
                                                                              bool keepInside) {
    for (CRepItem_PlayerItem* column : m_Columns) PrepareColumn(*column, false, m_DetailFont, nullptr, nullptr, 0);
    // A line closed up gives its blank columns no room.
    const bool closed = m_CloseUp != kAsSetOut;
    const int left = kReportLeftEdge + k * BlockWidth();
    std::vector<CRepItem_StatColumn::Slot> slots =
        CRepItem_StatColumn::SideBySide(m_Columns, left, [closed](const CRepItem_PlayerItem& column) {
            return closed && column.m_StatId == static_cast<BYTE>(PlayerStatColumn::Space) ? 0 : column.m_CellWidth;
        });
    const int right = FiguresRight(dc, k);
    CRepItem_StatColumn::FitFigureColumns(dc, slots, figures, m_HeaderFont, m_DetailFont, RoomForNames(right));
    if (!m_SecondLine || m_CloseUp < kFiguresFromLeft) return slots;
    // Closed up further, each line of figures below a name starts at the block's left.
    const std::vector<int> starts = LineStarts(false);
    for (std::size_t line = 1; line < starts.size(); ++line) {
        const auto from = static_cast<std::size_t>(starts[line]);
        if (from >= slots.size()) break;
        // Moves each lower line as a whole, so the spacing between its columns stays. A line
        // starting 1500 twips from the block's left is moved back by 1500.
        const int shift = slots[from].left - left;
        for (std::size_t c = from; c < slots.size(); ++c) slots[c].left -= shift;
    }
    // The most closed up keeps even a column wider than the block inside it: its heading cut, its figure
    // drawn from further left.
    if (keepInside && m_CloseUp >= kFiguresAsNeeded)
        for (CRepItem_StatColumn::Slot& slot : slots) slot.width = std::max(0, std::min(slot.width, right - slot.left));
    return slots;
}

// Adds one logical line to the layout as one or more printed lines. Returns the y of the last
// printed line, not of the one after it, so the caller adds the step that suits what follows.
int CRepItem_CustomPlayerStats::PlaceLine(ReportDc& dc, const Line& line, int y,
                                          std::array<std::vector<CRepItem_StatColumn::Slot>, kMaxRowEntries>& slots,
                                          RowLayout& layout) {
    const int parts = PartsOfLine(line.heading);
    for (int part = 0; part < parts; ++part) {
        LaidOutLine laid;
        laid.line = line;
        laid.y = y;
        std::tie(laid.first, laid.end) = ColumnsOfLine(part, line.heading);
        for (int k = 0; k < BlockCount(); ++k) {
            const auto b = static_cast<std::size_t>(k);
            if (line.teamsOnly && !line.teams[b]) continue;
            for (CRepItem_PlayerItem* column : m_Columns)
                PrepareColumn(*column, line.heading, line.heading ? CaptionsFont() : m_DetailFont, line.teams[b],
                              line.players[b], line.numbers[b]);
            const std::vector<CRepItem_StatColumn::Slot> printed = SlotsOfLine(slots[b], part, line.heading);
            // The ends depend on the texts loaded just above, and the next block loads the same
            // columns again, so its places are copied out at once.
            CRepItem_StatColumn::SetSlotEnds(dc, printed, BlockRight(k));
            laid.blocks[b] = CRepItem_StatColumn::PlacesOf(printed);
        }
        layout.lines.push_back(std::move(laid));
        if (part + 1 < parts) y += LineStep(line.heading ? CaptionsFont() : m_DetailFont);
    }
    return y;
}

// Prepares one summary text for each block that has a team; the others stay without a value and
// Draw skips them. The room is a blank short of the block, to keep neighbouring texts apart.
void CRepItem_CustomPlayerStats::LayOutTeamLines(ReportDc& dc, const Line& teams, int y, RowLayout& layout) const {
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
    layout.teamLineY = y;
    layout.teamLineRoom = BlockWidth() - dc.GetTextExtent(QStringLiteral(" ")).width();
    for (int k = 0; k < BlockCount(); ++k) {
        CTeam* team = teams.teams[static_cast<std::size_t>(k)];
        if (!team) continue;
        const TeamLine teamLine = ComputeTeamLine(*team);
        QString text = TeamLineText(teamLine);
        // The count of players gives way before a figure is cut.
        if (NarrowestWidth(dc, text) > layout.teamLineRoom) text = TeamLineText(teamLine, false);
        layout.teamLines[static_cast<std::size_t>(k)] = text;
    }
}

// Finds one stretch for all captions: the narrowest that any of them needs, starting from the
// font's own. Fitting each alone would print captions of different widths side by side. Names are
// left out, as they have their own fitting.
int CRepItem_CustomPlayerStats::CaptionStretch(
    ReportDc& dc, const std::array<std::vector<CRepItem_StatColumn::Slot>, kMaxRowEntries>& slots) const {
    const CFontData captions = CaptionsFont();
    SelectReportFont(dc, captions, captions.m_Height, QString());
    // A caption keeps a blank short of its cell, as it is drawn.
    const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
    int stretch = dc.Font().stretch;
    for (int k = 0; k < BlockCount(); ++k)
        for (const CRepItem_StatColumn::Slot& slot : slots[static_cast<std::size_t>(k)]) {
            const CRepItem_StatColumn& cell = *slot.cell;
            if (cell.ShowsName() || cell.m_Heading.isEmpty() || cell.m_StatId == 0) continue;
            stretch = std::min(stretch, FitText(dc, cell.m_Heading, std::max(1, slot.width - blank)).stretch);
        }
    return stretch;
}

// Works out the places of everything this item draws, with y counted from its own top. The slots
// come first, then the caption stretch taken from them, then the lines, since PrepareColumn passes
// the stretch on to heading cells.
CRepItem_CustomPlayerStats::RowLayout CRepItem_CustomPlayerStats::LayOut(ReportDc& dc) {
    RowLayout layout;
    if (m_ListByTeam && !m_Generated) return layout;
    KeepFontAndColour keep(dc);
    FigureShapes own;
    // Rows from ExpandRows share the table's figures; a row without them measures its own.
    if (!m_Figures) own = RowFigures();
    const FigureShapes& figures = m_Figures ? *m_Figures : own;
    std::array<std::vector<CRepItem_StatColumn::Slot>, kMaxRowEntries> slots;
    for (int k = 0; k < BlockCount(); ++k) slots[static_cast<std::size_t>(k)] = BlockSlots(dc, k, figures);
    m_CaptionStretch = CaptionStretch(dc, slots);
    if (!m_ListByTeam) {
        int y = 0;
        if (m_Generated && *m_CarriesCaptions) {
            Line captions;
            captions.heading = true;
            y = PlaceLine(dc, captions, y, slots, layout) + HeadingStep(CaptionsFont());
        }
        const std::size_t from = layout.lines.size();
        PlaceLine(dc, PlayerListLine(), y, slots, layout);
        const int first = m_Members->first;
        // All parts of the bowler's line are placed and those on another page dropped, so a broken
        // row has the same columns as a whole one.
        KeepPrintedLines(layout, from, first, m_Members->end.value_or(PartsOfLine(false)) - first);
        return layout;
    }

    Line line = RowTeamsLine();
    line.heading = true;
    int y = PlaceLine(dc, line, 0, slots, layout) + HeadingStep(CaptionsFont());
    // The names of the members a team's line counts carry its mark.
    if (m_TeamAverage && m_TeamAverageKind == kTopMaleAndFemale)
        for (CTeam* team : line.teams)
            if (team) ComputeTeamLine(*team);
    line.heading = false;
    const RowMembers members = MembersOfRow();
    const int parts = PartsOfLine(false);
    const int lines = MemberLines(members) * parts;
    // A part of a row a page broke places its own printed lines of its members under the heading line.
    const int first = m_Members->first;
    const int end = m_Members->end.value_or(lines);
    const std::size_t from = layout.lines.size();
    // Starts at the member that holds line first, even if some of that member's lines are already
    // printed. With 3 parts, first 4 and end 9, members 1 and 2 are placed as six lines;
    // KeepPrintedLines then drops 4 % 3 = 1 and keeps 5.
    for (int m = first / parts; m * parts < end; ++m) {
        SetMembersOnLine(line, members, m);
        PlaceLine(dc, line, y + (m - first / parts) * parts * LineStep(m_DetailFont), slots, layout);
    }
    KeepPrintedLines(layout, from, first % parts, end - first);
    y += (end - first) * LineStep(m_DetailFont);
    if (m_TeamAverage && end >= lines) LayOutTeamLines(dc, line, y, layout);
    return layout;
}

// Cuts the lines placed since index from down to those of this part; headings before that index
// stay. The tail goes first, so the positions at the front are still right for the second erase.
void CRepItem_CustomPlayerStats::KeepPrintedLines(RowLayout& layout, std::size_t from, int skipped, int kept) const {
    const auto begin = static_cast<std::ptrdiff_t>(from);
    const auto end = std::min(layout.lines.size(), from + static_cast<std::size_t>(skipped + kept));
    layout.lines.erase(layout.lines.begin() + static_cast<std::ptrdiff_t>(end), layout.lines.end());
    layout.lines.erase(layout.lines.begin() + begin, layout.lines.begin() + begin + skipped);
    // The step is negative, so subtracting it moves the kept lines up into the room of those
    // dropped.
    for (std::size_t l = from; l < layout.lines.size(); ++l) layout.lines[l].y -= skipped * LineStep(m_DetailFont);
}

void CRepItem_CustomPlayerStats::DrawLine(ReportDc& dc, const PrintInfo& info, const LaidOutLine& laid) {
    const Line& line = laid.line;
    for (int k = 0; k < BlockCount(); ++k) {
        const auto b = static_cast<std::size_t>(k);
        // PlaceLine leaves a block without a team empty, and there are no places to index.
        if (laid.blocks[b].empty()) continue;
        for (int c = laid.first; c < laid.end; ++c) {
            CRepItem_PlayerItem* column = m_Columns[c];
            PrepareColumn(*column, line.heading, line.heading ? CaptionsFont() : m_DetailFont, line.teams[b],
                          line.players[b], line.numbers[b]);
            const CRepItem_StatColumn::Place& place = laid.blocks[b][static_cast<std::size_t>(c - laid.first)];
            // The layout's place replaces the plain width PrepareColumn has just set.
            column->m_CellWidth = place.width;
            column->m_X = place.left;
            column->m_SlotEnd = place.slotEnd;
            column->m_Y = m_Y + laid.y;
            if (column->m_StatId != static_cast<BYTE>(PlayerStatColumn::Space)) column->Draw(dc, info);
        }
    }
}

// One table row with its cells in column order. Second lines, stretches and smaller captions play
// no part here, since the widths are not taken from the layout.
void CRepItem_CustomPlayerStats::WriteLine(HtmlWriter& html, const Line& line) {
    html.Markup(u"<TR>");
    for (int k = 0; k < BlockCount(); ++k) {
        const auto b = static_cast<std::size_t>(k);
        if (line.teamsOnly && !line.teams[b]) continue;
        for (CRepItem_PlayerItem* column : m_Columns) {
            if (column->m_StatId == static_cast<BYTE>(PlayerStatColumn::Space)) continue;
            PrepareColumn(*column, line.heading, line.heading ? m_HeaderFont : m_DetailFont, line.teams[b],
                          line.players[b], line.numbers[b]);
            column->WriteHTML(html);
        }
    }
    html.Markup(u"</TR>\n");
}

// The layout's own item stands for the captions, while a generated row carries its bowlers and
// their list numbers.
CRepItem_CustomPlayerStats::Line CRepItem_CustomPlayerStats::PlayerListLine() const {
    Line line;
    line.heading = !m_Generated;
    if (m_Generated) {
        for (int k = 0; k < kMaxRowEntries; ++k) {
            const auto b = static_cast<std::size_t>(k);
            line.players[b] = RowPlayer(k);
            line.numbers[b] = m_RowNumbers[b];
        }
    }
    return line;
}

// The range in m_Members and the captions flag must be final here, as the layout is made from
// them. The font and colour of the device are put back on leaving.
void CRepItem_CustomPlayerStats::Draw(ReportDc& dc, const PrintInfo& info) {
    if (m_ListByTeam && !m_Generated) return;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    // Laid out as it is drawn, as it stands now: a report measures every row of every page, but draws only
    // the rows of the page shown, and the height of a row does not depend on where its cells stand.
    const RowLayout layout = LayOut(dc);
    for (const LaidOutLine& line : layout.lines) DrawLine(dc, info, line);
    const bool headed = std::any_of(layout.lines.begin(), layout.lines.end(),
                                    [](const LaidOutLine& line) { return line.line.heading; });
    // Records whether captions were really drawn at a reduced size; a row without a heading line
    // leaves it false.
    m_Drawn->captionsSmaller = headed && CaptionsFont().m_Height != m_HeaderFont.m_Height;
    if (!m_TeamAverage || !m_ListByTeam) return;
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
    for (int k = 0; k < BlockCount(); ++k)
        if (const std::optional<QString>& text = layout.teamLines[static_cast<std::size_t>(k)])
            DrawTextClipped(dc, kReportLeftEdge + k * BlockWidth(), m_Y + layout.teamLineY, *text, layout.teamLineRoom);
}

void CRepItem_CustomPlayerStats::WriteHTML(HtmlWriter& html) {
    // A row a page broke is written whole by its first part.
    if (m_Members->first > 0) return;
    if (!m_ListByTeam) {
        WriteLine(html, PlayerListLine());
        return;
    }
    // A row of teams without a bowler among them writes nothing, nor does the layout's own item.
    const RowMembers members = MembersOfRow();
    // Counts members, not printed lines, because each member is one table row in HTML however many
    // lines he takes on paper.
    const int lines = MemberLines(members);
    if (lines == 0) return;
    Line line = RowTeamsLine();
    line.heading = true;
    WriteLine(html, line);
    line.heading = false;
    for (int m = 0; m < lines; ++m) {
        SetMembersOnLine(line, members, m);
        WriteLine(html, line);
    }
}
