// The recap (score) sheet laid out, once, when the sheet is measured: which layout it takes and how it gives
// way to fit a page. Its heading, its grid and its totals are laid out in RecapSheetHeading.cpp,
// RecapSheetGrid.cpp and RecapSheetTotals.cpp.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/MatchLanes.h"
#include "reports/lists/recapsheet/RecapSheetParts.h"
#include "reports/lists/recapsheet/RecapSheetText.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

using namespace RecapSheet;

namespace {

constexpr int kPercent = 100;
constexpr int kLineBase = 115;
// The size the header font keeps at the least where it gives way to a smaller one: the usual 10 points.
constexpr int kUsualHeaderSize = 200;

int Games(const ShownLeague& shown) {
    return std::clamp(static_cast<int>(shown.m_GamesPerMatch), 1, CFixture::kMaxGames);
}

// The grid is drawn where both teams of the match are known.
bool HasGrid(const ShownLeague& shown, const CFixture& match) {
    return shown.FindTeam(match.m_TeamA) && shown.FindTeam(match.m_TeamB);
}

// One way the grid may print: side by side or stacked; stacked, its columns without heading narrowed by so
// many eighths of the grid's unit, its total rows' texts in their shorter forms, and every bowler's name on a
// row of its own above his figures.
struct GridWay {
    bool sideBySide;
    int narrowedEighths;
    bool totalsGiveWay;
    bool namesOwnRows;

    bool operator==(const GridWay&) const = default;
};
constexpr int kEighths = 8;

// The grid's ways in the order it gives way: side by side where the style asks for it, holding what a
// secretary must read on its halves; else stacked, which holds what side by side cannot, its columns without
// heading narrowed an eighth of the grid's unit at a time (to a quarter of it at the most: four games at 24 pt
// need that much for "Match Played" beside "Total Scr") where the names or the total rows' texts need the
// room; then the same again with the total rows' texts in their shorter forms, and again with every bowler's
// name on a row of its own above his figures. The last, the most giving, always prints.
constexpr std::array<GridWay, 22> kGridWays = {{
    // Side by side.
    {true, 0, false, false},
    // Stacked, the columns without heading narrowed a step at a time.
    {false, 0, false, false},
    {false, 1, false, false},
    {false, 2, false, false},
    {false, 3, false, false},
    {false, 4, false, false},
    {false, 5, false, false},
    {false, 6, false, false},
    // The total rows' texts in their shorter forms.
    {false, 0, true, false},
    {false, 1, true, false},
    {false, 2, true, false},
    {false, 3, true, false},
    {false, 4, true, false},
    {false, 5, true, false},
    {false, 6, true, false},
    // Every bowler's name on a row of its own.
    {false, 0, true, true},
    {false, 1, true, true},
    {false, 2, true, true},
    {false, 3, true, true},
    {false, 4, true, true},
    {false, 5, true, true},
    {false, 6, true, true},
}};

// The room a page gives a piece of a grid split over pages: the lines' texts stand a pad below their rows'
// tops, and where the name font's face is tall for its size its cell reaches below the row: the last row of
// a page keeps it above the foot.
int PieceRoom(int pad, int row, const CFontData& nameFont) {
    const int cellBelow = std::max(0, pad - nameFont.m_TextHeight - row);
    return kReportFirstItemTop - kReportBottomLimit - cellBelow;
}

}  // namespace

int CRepItem_ScoreSheet::GridWayCount() {
    return static_cast<int>(kGridWays.size());
}

QString CRepItem_ScoreSheet::GridWayName(int way) {
    if (way < 0 || way >= GridWayCount()) return QString();
    const GridWay& grid = kGridWays[static_cast<std::size_t>(way)];
    if (grid.sideBySide) return QStringLiteral("side by side");
    QString name = QStringLiteral("stacked");
    if (grid.narrowedEighths != 0) name += QStringLiteral(", unheaded columns narrowed %1/8").arg(grid.narrowedEighths);
    if (grid.totalsGiveWay) name += QStringLiteral(", totals' shorter texts");
    if (grid.namesOwnRows) name += QStringLiteral(", names on rows of their own");
    return name;
}

int CRepItem_ScoreSheet::GridWayTaken() const {
    return m_LastGridWay;
}

int CRepItem_ScoreSheet::TitleWayTaken() const {
    return m_LastTitleWay;
}

bool CRepItem_ScoreSheet::ColumnsSqueezed() const {
    return m_LastColumnsSqueezed;
}

bool CRepItem_ScoreSheet::TotalsRunOn() const {
    return m_LastTotalsRunOn;
}

int CRepItem_ScoreSheet::HeaderHeightTaken() const {
    return m_LastHeaderHeight;
}

bool CRepItem_ScoreSheet::LaneRowTaken() const {
    return m_LastLaneRow;
}

bool CRepItem_ScoreSheet::LabelsOwnRowsTaken() const {
    return m_LastLabelsOwnRows;
}

bool CRepItem_ScoreSheet::TextOwnRowTaken() const {
    return m_LastTextOwnRow;
}

bool CRepItem_ScoreSheet::CaptionsSmallerTaken() const {
    return m_LastCaptionsSmaller;
}

CRepItem_ScoreSheet::Measures CRepItem_ScoreSheet::Measure(bool sideBySide, int headerHeight) const {
    Measures m;
    const ShownLeague& shown = *m_Shown;
    m.games = Games(shown);
    auto measures = [&](const CFontData& font, int fontHeight, int& t, int& p, int& row) {
        const int height = std::abs(fontHeight);
        t = (kLineBase + (font.m_Bold ? 2 : 0) + (font.m_Underline ? 2 : 0)) * height / kPercent;
        p = t / 8;
        row = t + 2 * p;
    };
    measures(m_HeaderFont, headerHeight, m.tH, m.pH, m.rowH);
    measures(m_NameFont, m_NameFont.m_Height, m.tN, m.pN, m.rowN);
    m.handicap = shown.m_HandicapLeague != FALSE;
    m.teamHandicap = shown.m_TeamHandicap != FALSE;
    m.prefilled = m.teamHandicap && m_PrintTeamAverage;
    m.nextRound = m_PrintNextOpponents && m_pFixture && m_pFixture->m_Round < shown.m_NumRounds;
    for (int side = 0; side < CFixture::kSides; ++side) {
        const CTeam* team = shown.FindTeam(side == CFixture::kSideA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB);
        m.lines[static_cast<std::size_t>(side)] =
            m_AllowSpaceAllPlayers && team ? static_cast<int>(team->m_Members.size()) : m_PlayerLines;
    }
    if (sideBySide) m.lines[0] = m.lines[1] = std::max(m.lines[0], m.lines[1]);
    return m;
}

int CRepItem_ScoreSheet::GridHeight(const Layout& layout) {
    const Measures& m = layout.m;
    const int totals = static_cast<int>(layout.rows.size());
    if (layout.sideBySide)
        return (layout.titleRows + (layout.NamesRow() ? 2 : 1)) * m.rowH +
               (m.lines[0] + totals + (m.nextRound ? 1 : 0)) * m.rowN;
    return layout.TitleHeight() + layout.StackedSideHeight(0) + layout.StackedSideHeight(1);
}

// The height follows the rows the drawing steps by, so sheets packed by height never overlap.
int CRepItem_ScoreSheet::GetHeight(ReportDc& dc) {
    // A sheet without a match (the style itself) is measured as any item that does not measure itself.
    if (!m_Shown || !m_pFixture) return CRepItem::GetHeight(dc);
    const Layout& layout = m_Layout.Keep(LayOutToFit(dc));
    if (!layout.pieces.empty()) return layout.pieces.front().height;
    return layout.runsOn ? layout.gridPartHeight : layout.gridPartHeight + layout.restHeight;
}

int CRepItem_ScoreSheet::RunOnHeight() const {
    const Layout* layout = m_Layout.Kept();
    if (layout && layout->pieces.size() > 1) return layout->pieces.back().height;
    return layout && layout->runsOn ? layout->restHeight : 0;
}

int CRepItem_ScoreSheet::PlaceRunOn(int page) {
    const int height = RunOnHeight();
    const Layout* layout = m_Layout.Kept();
    const bool split = layout && layout->pieces.size() > 1;
    m_RunOnPage = height != 0 ? page : 0;
    m_RunOnPages = height == 0 ? 0 : split ? static_cast<int>(layout->pieces.size()) - 1 : 1;
    return height;
}

void CRepItem_ScoreSheet::MeasureParts(ReportDc& dc, Layout& layout) {
    layout.gridPartHeight = -GridHeight(layout);
    if (!m_PrintNextOpponents) layout.gridPartHeight -= kNoOpponentsGap;
    layout.restHeight = 0;
    if (m_PrintPlayerStats && m_pPlayerStats) layout.restHeight += m_pPlayerStats->GetHeight(dc);
    if (m_PrintLanes) layout.restHeight -= (layout.treasurerRow + 1) * layout.m.tN;
    if (m_PrintNote && m_pNote) layout.restHeight += m_pNote->GetHeight(dc);
    if (layout.secondTeamRunsOn) {
        // The second team's block moves, the title above it again, from the grid to the part that runs on.
        const int second = layout.TitleHeight() + layout.StackedSideHeight(1);
        layout.gridPartHeight += second;
        layout.restHeight -= second + (m_PrintNextOpponents ? 0 : kNoOpponentsGap);
    }
}

// A page holds a sheet whole where it can: where the rows of their own the headings take would make the
// sheet taller than a page, the sheet gives way in turn: first the gaps below the teams narrow; then what
// follows the grid runs on to the next page; then, stacked, the second team's block too, under the title
// again, so that every row stands on the paper; only then do the headings keep to their one row, the names
// giving way there as far as they still tell the teams apart. The league's name keeps its row of its own: cut on the
// title row it told nothing. Where none of those keeps the sheet to two pages, the grid, stacked, splits over as many
// as it needs: the last way, which always prints. A way is offered only where the sheet has what it gives way with:
// running on needs something below the grid, and the second team's block running on and the split need a grid (a sheet
// without one takes the last of the others). Split, every page repeats the title and the block's heading above the
// lines it holds: where at the header font's size a page cannot hold them above a bowler line, they are drawn at the
// largest size that leaves it room for one, never smaller than the usual 10 points, so that the sheet still runs on
// line by line.
CRepItem_ScoreSheet::Layout CRepItem_ScoreSheet::LayOutToFit(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_NameFont);
    // The player table below the grid gives its names room as a report's table does, once for the layout:
    // every way the grid tries below measures it so.
    if (m_PrintPlayerStats && m_pPlayerStats) {
        m_pPlayerStats->m_Shown = m_Shown;
        m_pPlayerStats->ChooseWayForRowTeams(dc);
    }
    struct GivingWay {
        bool headings;
        bool narrowGaps;
        bool runsOn;
        bool secondTeamRunsOn;
        bool splitsOverPages;
        bool headerSmaller;
    };
    static constexpr std::array<GivingWay, 10> kGivingWay = {{{true, false, false, false, false, false},
                                                              {true, true, false, false, false, false},
                                                              {true, false, true, false, false, false},
                                                              {true, true, true, false, false, false},
                                                              {true, true, false, true, false, false},
                                                              {false, true, false, false, false, false},
                                                              {false, true, true, false, false, false},
                                                              {false, true, false, true, false, false},
                                                              {true, true, false, false, true, false},
                                                              {true, true, false, false, true, true}}};
    const int page = kReportFirstItemTop - kReportBottomLimit;
    const bool rest = (m_PrintPlayerStats && m_pPlayerStats) || m_PrintLanes || (m_PrintNote && m_pNote);
    const bool grid = HasGrid(*m_Shown, *m_pFixture);
    std::vector<GivingWay> offered;
    for (const GivingWay& way : kGivingWay)
        if ((rest || !way.runsOn) && (grid || !(way.secondTeamRunsOn || way.splitsOverPages))) offered.push_back(way);
    // The sheet laid out in a way, its header font at `headerHeight`: its grid (stacked where it splits over
    // pages), then the gaps, what runs on and the heights of its parts, or its pieces. Only a stacked grid has a
    // second team's block to run on: a grid side by side is left as it is laid out, not to be taken that way.
    auto laidOutAt = [&](const GivingWay& way, int headerHeight) {
        Layout layout = LayOut(dc, way.headings, way.splitsOverPages, headerHeight);
        if (way.secondTeamRunsOn && layout.sideBySide) return layout;
        layout.narrowGaps = way.narrowGaps && !layout.sideBySide;
        layout.runsOn = way.runsOn || way.secondTeamRunsOn;
        layout.secondTeamRunsOn = way.secondTeamRunsOn;
        MeasureParts(dc, layout);
        if (way.splitsOverPages) SplitOverPages(layout);
        return layout;
    };
    // Split, whether every page of the grid holds what it is given: the title, a block's heading and a line.
    auto piecesHold = [&](const Layout& layout) {
        const int room = PieceRoom(layout.m.pN, layout.m.rowN, m_NameFont);
        return std::all_of(layout.pieces.begin(), layout.pieces.end(),
                           [&](const Layout::Piece& piece) { return piece.segments.empty() || -piece.height <= room; });
    };
    // The header font at a size, as a font's height: its own (0) at the size it is set.
    const int asSet = std::abs(m_HeaderFont.m_Height);
    auto heightAt = [&](int size) { return size == asSet ? 0 : -size; };
    auto laidOutIn = [&](const GivingWay& way) {
        if (!way.headerSmaller) return laidOutAt(way, 0);
        const int size = AtWidestStretch(asSet, std::min(asSet, kUsualHeaderSize),
                                         [&](int at) { return piecesHold(laidOutAt(way, heightAt(at))); });
        return laidOutAt(way, heightAt(size));
    };
    Layout taken = FirstWayThatHolds(offered, laidOutIn, [&](const GivingWay& way, const Layout& layout) {
        if (way.splitsOverPages) return piecesHold(layout);
        if (way.secondTeamRunsOn && layout.sideBySide) return false;
        // Headings kept to their one row give way there only as far as they still tell the teams apart.
        if (!way.headings && !layout.HeadingsToldApart()) return false;
        if (layout.runsOn) return -layout.gridPartHeight <= page && -layout.restHeight <= page;
        return -(layout.gridPartHeight + layout.restHeight) <= page;
    });
    m_LastTotalsRunOn = std::any_of(taken.pieces.begin(), taken.pieces.end(), [](const Layout::Piece& piece) {
        return std::any_of(piece.segments.begin(), piece.segments.end(),
                           [](const Layout::Segment& segment) { return segment.firstTotal > 0; });
    });
    return taken;
}

// The pieces of a stacked grid whose parts are measured: as many pages as its lines need.
void CRepItem_ScoreSheet::SplitOverPages(Layout& layout) const {
    const Measures& m = layout.m;
    const int lineHeight = layout.LineHeight();
    const int page = PieceRoom(m.pN, m.rowN, m_NameFont);
    Layout::Piece piece;
    int used = layout.TitleHeight();
    auto nextPage = [&](int top) {
        piece.height = -used;
        layout.pieces.push_back(std::move(piece));
        piece = {};
        used = top;
    };
    const int totals = static_cast<int>(layout.rows.size());
    for (int side = 0; side < CFixture::kSides; ++side) {
        const int lines = m.lines[static_cast<std::size_t>(side)];
        const int head = layout.StackedHeadHeight(side);
        const int tail = layout.StackedTailHeight() + (side == 1 && !m_PrintNextOpponents ? kNoOpponentsGap : 0);
        // After the last total row: the next opponents' row, which has ink where it is printed, and the gap.
        const int end = tail - layout.TotalsHeight(0, totals);
        const int endInk = m.nextRound ? m.rowN : 0;
        int line = 0;
        while (true) {
            const int room = page - used - head;
            const bool fresh = piece.segments.empty();
            if ((lines - line) * lineHeight + tail <= room) {
                piece.segments.push_back({side, line, lines, 0, totals});
                used += head + (lines - line) * lineHeight + tail;
                break;
            }
            if (fresh && line + 1 >= lines) {
                // A page of its own cannot hold the last line with all the total rows below it: it holds the
                // line and as many of them as it has room for, the rest going on to the pages after, under the
                // block's heading again; the gap after the last may pass the foot, where nothing is drawn.
                int total = 0;
                int taken = lines - line;
                while (total < totals) {
                    const int rows = page - used - head;
                    int count = 0;
                    while (total + count < totals &&
                           taken * lineHeight + layout.TotalsHeight(total, total + count + 1) <= rows)
                        ++count;
                    if (total + count == totals &&
                        taken * lineHeight + layout.TotalsHeight(total, total + count) + endInk > rows)
                        --count;
                    // A page holds one row at the least, so that the block always goes on.
                    if (count <= 0 && taken == 0) count = 1;
                    piece.segments.push_back({side, line, line + taken, total, total + count});
                    used += head + taken * lineHeight + layout.TotalsHeight(total, total + count);
                    line += taken;
                    total += count;
                    taken = 0;
                    if (total == totals) break;
                    nextPage(layout.TitleHeight());
                }
                used = std::min(page, used + end);
                break;
            }
            // The lines this page has room for, one at least kept to go with the total rows on the next.
            const int fit = std::min(room / lineHeight, lines - line - 1);
            if (fit <= 0 && !fresh) {
                nextPage(layout.TitleHeight());
                continue;
            }
            const int taken = std::max(fit, 1);
            piece.segments.push_back({side, line, line + taken, 0, 0});
            used += head + taken * lineHeight;
            line += taken;
            nextPage(layout.TitleHeight());
        }
    }
    piece.gridEnds = true;
    // What follows the grid stands below its end where the page has room, else at the top of a page of its own.
    if (layout.restHeight != 0) {
        if (used - layout.restHeight > page) nextPage(0);
        piece.rest = true;
        used -= layout.restHeight;
    }
    nextPage(0);
}

// A half of the sheet at a larger font may be too narrow for a name (two "Marg.…" of different teams), a
// total row's texts ("Match P…") or a team's handicaps: a secretary would rather have the sheet stacked,
// one team above the other, where every line has most of the page's width, than names nobody can tell.
CRepItem_ScoreSheet::Layout CRepItem_ScoreSheet::LayOut(ReportDc& dc, bool headingRows, bool stackedOnly,
                                                        int headerHeight) {
    Layout layout;
    layout.headingRows = headingRows;
    layout.headerHeight = headerHeight != 0 ? headerHeight : m_HeaderFont.m_Height;
    layout.captionHeight = layout.headerHeight;
    // The match may have changed since the last layout: the prefilled copy is made afresh.
    m_PrefilledMatch.reset();
    LayoutMeasuring measuring(dc, *m_Shown);
    LayingOut work(*this, measuring.Dc(), layout);
    layout.grid = HasGrid(*m_Shown, *m_pFixture);
    const int unit = StackedColumnUnit(Games(*m_Shown));
    auto columnsIn = [&](const GridWay& way) {
        layout.sideBySide = way.sideBySide;
        layout.totalsGiveWay = way.totalsGiveWay;
        layout.namesOwnRows = way.namesOwnRows;
        layout.unheadedW = way.sideBySide ? 0 : unit - way.narrowedEighths * unit / kEighths;
        layout.m = Measure(way.sideBySide, layout.headerHeight);
        work.Columns();
    };
    // Side by side is offered only where the style asks for it and the caller takes either layout. A sheet
    // without a grid has no way to try: it takes the first offered.
    const bool styleSideBySide = m_SideBySide != 0 && !stackedOnly;
    const std::span<const GridWay> offered = std::span(kGridWays).subspan(styleSideBySide ? 0 : 1);
    const GridWay taken = FirstWayThatHolds(offered, [&](const GridWay& way) {
        if (!layout.grid) return true;
        columnsIn(way);
        return way.sideBySide ? work.SideBySideHolds() : work.StackedHolds();
    });
    columnsIn(taken);
    layout.gridWay = static_cast<int>(std::find(kGridWays.begin(), kGridWays.end(), taken) - kGridWays.begin());
    m_LastGridWay = layout.grid ? layout.gridWay : -1;
    layout.rows = LayingOut::TotalRows(*m_Shown, !layout.sideBySide);
    if (layout.grid) work.Grid();
    if (m_PrintLanes) work.OfficerLanes();
    m_LastTitleWay = layout.grid ? layout.titleWay : 0;
    m_LastColumnsSqueezed = layout.grid && layout.columnsSqueezed;
    m_LastHeaderHeight = layout.headerHeight;
    m_LastLabelsOwnRows = layout.grid && layout.labelsOwnRows;
    m_LastTextOwnRow = layout.grid && std::any_of(layout.rows.begin(), layout.rows.end(),
                                                  [](const Layout::TotalRow& row) { return row.textOwnRow; });
    m_LastCaptionsSmaller = layout.grid && layout.captionHeight != layout.headerHeight;
    m_LastLaneRow = layout.grid && std::any_of(layout.sides.begin(), layout.sides.end(), [](const Layout::Side& side) {
                        return !side.leadRow.fitted.text.isEmpty();
                    });
    return layout;
}

// Whether side by side every bowler filled in keeps at least his told-apart name, every total row its
// text and label whole (condensed to 75 % at the most), a prefilled sheet its team handicaps whole inside
// their game cells, the next opponents and each heading their team told apart, and the heading's captions
// a form that fits their cells. The bowler lines of both halves are alike: the left one is measured.
bool CRepItem_ScoreSheet::LayingOut::SideBySideHolds() {
    const Measures& m = M();
    const CFixture& fixture = *m_Sheet.m_pFixture;
    const int nameRight = kSheetLeft + m_Layout.nameW;
    const int hcpRight = nameRight + m_Layout.hcpW;
    UseName();
    if (m_Sheet.m_FillInNames)
        for (int side = 0; side < CFixture::kSides; ++side)
            for (int line = 0; line < m.lines[static_cast<std::size_t>(side)]; ++line) {
                const CPlayer* player = LinePlayer(m_Shown, fixture, side, line);
                if (!player) continue;
                const int averageEnd = (m.teamHandicap ? hcpRight : nameRight) - m.pN;
                const int slot = RoomBefore(m_Dc, kSheetLeft + m.pN, nameRight - m.pN, m.pN,
                                            {{averageEnd, m_Sheet.LineAverage(side, line)}});
                if (!BowlerNameHolds(m_Dc, m_Shown, *player, m_Sheet.LineName(side, line), slot)) return false;
            }
    const CFixture& match = m_Sheet.PrintedMatch();
    if (!TotalRowsHold(TotalRows(m_Shown, false), kGameWidth, hcpRight - m.pN, false)) return false;
    if (m.prefilled)
        for (int side = 0; side < CFixture::kSides; ++side)
            for (const QString& figure : TeamHandicapFigures(match, side, m.games))
                if (NarrowestWidth(m_Dc, figure) > kGameWidth - 2 * m.pN) return false;
    if (m.nextRound)
        for (int side = 0; side < CFixture::kSides; ++side)
            if (!OpponentsIn(side, SideBySideOpponentsRoom(side)).holds) return false;
    UseHeader();
    for (int side = 0; side < CFixture::kSides; ++side)
        if (!HeadingHolds(side, SideBySidePlaces(side))) return false;
    // A game's caption keeps at least its short form, the series' its own, in its cell.
    const int captionRoom = SideBySideCaptionRoom();
    auto captionFits = [&](const QString& caption, const QString& shortest) {
        return m_Dc.GetTextExtent(caption).width() <= captionRoom || NarrowestWidth(m_Dc, shortest) <= captionRoom;
    };
    for (int i = 0; i < m.games; ++i)
        if (!captionFits(QStringLiteral("Gm %1").arg(i + 1), QStringLiteral("G%1").arg(i + 1))) return false;
    return captionFits(QStringLiteral("Ser"), QStringLiteral("Ser"));
}

// Whether the total rows' texts and labels ("Match Played" and "Total Scr") keep whole, condensed to 75 % at
// the most, a word space apart, in one of the forms TotalRowTexts gives them: the text after a points box
// `pointsWidth` wide where the row has one, the label ending at `labelEnd`. In the name font.
bool CRepItem_ScoreSheet::LayingOut::TotalRowsHold(const std::vector<Layout::TotalRow>& rows, int pointsWidth,
                                                   int labelEnd, bool giveWay) {
    for (int side = 0; side < CFixture::kSides; ++side)
        if (!TotalRowTexts(rows, side, kSheetLeft, pointsWidth, labelEnd, giveWay).hold) return false;
    return true;
}

// Whether stacked the figure columns keep the widths their captions and figures need, every bowler filled in
// keeps at least his told-apart name beside his average, and every total row its text and label whole.
bool CRepItem_ScoreSheet::LayingOut::StackedHolds() {
    const Measures& m = M();
    if (m_Layout.columnsSqueezed) return false;
    const int hcpRight = kSheetLeft + m_Layout.nameW + m_Layout.hcpW;
    const int averageRight = StackedAverageRight();
    UseName();
    if (m_Sheet.m_FillInNames)
        for (int side = 0; side < CFixture::kSides; ++side)
            for (int line = 0; line < m.lines[static_cast<std::size_t>(side)]; ++line) {
                const CPlayer* player = LinePlayer(m_Shown, *m_Sheet.m_pFixture, side, line);
                if (!player) continue;
                const QString average = m_Sheet.LineAverage(side, line);
                if (m_Layout.namesOwnRows && m_Dc.GetTextExtent(average).width() > averageRight - kSheetLeft - 2 * m.pN)
                    return false;
                if (!BowlerNameHolds(m_Dc, m_Shown, *player, m_Sheet.LineName(side, line), StackedNameSlot(average)))
                    return false;
            }
    return TotalRowsHold(TotalRows(m_Shown, true), StackedColumnUnit(m.games), hcpRight - m.pN, m_Layout.totalsGiveWay);
}

void CRepItem_ScoreSheet::LayingOut::Grid() {
    const CFixture& match = m_Sheet.PrintedMatch();
    // The lanes the sheet names are read from the table of its match's venue.
    m_Shown.BuildLaneTable(m_Sheet.m_pFixture->m_VenueId);
    QString right = QStringLiteral("Round %1/%2").arg(match.m_Round).arg(m_Shown.m_NumRounds);
    if (m_Layout.sideBySide)
        right += QStringLiteral("  Lanes %1/%2").arg(m_Sheet.FirstLaneText(), m_Sheet.SecondLaneText());
    Title(right);
    if (m_Layout.sideBySide) {
        SideBySideHeadings();
        SideBySideLines();
        SideBySideTotals();
        return;
    }
    // The figure columns a stacked total row leaves unfilled are hatched.
    const int scrColumn = 2 * M().games;
    const int hcpColumn = scrColumn + 1;
    const int totalColumn = scrColumn + 2;
    for (Layout::TotalRow& kind : m_Layout.rows) {
        kind.hatched.assign(static_cast<std::size_t>(totalColumn + 1), false);
        for (int i = 0; i <= totalColumn; ++i)
            kind.hatched[static_cast<std::size_t>(i)] =
                (kind.label == QStringLiteral("Total Scr") && (i == hcpColumn || i == totalColumn)) ||
                (kind.label == QStringLiteral("Total Hcp") && (i == scrColumn || i == totalColumn)) ||
                (kind.label == QStringLiteral("Total H+S") && (i == scrColumn || i == hcpColumn));
    }
    StackedCaptionSize();
    // Where the name cell cannot hold a total row's text and label in any form that keeps them whole (only the
    // grid's last way is taken so), they take rows of their own.
    UseName();
    m_Layout.labelsOwnRows =
        !TotalRowsHold(m_Layout.rows, StackedColumnUnit(M().games),
                       kSheetLeft + m_Layout.nameW + m_Layout.hcpW - M().pN, m_Layout.totalsGiveWay);
    // On rows of their own across the sheet, a text too wide to stand beside its label for either team takes
    // a row of its own above it, for both, so that the teams' rows keep one height.
    if (m_Layout.labelsOwnRows)
        for (int side = 0; side < CFixture::kSides; ++side) {
            const TotalTexts texts = TotalRowTexts(m_Layout.rows, side, kSheetLeft, 0,
                                                   kSheetLeft + kSheetWidth - M().pN, m_Layout.totalsGiveWay, true);
            for (std::size_t r = 0; r < m_Layout.rows.size(); ++r)
                if (texts.ownRows[r]) m_Layout.rows[r].textOwnRow = true;
        }
    for (int side = 0; side < CFixture::kSides; ++side) {
        StackedHeading(side);
        StackedLines(side);
        StackedTotals(side);
    }
}

// The lanes of the secretary's and the treasurer's matches, each from the lane table of its own venue.
void CRepItem_ScoreSheet::LayingOut::OfficerLanes() {
    UseName();
    auto officerLane = [&](int index, const QString& known, const QString& unknown) -> QString {
        const BYTE team = m_Shown.m_OfficerTeams[static_cast<std::size_t>(index)];
        if (team == 0) return unknown;
        const CFixture* match = m_Shown.FindFixtureOfTeam(team, m_Sheet.m_pFixture->m_Round);
        QString lane = QString::number(ShownLeague::kNoLane);
        if (match) {
            m_Shown.BuildLaneTable(match->m_VenueId);
            const int byes = ByeMatchesBefore(m_Shown, *match);
            lane = LaneText(match->m_TeamA == team ? FirstLaneOfMatch(m_Shown, *match, byes)
                                                   : SecondLaneOfMatch(m_Shown, *match, byes));
        }
        return QStringLiteral("%1 %2 ").arg(known, lane);
    };
    m_Layout.secretaryLane =
        Whole(m_Dc, kSheetLeft,
              officerLane(0, QStringLiteral("Secretary on lane"), QStringLiteral("Secretary's lane unknown")));
    m_Layout.treasurerLane =
        RightAligned(m_Dc, kSheetLeft + kSheetWidth,
                     officerLane(1, QStringLiteral("Treasurer on lane"), QStringLiteral("Treasurer's lane unknown")));
    // The two on one line a word space apart; else the treasurer's on the line below.
    const int gap = m_Dc.GetTextExtent(QStringLiteral(" ")).width();
    auto oneLine = [&]() -> std::optional<int> {
        if (m_Layout.secretaryLane.x + m_Layout.secretaryLane.fitted.width + gap > m_Layout.treasurerLane.x)
            return std::nullopt;
        return 0;
    };
    auto twoLines = [] { return 1; };
    m_Layout.treasurerRow = FirstFormThatHolds(oneLine, twoLines);
    m_Shown.BuildLaneTable(m_Sheet.m_pFixture->m_VenueId);
}
