/*
 * Prints awards in one of two forms. In the individual style the item draws nothing itself:
 * ExpandRows adds an optional title, a caption line and a detail item per award to the report.
 * Otherwise PrepareTable ranks the players by award count for each used column, and the item draws
 * the results side by side. Columns that do not go across together are set in blocks, and each
 * block after the first gets an item of its own. Prepare must run first, since measuring,
 * breaking, drawing and the HTML all read the rows and blocks it works out.
 */
#include "reports/stats/CRepItem_Awards.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "evaluation/Rankings.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CPlayer.h"
#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/ReportLabels.h"
#include "reports/SexFilter.h"
#include "reports/stats/AwardsListLayout.h"
#include "reports/stats/CRepItem_AwardsDetail.h"
#include "reports/stats/CRepItem_AwardsHeading.h"
#include "reports/stats/ColumnCell.h"
#include "reports/stats/SideBySideColumns.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"

CRepItem_Awards::CRepItem_Awards() : CRepItem(RepItemKind::Awards) {}

namespace {

// The item gained its fonts in this version.
constexpr int kVersionFonts = 41;

// The first round and the resignation flag share one word: round 5 with the flag set is stored as
// 0x8005.
constexpr WORD kFromRoundMask = 0x7FFF;
constexpr WORD kExcludeResignedBit = 0x8000;

constexpr BYTE kIndividualStyleBit = 0x01;
constexpr BYTE kAllAwardsBit = 0x02;
constexpr BYTE kPrintTitleBit = 0x04;
constexpr BYTE kCurrentRoundOnlyBit = 0x08;
// Above the four flags, each column's unused flag takes one bit: column 0 is 0x10, column 2 is
// 0x40. The byte has room for four columns.
constexpr int kColumnUnusedShift = 4;

constexpr BYTE kAllRoundsBit = 0x01;
constexpr BYTE kFirstAwardOnlyBit = 0x02;
constexpr BYTE kHighestAwardOnlyBit = 0x04;

// "All rounds" lists the awards of any round.
constexpr WORD kLastPossibleRound = 999;
// Sex filters are read by their low two bits.
constexpr BYTE kSexFilterBits = 0x03;

// Any nonzero BOOL gives exactly the one bit, so a flag holding 2 cannot spill into its neighbour
// when the bits are joined.
BYTE Bit(BOOL flag, unsigned bit) {
    return flag ? static_cast<BYTE>(bit) : BYTE{0};
}

BOOL Flag(BYTE bits, unsigned bit) {
    return (bits & bit) ? TRUE : FALSE;
}

}  // namespace

// The order of the calls is the record's layout. Where fields are packed, the storing and the
// loading branch must take the same bytes in the same order, or everything after them is read from
// the wrong place.
void CRepItem_Awards::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_SexFilter);
    for (BYTE& sex : m_ColumnSex) ar.Io(sex);
    for (WORD& id : m_ColumnAwardId) ar.Io(id);
    ar.Io(m_AwardId);
    if (ar.IsStoring()) {
        // A first round above 32767 would otherwise turn into the resignation flag.
        m_FromRound &= kFromRoundMask;
        ar << static_cast<WORD>(m_FromRound | (m_ExcludeResigned ? kExcludeResignedBit : 0));
    } else {
        WORD from = 0;
        ar >> from;
        m_FromRound = from & kFromRoundMask;
        m_ExcludeResigned = (from & kExcludeResignedBit) ? TRUE : FALSE;
    }
    ar.Io(m_ToRound).Io(m_NumberToList);
    if (ar.IsStoring()) {
        BYTE flagsA = Bit(m_IndividualStyle, kIndividualStyleBit) | Bit(m_AllAwards, kAllAwardsBit) |
                      Bit(m_PrintTitle, kPrintTitleBit) | Bit(m_CurrentRoundOnly, kCurrentRoundOnlyBit);
        for (std::size_t i = 0; i < kColumnCount; ++i) flagsA |= Bit(m_ColumnUnused[i], 1u << (kColumnUnusedShift + i));
        ar << flagsA;
        ar << static_cast<BYTE>(Bit(m_AllRounds, kAllRoundsBit) | Bit(m_FirstAwardOnly, kFirstAwardOnlyBit) |
                                Bit(m_HighestAwardOnly, kHighestAwardOnlyBit));
    } else {
        BYTE flagsA = 0;
        BYTE flagsB = 0;
        ar >> flagsA >> flagsB;
        m_IndividualStyle = Flag(flagsA, kIndividualStyleBit);
        m_AllAwards = Flag(flagsA, kAllAwardsBit);
        m_PrintTitle = Flag(flagsA, kPrintTitleBit);
        m_CurrentRoundOnly = Flag(flagsA, kCurrentRoundOnlyBit);
        for (std::size_t i = 0; i < kColumnCount; ++i) m_ColumnUnused[i] = Flag(flagsA, 1u << (kColumnUnusedShift + i));
        m_AllRounds = Flag(flagsB, kAllRoundsBit);
        m_FirstAwardOnly = Flag(flagsB, kFirstAwardOnlyBit);
        m_HighestAwardOnly = Flag(flagsB, kHighestAwardOnlyBit);
    }
    // Where the record has no fonts, both members keep the values they had before the load.
    if (!FieldPresent(ar, kVersionFonts)) return;
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
}

void CRepItem_Awards::ApplyDefaultFonts() {
    // The detail font is tried only when copying the header font reports success.
    if (CopyDefaultFont(m_HeaderFont, FontSlot::AwardsHddr)) CopyDefaultFont(m_DetailFont, FontSlot::AwardsDets);
}

void CRepItem_Awards::CopyFrom(const CRepItem_Awards& other) {
    // The rows of the Hi Awards table are worked out again for the copy.
    CopySettingsExcept(*this, other, BaseCopy::KindAndPage, &CRepItem_Awards::m_ShownRows,
                       &CRepItem_Awards::m_TableCells, &CRepItem_Awards::m_OnlyBlock);
}

void CRepItem_Awards::Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    // The table comes first because the choice of columns across measures the names kept in its
    // cells. Of these two calls only one does any work: PrepareTable leaves the individual style
    // alone, and ExpandRows leaves the table alone.
    PrepareTable();
    ExpandRows(items, layingOutFor);
    // Each layout decides afresh: the fonts or the league may have changed since the last. A display or an
    // export has no context to measure on and prints the columns as set.
    *m_ColumnsAcross = 0;
    // -1 stands for every block. SplitIntoBlocks changes it only when there is more than one.
    m_OnlyBlock = -1;
    *m_Part = RowRange{};
    // The individual style has no columns to place, and an item added by an earlier split does not
    // split again.
    if (m_IndividualStyle || m_Generated) return;
    // A single column has no narrower arrangement to try, so it is not measured.
    if (const int used = static_cast<int>(UsedColumns().size()); layingOutFor && used > 1) {
        LayoutMeasuring measuring(*layingOutFor, shown);
        *m_ColumnsAcross =
            FirstWayThatHolds(FewerAcross(used), [&](int across) { return NamesHold(measuring.Dc(), across); });
    }
    // Must follow the choice above, since Blocks divides the columns by m_ColumnsAcross.
    SplitIntoBlocks(items);
}

// This item keeps block 0 and adds a copy of itself for each further block, so that every block is
// measured and placed on the page as an item of its own.
void CRepItem_Awards::SplitIntoBlocks(ObjectList<CRepItem>& items) {
    const std::size_t blocks = Blocks().size();
    if (blocks < 2) return;
    m_OnlyBlock = 0;
    for (std::size_t b = 1; b < blocks; ++b) {
        auto* block = items.Emplace<CRepItem_Awards>();
        block->CopyFrom(*this);
        block->m_Shown = m_Shown;
        block->m_Generated = TRUE;
        block->m_OnlyBlock = static_cast<int>(b);
        // CopyFrom leaves out the rows, the cells and the block number, so they are handed over
        // here. With the row count left at 0 the block would print its captions and nothing below
        // them.
        block->m_ShownRows = m_ShownRows;
        block->m_TableCells = m_TableCells;
        *block->m_ColumnsAcross = *m_ColumnsAcross;
    }
}

QString CRepItem_Awards::Title(const ShownLeague& shown) const {
    QString title;
    if (m_AllAwards) {
        title = QStringLiteral("%1  ").arg(QStringLiteral("All Awards"));
    } else {
        // An unknown award and a deleted one both come back as null and give the same replacement
        // text.
        const CAwards* category = FindCategory(&shown, m_AwardId);
        title = (category ? category->m_Description : QStringLiteral("Award Removed!")) + QStringLiteral("  ");
    }
    title +=
        QStringLiteral("(%1)   %2 ").arg(GetCategoryFilterLabel(m_SexFilter & kSexFilterBits), QStringLiteral("Round"));
    if (m_CurrentRoundOnly)
        title += QString::number(shown.m_CurrentRound);
    else if (m_AllRounds)
        title +=
            QStringLiteral("1 %1 %2 %3").arg(QStringLiteral("thru"), QStringLiteral("Round")).arg(shown.m_CurrentRound);
    else
        title += QStringLiteral("%1 %2 %3 %4")
                     .arg(m_FromRound)
                     .arg(QStringLiteral("thru"), QStringLiteral("Round"))
                     .arg(m_ToRound);
    return title;
}

// Adds the individual style's lines to the report in printing order: title, captions, then the
// awards that pass the filters. The layout depends on all the awards together, so it is chosen
// last and then set on the items already added.
void CRepItem_Awards::ExpandRows(ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    if (!m_IndividualStyle || !m_Shown) return;
    ShownLeague& shown = *m_Shown;
    int first = m_FromRound;
    int last = m_ToRound;
    if (m_AllRounds) {
        // A lower limit of 0 does not bring in awards with round 0; the loop passes over those
        // before it looks at the range.
        first = 0;
        last = kLastPossibleRound;
    } else if (m_CurrentRoundOnly) {
        first = shown.m_CurrentRound;
        last = shown.m_CurrentRound;
    }

    if (m_PrintTitle) {
        auto* line = items.Emplace<CRepItem_AwardsHeading>();
        line->m_Shown = m_Shown;
        line->m_IsTitle = 1;
        line->m_Text = Title(shown);
        line->m_Font = m_HeaderFont;
    }
    // Added before the award lines so that it prints above them, and also when no award passes the
    // filters.
    auto* captions = items.Emplace<CRepItem_AwardsHeading>();
    captions->m_Shown = m_Shown;
    captions->m_Font = m_HeaderFont;
    std::vector<CRepItem_AwardsDetail*> lines;

    // The work list holds each category's awards highest score first, so the first one kept per player
    // is that player's highest. A player's listed categories are kept by id: every id its own mark.
    const bool onePerPlayer = m_HighestAwardOnly || m_FirstAwardOnly;
    std::set<std::pair<WORD, WORD>> listed;  // (player number, award id)
    // The filter's value is turned into status bits here, so each winner needs just one test
    // against m_Status.
    const WORD sexMask = SexFilterMask(m_SexFilter & kSexFilterBits);
    // The order of the chosen list decides which award a player keeps: the highest in the work
    // list, otherwise the one that stands first in m_AwardResults. With both flags set the highest
    // wins.
    for (CAwardData* award : m_HighestAwardOnly ? shown.m_AwardResultsWork : shown.m_AwardResults) {
        if (award->m_Round == 0) continue;
        // An award whose winner has left the league has no one to show.
        CPlayer* winner = shown.FindPlayer(award->m_PlayerNumber);
        if (!winner) continue;
        if (m_ExcludeResigned && (winner->m_Status & PlayerStatus::Resigned)) continue;
        if (!(winner->m_Status & sexMask)) continue;
        if (award->m_Round < first || award->m_Round > last) continue;
        if (!m_AllAwards && award->m_AwardId != m_AwardId) continue;
        // This test must stay last. It marks the player and award as listed, so an award dropped
        // by a later filter, say for its round, would otherwise keep out a following one that
        // belongs in the list.
        if (onePerPlayer && !listed.emplace(winner->m_Number, award->m_AwardId).second) continue;
        auto* line = items.Emplace<CRepItem_AwardsDetail>();
        line->m_Shown = m_Shown;
        line->m_pAward = award;
        line->m_Font = m_DetailFont;
        line->m_CaptionFont = m_HeaderFont;
        lines.push_back(line);
    }
    // Without a context nothing can be measured, and the lines keep the layout and fonts they were
    // given when added.
    if (!layingOutFor) return;
    std::vector<const CAwardData*> awards;
    awards.reserve(lines.size());
    for (const CRepItem_AwardsDetail* line : lines) awards.push_back(line->m_pAward);
    // One layout is chosen from all the awards at once, so that the captions and every line below
    // them share the same columns.
    AwardsListLayout layout = ChooseAwardsListLayout(*layingOutFor, shown, m_HeaderFont, m_DetailFont, awards);
    const CFontData captionFont = AwardsCaptionFont(*layingOutFor, shown, m_HeaderFont, m_DetailFont, layout);
    // Has to be set before the layout is copied to the captions and the lines, which each take
    // their own copy.
    layout.captionsSmaller = captionFont.m_Height != m_HeaderFont.m_Height;
    captions->m_Layout = layout;
    captions->m_Font = captionFont;
    for (CRepItem_AwardsDetail* line : lines) {
        line->m_Layout = layout;
        line->m_CaptionFont = captionFont;
    }
}

// Gives null for a missing league, an unknown id and a deleted category alike, so a caller needs
// one test to choose its replacement text.
const CAwards* CRepItem_Awards::FindCategory(const ShownLeague* shown, WORD id) {
    const CAwards* category = shown ? shown->FindAwardDefinition(id) : nullptr;
    // A deleted category keeps its record only to be reused.
    return category && category->m_Extra1 == 0 ? category : nullptr;
}

QString CRepItem_Awards::GetColumnAwardName(int column) const {
    if (column < 0 || column >= static_cast<int>(kColumnCount)) return QString();
    const CAwards* category = FindCategory(m_Shown, m_ColumnAwardId[static_cast<std::size_t>(column)]);
    return category ? category->m_Description : QStringLiteral("No Award");
}

// Returns indexes into the column settings, not a renumbering: with column 1 unused and the others
// in use, the list begins 0, 2. The same indexes reach into m_ColumnAwardId, m_ColumnSex and
// m_TableCells.
std::vector<std::size_t> CRepItem_Awards::UsedColumns() const {
    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (!m_ColumnUnused[i]) used.push_back(i);
    return used;
}

namespace {

constexpr int kLinePercent = 125;
// Size of the area recorded for a drawn name, the same however long the name is. It reaches from
// the line's y to y - 200.
constexpr int kHitWidth = 2000;
constexpr int kHitHeight = 200;
// Table width in percent by the number of used columns: 50 for one, 80 for two, 100 for four or
// more.
constexpr int kHtmlWidths[] = {50, 80, 90, 100};

// A league that runs one competition shows that one.
void ShowTheLeaguesCompetition(ShownLeague& shown) {
    // When the two flags differ the league runs one competition, and the handicap flag says which.
    // When they are equal, whatever is shown now stays.
    if (shown.m_HandicapLeague != shown.m_ScratchLeague) ShowCompetition(shown, shown.m_HandicapLeague != FALSE);
}

// The left edges of a block's columns, placed as the high-score tables place theirs, and where the room of
// each column's texts ends: at the next column, less a gap, or at the right margin.
struct ColumnPlaces {
    std::vector<int> left;
    std::vector<int> end;
};

ColumnPlaces PlaceBlock(int across, int used, std::size_t columns) {
    ColumnPlaces places;
    places.left = BlockLefts(across, used);
    // A last block may have fewer columns than the others. It keeps their left edges, so the
    // columns line up down the page, and its last column may use the room up to the right margin.
    if (places.left.size() > columns) places.left.resize(columns);
    for (std::size_t k = 0; k < places.left.size(); ++k)
        places.end.push_back(k + 1 < places.left.size() ? places.left[k + 1] - kSideBySideGap : kReportRightEdge);
    return places;
}

// Pads the count to three characters and adds a space, so 7 becomes two spaces, "7" and a space.
// NamesHold, Draw and WriteHTML share it, so what is measured is what is printed.
QString CellFigure(const CRepItem_Awards::TableCell& cell) {
    return QStringLiteral("%1 ").arg(cell.count, 3);
}

}  // namespace

void CRepItem_Awards::PrepareTable() {
    // Cleared before the early return, so an item switched to the individual style or left without
    // a league keeps no rows of an earlier preparation.
    for (auto& cells : m_TableCells) cells.clear();
    m_ShownRows = 0;
    if (m_IndividualStyle || !m_Shown) return;
    ShownLeague& shown = *m_Shown;
    // More rows than bowlers would only lay out empty lines, page after page.
    m_ShownRows = std::min<int>(m_NumberToList, shown.m_Players.GetCount());
    // Chosen before the ranking, so that the players are ranked with the league's own competition
    // shown.
    ShowTheLeaguesCompetition(shown);
    for (std::size_t i : UsedColumns()) {
        // Each column ranks before the next: the ranking reuses the players' positions.
        const int placed = RankPlayersByAwardCount(shown, m_ColumnAwardId[i],
                                                   SexFilterMask(m_ColumnSex[i] & kSexFilterBits), m_ShownRows);
        for (int place = 1; place <= placed; ++place) {
            const auto holder = std::find_if(shown.m_Players.begin(), shown.m_Players.end(),
                                             [place](const CPlayer* p) { return p->m_RankPosition == place; });
            // Row k of a column holds place k + 1. A place without a holder ends the column; going
            // on would move the later places up a row.
            if (holder == shown.m_Players.end()) break;
            // Number, name and count are copied now, because ranking the next column overwrites
            // the positions.
            m_TableCells[i].push_back({(*holder)->m_Number, (*holder)->m_FullName, (*holder)->m_AwardCount});
        }
    }
}

// 0 means no count has been chosen, and all used columns go side by side. A chosen count is capped
// at the used columns, so 3 with only two in use gives 2.
int CRepItem_Awards::ColumnsAcross() const {
    const int used = static_cast<int>(UsedColumns().size());
    return *m_ColumnsAcross > 0 ? std::min(used, *m_ColumnsAcross) : used;
}

std::vector<CRepItem_Awards::Columns> CRepItem_Awards::Blocks() const {
    return ColumnBlocks(UsedColumns(), ColumnsAcross());
}

// Tells whether every caption and name fits its column with this many columns across. It divides
// the columns by the count on trial, not by m_ColumnsAcross, which is not decided until this has
// answered.
bool CRepItem_Awards::NamesHold(ReportDc& dc, int across) const {
    for (const Columns& block : ColumnBlocks(UsedColumns(), across)) {
        const ColumnPlaces places = PlaceBlock(across, static_cast<int>(UsedColumns().size()), block.size());
        // A caption names its award by figures: it is kept whole, condensed at most.
        SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, QString());
        for (std::size_t k = 0; k < places.left.size(); ++k)
            if (CaptionWidth(dc, block[k]) > places.end[k] - places.left[k]) return false;
        // Widths are taken in the selected font, so the captions are checked under the header font
        // before the detail font replaces it for the names.
        SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
        // Without a league the cells are empty, so m_Shown is used here only when there is one.
        for (std::size_t k = 0; k < places.left.size(); ++k)
            for (const TableCell& cell : m_TableCells[block[k]])
                if (!BowlerAfterFigureHolds(dc, *m_Shown, m_Shown->FindPlayer(cell.player), CellFigure(cell), cell.name,
                                            places.end[k] - places.left[k]))
                    return false;
    }
    return true;
}

// The award's name counts at its narrowest, the space and the sex label at full width. The header
// font must be selected in the context.
int CRepItem_Awards::CaptionWidth(ReportDc& dc, std::size_t column) const {
    return NarrowestWidth(dc, GetColumnAwardName(static_cast<int>(column))) +
           dc.GetTextExtent(QStringLiteral(" ")).width() +
           dc.GetTextExtent(GetCategoryFilterLabel(m_ColumnSex[column] & kSexFilterBits)).width();
}

int CRepItem_Awards::GetHeight(ReportDc& dc) {
    // The lines added by ExpandRows are items with heights of their own, so this one takes no
    // room.
    if (m_IndividualStyle) return 0;
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    // A part without an end runs to the last row. Ten rows broken after the sixth give the parts 0
    // to 6 and 6 to 10, the end not included.
    return PartHeight(m_Part->first, m_Part->end.value_or(m_ShownRows));
}

int CRepItem_Awards::PartHeight(int first, int end) const {
    const int header = ReportLineStep(kLinePercent, m_HeaderFont);
    // Each block's captions and rows, and a line below them; they count whether or not any column is in
    // use.
    const int rows = end - first + (end >= m_ShownRows ? 1 : 0);
    // The closing line counts only in the part that reaches the last row: of ten rows split after
    // six, the first part counts 6 lines and the second 5. The captions count in both, since Draw
    // repeats them.
    const int block = rows * ReportLineStep(kLinePercent, m_DetailFont) + header;
    // The same condition as in Draw. The two must change together, or the height no longer matches
    // what is printed.
    const int title = m_PrintTitle && PrintsBlock(0) && first == 0 ? header : 0;
    const int blocks = static_cast<int>(Blocks().size());
    return title + (m_OnlyBlock >= 0 || blocks == 0 ? 1 : blocks) * block;
}

std::unique_ptr<CRepItem> CRepItem_Awards::BreakOff(ReportDc& dc, int room) {
    // Only a block printed alone breaks: the lay-out gives every block after the first an item of its own.
    if (m_IndividualStyle || !m_Shown || (m_OnlyBlock < 0 && Blocks().size() > 1)) return nullptr;
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    // Each possible part is measured through PartHeight, so the title, the captions and the
    // closing line are included when the rows are fitted to the room.
    const std::optional<int> fits = RowsThatFit(*m_Part, m_Part->end.value_or(m_ShownRows), room,
                                                [&](int first, int end) { return PartHeight(first, end); });
    if (!fits) return nullptr;
    std::unique_ptr<CRepItem_Awards> rest =
        CarryRowsOn(*this, *fits, [](CRepItem_Awards& item) -> RowRange& { return *item.m_Part; });
    // As for a split-off block, the values CopyFrom leaves out are handed over. The rest must also
    // keep the block number, or it would print every block.
    rest->m_OnlyBlock = m_OnlyBlock;
    rest->m_ShownRows = m_ShownRows;
    rest->m_TableCells = m_TableCells;
    *rest->m_ColumnsAcross = *m_ColumnsAcross;
    return rest;
}

void CRepItem_Awards::Draw(ReportDc& dc, const PrintInfo&) {
    if (m_IndividualStyle) return;
    KeepFontAndColour keep(dc);
    int y = m_Y;
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    const int header = ReportLineStep(kLinePercent, m_HeaderFont);
    if (m_PrintTitle && PrintsBlock(0) && m_Part->first == 0) {
        DrawTitleCentred(dc, kReportCentreLine, y, QStringLiteral("Awards"), kReportRightEdge - kReportLeftEdge);
        y += header;
    }
    const std::vector<Columns> blocks = Blocks();
    if (blocks.empty()) return;
    // Taken from the first block because the last may be shorter; PlaceBlock needs the full count
    // to give every block the same left edges.
    const int across = static_cast<int>(blocks.front().size());
    if (m_Shown) ShowTheLeaguesCompetition(*m_Shown);
    const int step = ReportLineStep(kLinePercent, m_DetailFont);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (!PrintsBlock(b)) continue;
        const Columns& used = blocks[b];
        const ColumnPlaces places = PlaceBlock(across, static_cast<int>(UsedColumns().size()), used.size());
        // Selected anew for each block, since the rows of the block before leave the detail font
        // selected.
        SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
        for (std::size_t k = 0; k < used.size(); ++k) {
            const std::size_t i = used[k];
            // The sex filter's label ends at the column's right edge, or where the caption needs more room
            // than the column, right after the award's name, as far as the slot lets it.
            const QString name = GetColumnAwardName(static_cast<int>(i));
            const QString label = GetCategoryFilterLabel(m_ColumnSex[i] & kSexFilterBits);
            // Measured as one text, name, space and label, to find how far the caption would reach
            // beyond the usual column width.
            const int natural = dc.GetTextExtent(name + QLatin1Char(' ') + label).width();
            DrawNameBeforeFigure(dc, places.left[k], y, name,
                                 std::min(places.end[k], places.left[k] + std::max(kSideBySideWidth, natural)), label);
        }
        y += header;
        SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
        for (int row = m_Part->first; row < m_Part->end.value_or(m_ShownRows); ++row) {
            for (std::size_t k = 0; k < used.size(); ++k) {
                const std::vector<TableCell>& cells = m_TableCells[used[k]];
                // A column can have fewer placed players than there are rows. Its cell stays blank
                // while the other columns of the row are drawn.
                if (row >= static_cast<int>(cells.size())) continue;
                const TableCell& cell = cells[static_cast<std::size_t>(row)];
                const int x = places.left[k];
                // The name comes from the cell, so it is drawn even when the player is no longer
                // found; only the area for the right-click is then left out.
                CPlayer* player = m_Shown ? m_Shown->FindPlayer(cell.player) : nullptr;
                DrawFigureThenName(dc, x, y, CellFigure(cell), cell.name, places.end[k] - x, player);
                // The newest drawing of a name comes first for the right-click.
                if (player) player->m_Rects.prepend(QRect(QPoint(x, y), QPoint(x + kHitWidth, y - kHitHeight)));
            }
            y += step;
        }
        // A line below each block's rows.
        y += step;
    }
}

void CRepItem_Awards::WriteHTML(HtmlWriter& html) {
    // The table's first item writes every block of it.
    if (m_IndividualStyle || m_Generated) return;
    if (m_PrintTitle) {
        html.Markup(u"<P>");
        WriteHtmlDivCentre(html, m_HeaderFont, QStringLiteral("Awards"));
        html.Markup(u"</P>");
    }
    // All used columns go into one table, whatever number goes across on paper, and all rows are
    // written whatever part this item draws.
    const std::vector<std::size_t> used = UsedColumns();
    if (used.empty()) return;
    // The index is the column count less one, held within the list of widths: three columns take
    // the third entry, 90.
    html.Markup(QStringLiteral("<CENTER><TABLE COLS=%1 WIDTH=\"%2%\">\n")
                    .arg(used.size())
                    .arg(kHtmlWidths[std::min(used.size(), std::size(kHtmlWidths)) - 1]));
    html.Markup(u"<TR>\n");
    for (std::size_t i : used) {
        WriteHtmlCellLeft(html, m_HeaderFont,
                          GetColumnAwardName(static_cast<int>(i)) + QLatin1Char(' ') +
                              GetCategoryFilterLabel(m_ColumnSex[i] & kSexFilterBits));
    }
    html.Markup(u"</TR>\n");
    if (m_Shown) ShowTheLeaguesCompetition(*m_Shown);
    for (int row = 0; row < m_ShownRows; ++row) {
        html.Markup(u"<TR>\n");
        for (std::size_t i : used) {
            if (row < static_cast<int>(m_TableCells[i].size())) {
                const TableCell& cell = m_TableCells[i][static_cast<std::size_t>(row)];
                WriteHtmlCellLeft(html, m_DetailFont, CellFigure(cell) + cell.name);
            } else {
                // The empty cell holds the place, so that the columns to its right do not move
                // left in this row.
                html.Markup(u"<TD></TD>\n");
            }
        }
        html.Markup(u"</TR>\n");
    }
    html.Markup(u"</TABLE></CENTER>\n\n");
}
