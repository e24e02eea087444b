#include "reports/stats/HighScoreTableItem.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>
#include <optional>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/RecordVersion.h"
#include "platform/MeasuringDc.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/ColumnCell.h"
#include "reports/stats/SideBySideColumns.h"
#include "reports/text/BowlerNameForms.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

namespace {

constexpr BYTE kSexFilterMask = 0x0F;
constexpr BYTE kTeamColumnBit = 0x80;

}  // namespace

void HighScoreTableItem::SerializeTable(Archive& ar, std::array<BOOL, kColumnCount>* teamFlags) {
    SerializeKind(ar);
    ar.Io(m_NumberToList).Io(m_ActiveColumns);
    if (ar.IsLoading()) m_NumberToList = std::min(m_NumberToList, m_MaxNumberToList);
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        ar.Io(m_ColCategory[i]).Io(m_ColUnused[i]).Io(m_ColBasis[i]).Io(m_ColStat[i]);
        if (!teamFlags) {
            ar.Io(m_ColSex[i]);
            continue;
        }
        BOOL& team = (*teamFlags)[i];
        if (ar.IsStoring()) {
            m_ColSex[i] &= kSexFilterMask;
            ar << static_cast<BYTE>(m_ColSex[i] | (team ? kTeamColumnBit : 0));
        } else {
            BYTE filter = 0;
            ar >> filter;
            m_ColSex[i] = filter & kSexFilterMask;
            team = (filter & kTeamColumnBit) ? TRUE : FALSE;
        }
    }
    if (!FieldPresent(ar, m_FontsSince)) return;
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
}

void HighScoreTableItem::ApplyTableFonts(int headerSlot, int detailSlot) {
    CopyDefaultFont(m_HeaderFont, headerSlot);
    CopyDefaultFont(m_DetailFont, detailSlot);
}

namespace {

// A name's right-click rectangle is this wide, at 100 %.
constexpr int kHitWidth = 2000;

}  // namespace

void HighScoreTableItem::Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    Prepare();
    *m_Part = RowRange{};
    // Each layout decides afresh: the fonts or the league may have changed since the last. A display or an
    // export has no context to measure on and prints the columns as set.
    *m_ColumnsAcross = 0;
    *m_NameALine = false;
    m_OnlyBlock = -1;
    if (layingOutFor && CountShownColumns() > 0) {
        LayoutMeasuring measuring(*layingOutFor, shown);
        // Fewer columns a line, down to one; then each name on a line of its own above its figure.
        std::vector<TableWay> ways;
        for (const int across : FewerAcross(CountShownColumns())) ways.push_back(TableWay{across, 0, false});
        ways.push_back(TableWay{1, 0, true});
        const TableWay way = FirstWayThatHolds(ways, [&](const TableWay& offered) {
            return NamesHold(measuring.Dc(), Blocks(offered.across), offered.secondLine);
        });
        *m_ColumnsAcross = way.across;
        *m_NameALine = way.secondLine;
    }
    const std::size_t blocks = Blocks(ColumnsAcross()).size();
    if (m_Generated || blocks < 2) return;
    m_OnlyBlock = 0;
    for (std::size_t b = 1; b < blocks; ++b) {
        std::unique_ptr<HighScoreTableItem> block = CopyForBlock();
        block->m_Shown = m_Shown;
        block->m_Generated = TRUE;
        block->m_OnlyBlock = static_cast<int>(b);
        *block->m_Rows = *m_Rows;
        *block->m_ColumnsAcross = *m_ColumnsAcross;
        *block->m_NameALine = *m_NameALine;
        items.AddTail(std::move(block));
    }
}

int HighScoreTableItem::CountShownColumns() const {
    int shown = 0;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (IsShown(i)) ++shown;
    return shown;
}

int HighScoreTableItem::ColumnsAcross() const {
    const int shown = CountShownColumns();
    return *m_ColumnsAcross > 0 ? std::min(shown, *m_ColumnsAcross) : shown;
}

std::vector<HighScoreTableItem::Columns> HighScoreTableItem::Blocks(int across) const {
    Columns shown;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (IsShown(i)) shown.push_back(i);
    return ColumnBlocks(shown, across);
}

std::array<int, HighScoreTableItem::kColumnCount> HighScoreTableItem::ColumnLefts() const {
    Columns shown;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (IsShown(i)) shown.push_back(i);
    return LeftsOf(shown);
}

std::array<int, HighScoreTableItem::kColumnCount> HighScoreTableItem::LeftsOf(const Columns& columns) {
    const std::vector<int> edges = SideBySideLefts(columns.size());
    std::array<int, kColumnCount> lefts{};
    for (std::size_t k = 0; k < columns.size() && k < edges.size(); ++k) lefts[columns[k]] = edges[k];
    return lefts;
}

std::array<int, HighScoreTableItem::kColumnCount> HighScoreTableItem::SlotEndsOf(
    const Columns& columns, const std::array<int, kColumnCount>& lefts, int gap) {
    std::array<int, kColumnCount> ends{};
    int end = kReportRightEdge;
    for (std::size_t k = columns.size(); k-- > 0;) {
        ends[columns[k]] = end;
        end = lefts[columns[k]] - gap;
    }
    return ends;
}

int HighScoreTableItem::ColumnGap(ReportDc& dc) const {
    KeepFontAndColour keep(dc);
    int blank = 0;
    for (const CFontData* font : {&m_HeaderFont, &m_DetailFont}) {
        SelectReportFont(dc, *font, font->m_Height, QString());
        blank = std::max(blank, TextWidth(dc, QStringLiteral(" ")));
    }
    return SideBySideGap(blank);
}

BYTE HighScoreTableItem::ShownBasis(std::size_t column) const {
    if (m_Shown && !m_Shown->m_HandicapLeague) return 0;
    return m_ColBasis[column];
}

std::vector<HighScoreTableItem::Placing> HighScoreTableItem::PlaceBlocks(ReportDc& dc,
                                                                         const std::vector<Columns>& blocks) const {
    std::vector<Placing> placings;
    if (blocks.empty()) return placings;
    // Every block's k-th column stands where the first block's does, so that a block carried over to a page
    // of its own starts where the table does; each place is made room for the widest heading it carries.
    const std::size_t across = blocks.front().size();
    const int gap = ColumnGap(dc);
    std::vector<int> lefts = BlockLefts(static_cast<int>(across), CountShownColumns());
    std::vector<int> need(across, 0);
    std::array<int, kColumnCount> headingWidth{};
    for (const Columns& block : blocks)
        for (std::size_t k = 0; k < block.size() && k < across; ++k) {
            headingWidth[block[k]] = NarrowestWidth(dc, FullHeading(block[k]));
            need[k] = std::max(need[k], headingWidth[block[k]]);
        }
    // The places the columns may take, as the table would rather have them: where they stand; moved aside,
    // each starting no sooner than its left neighbour's heading ends and a gap, then, from the right margin
    // back, each ending where the next starts less the gap. Where neither gives every heading its room, they
    // stand where they do and such a heading takes further lines.
    std::vector<int> moved = lefts;
    for (std::size_t k = 1; k < across; ++k) moved[k] = std::max(moved[k], moved[k - 1] + need[k - 1] + gap);
    int end = kReportRightEdge;
    for (std::size_t k = across; k-- > 0;) {
        moved[k] = std::min(moved[k], end - need[k]);
        end = moved[k] - gap;
    }
    // Where they stand, moved aside, and where they stand again with such a heading on further lines, which
    // always prints.
    const std::array<const std::vector<int>*, 3> offered = {&lefts, &moved, &lefts};
    const std::vector<int>* taken = FirstWayThatHolds(offered, [&](const std::vector<int>* at) {
        if (at->front() < kReportLeftEdge) return false;
        for (std::size_t k = 0; k < across; ++k)
            if (need[k] > (k + 1 < across ? (*at)[k + 1] - gap : kReportRightEdge) - (*at)[k]) return false;
        return true;
    });
    lefts = std::vector<int>(*taken);
    for (const Columns& block : blocks) {
        Placing placing;
        placing.columns = block;
        for (std::size_t k = 0; k < block.size() && k < across; ++k) placing.lefts[block[k]] = lefts[k];
        placing.ends = SlotEndsOf(block, placing.lefts, gap);
        for (const std::size_t i : block) {
            const int slot = placing.ends[i] - placing.lefts[i];
            auto onOneLine = [&]() -> std::optional<std::vector<QString>> {
                if (headingWidth[i] > slot) return std::nullopt;
                return std::vector<QString>{FullHeading(i)};
            };
            auto wordByWord = [&] { return WordLines(dc, FullHeading(i), slot); };
            placing.headings[i] = FirstFormThatHolds(onOneLine, wordByWord);
            placing.headingLines = std::max(placing.headingLines, static_cast<int>(placing.headings[i].size()));
        }
        placings.push_back(std::move(placing));
    }
    return placings;
}

int HighScoreTableItem::BlockGap() const {
    return ReportLineStep(kLinePercent, m_DetailFont) / 2;
}

int HighScoreTableItem::RowsHeight(int first, int end) const {
    const int rows = end - first;
    if (rows <= 0) return 0;
    // A face whose cell is tall for its size reaches below its row: the last row's cell is cleared down to the
    // letters of what follows, the next block's headings, or the next item's first line taken to start as
    // the headings do.
    const int line = ReportLineStep(kLinePercent, m_DetailFont);
    return (rows * RowLines() - 1) * line +
           StepClearingCell(line, m_DetailFont.m_TextHeight, FontLeading(m_HeaderFont));
}

int HighScoreTableItem::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    return PartHeight(m_Placings.Keep(PlacedBlocks(dc)), m_Part->first, PartEnd());
}

int HighScoreTableItem::PartHeight(const std::vector<Placing>& placings, int first, int end) const {
    const int headingStep = ReportLineStep(m_HeadingPercent, m_HeaderFont);
    const int rows = RowsHeight(first, end);
    if (placings.empty()) return headingStep + rows;
    int height = 0;
    for (std::size_t b = 0; b < placings.size(); ++b) {
        if (!PrintsBlock(b)) continue;
        // A part carried on opens its page: no gap above its headings.
        if (b > 0 && first == 0) height += BlockGap();
        height += placings[b].headingLines * headingStep + rows;
    }
    return height;
}

std::unique_ptr<CRepItem> HighScoreTableItem::BreakOff(ReportDc& dc, int room) {
    if (!m_Shown || CountShownColumns() == 0) return nullptr;
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    const std::vector<Placing> placings = PlacedBlocks(dc);
    // Only a block printed alone breaks: the lay-out gives every block after the first an item of its own.
    if (placings.size() > 1 && m_OnlyBlock < 0) return nullptr;
    const std::optional<int> fits =
        RowsThatFit(*m_Part, PartEnd(), room, [&](int first, int end) { return PartHeight(placings, first, end); });
    if (!fits) return nullptr;
    std::unique_ptr<HighScoreTableItem> rest = CopyForBlock();
    rest->CopyBase(*this);
    rest->m_Generated = TRUE;
    rest->m_OnlyBlock = m_OnlyBlock;
    *rest->m_Rows = *m_Rows;
    *rest->m_ColumnsAcross = *m_ColumnsAcross;
    *rest->m_NameALine = *m_NameALine;
    *rest->m_Part = RowRange{*fits, m_Part->end};
    m_Part->end = *fits;
    return rest;
}

std::vector<HighScoreTableItem::Placing> HighScoreTableItem::PlacedBlocks(ReportDc& dc) const {
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    return PlaceBlocks(dc, Blocks(ColumnsAcross()));
}

// A bowler may stand in several columns of the table, beside other figures and venues: the table is
// measured through first, every block of it, so that he prints in the one shortest form any of his cells
// gives him, whichever block prints it.
void HighScoreTableItem::Draw(ReportDc& dc, const PrintInfo&) {
    if (CountShownColumns() == 0) return;
    const std::vector<Placing> placings = m_Placings.Take([&] { return PlacedBlocks(dc); });
    OneFormPerBowler names;
    {
        MeasuringDc measuring(dc);
        DrawTable(measuring, placings, names, false, true);
    }
    names.StopGathering();
    DrawTable(dc, placings, names, true, false);
}

void HighScoreTableItem::DrawTable(ReportDc& dc, const std::vector<Placing>& placings, OneFormPerBowler& names,
                                   bool hits, bool everyBlock) {
    KeepFontAndColour keep(dc);
    const int headingStep = ReportLineStep(m_HeadingPercent, m_HeaderFont);
    const int line = ReportLineStep(kLinePercent, m_DetailFont);
    const int rows = std::min<int>(m_NumberToList, static_cast<int>(m_Rows->size()));
    // The measure of every block walks every row; the page draws the rows of this item's part.
    const int first = everyBlock ? 0 : m_Part->first;
    const int end = everyBlock ? rows : std::min(rows, PartEnd());
    int top = m_Y;
    for (std::size_t b = 0; b < placings.size(); ++b) {
        if (!everyBlock && !PrintsBlock(b)) continue;
        if (b > 0 && first == 0) top += BlockGap();
        const Placing& placing = placings[b];
        const Columns& block = placing.columns;
        SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
        const std::array<int, kColumnCount>& lefts = placing.lefts;
        const std::array<int, kColumnCount>& ends = placing.ends;
        for (const std::size_t i : block) {
            int lineY = top;
            for (const QString& heading : placing.headings[i]) {
                DrawTextClipped(dc, lefts[i], lineY, heading, ends[i] - lefts[i]);
                lineY += headingStep;
            }
        }
        int y = top + placing.headingLines * headingStep;
        top = y + RowsHeight(first, end);

        SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
        for (int r = first; r < end; ++r, y += line * RowLines()) {
            const Row& row = (*m_Rows)[static_cast<std::size_t>(r)];
            for (const std::size_t i : block) {
                const Cell& cell = row[i];
                if (cell.figure.isEmpty() && cell.drawn.isEmpty()) continue;
                CPlayer* bowler = nullptr;
                CTeam* team = nullptr;
                if (m_Shown && cell.number != 0) {
                    const QRect rect(QPoint(lefts[i], y), QPoint(lefts[i] + kHitWidth, y + (HitHeight())));
                    if (cell.team) {
                        if ((team = m_Shown->FindTeam(cell.number)) && hits) team->m_Rects.append(rect);
                    } else if ((bowler = m_Shown->FindPlayer(cell.number)) && hits) {
                        bowler->m_Rects.append(rect);
                    }
                }
                const int slot = ends[i] - lefts[i];
                // A name on a line of its own has the whole slot; its figure stands on the line below.
                QString figure = cell.figure;
                if (*m_NameALine) {
                    DrawTextClipped(dc, lefts[i], y + line, figure.trimmed(), slot);
                    figure.clear();
                    if (cell.drawn.isEmpty()) continue;
                }
                if (cell.team)
                    DrawFigureThenTeamName(dc, lefts[i], y, figure, team, cell.drawn, slot, cell.venue);
                else
                    DrawFigureThenName(dc, lefts[i], y, figure, cell.drawn, slot, bowler, cell.venue, &names);
            }
        }
    }
}

bool HighScoreTableItem::NamesHold(ReportDc& dc, const std::vector<Columns>& blocks, bool nameALine) const {
    const int rows = std::min<int>(m_NumberToList, static_cast<int>(m_Rows->size()));
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, QString());
    const std::vector<Placing> placings = PlaceBlocks(dc, blocks);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
    for (const Placing& placing : placings) {
        const Columns& block = placing.columns;
        for (int r = 0; r < rows; ++r) {
            for (const std::size_t i : block) {
                const Cell& cell = (*m_Rows)[static_cast<std::size_t>(r)][i];
                const int slot = placing.ends[i] - placing.lefts[i];
                // The venue gives way whole before the name does: the name alone is what must fit.
                if (cell.number == 0) continue;
                const QString figure = nameALine ? QString() : cell.figure;
                if (!cell.team) {
                    if (!BowlerAfterFigureHolds(dc, *m_Shown, m_Shown->FindPlayer(cell.number), figure, cell.drawn,
                                                slot))
                        return false;
                    continue;
                }
                if (NarrowestWidth(dc, figure + cell.drawn) <= slot) continue;
                const int room = std::max(1, slot - dc.GetTextExtent(figure).width());
                const CTeam* team = m_Shown->FindTeam(cell.number);
                if (team && !TeamNameHolds(dc, *team, cell.drawn, room)) return false;
            }
        }
    }
    return true;
}

int HighScoreTableItem::HtmlWidthPercent(int shownColumns) {
    constexpr std::array<int, kColumnCount> kWidths = {50, 80, 90, 100};
    return kWidths[static_cast<std::size_t>(std::clamp(shownColumns, 1, 4) - 1)];
}

void HighScoreTableItem::WriteTableHtml(HtmlWriter& html, const QString& open, const QString& close) const {
    // The table's first item writes every block of it.
    if (m_Generated) return;
    html.Markup(open);
    html.Markup(u"<TR>\n");
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (IsShown(i)) WriteHtmlCellLeft(html, m_HeaderFont, FullHeading(i));
    html.Markup(u"</TR>\n");
    const int rows = std::min<int>(m_NumberToList, static_cast<int>(m_Rows->size()));
    for (int r = 0; r < rows; ++r) {
        html.Markup(u"<TR>\n");
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            if (!IsShown(i)) continue;
            const Cell& cell = (*m_Rows)[static_cast<std::size_t>(r)][i];
            if (cell.html.isEmpty())
                html.Markup(u"<TD></TD>\n");
            else
                WriteHtmlCellLeft(html, m_DetailFont, cell.html);
        }
        html.Markup(u"</TR>\n");
    }
    html.Markup(close);
}
