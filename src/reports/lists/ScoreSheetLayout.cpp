// The recap (score) sheet laid out: which layout it takes, its columns and their widths, and every text
// of its grid fitted to its place, once, when the sheet is measured.
#include "reports/lists/ScoreSheetLayout.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/PlayerAverage.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/TableGivesWay.h"
#include "reports/TeamNames.h"
#include "reports/TextFitting.h"
#include "reports/lists/MatchLanes.h"
#include "shown/ShownLeague.h"

using namespace ScoreSheetGrid;

namespace {

constexpr int kPercent = 100;
constexpr int kLineBase = 115;
constexpr int kHandicapWidth = 480;
constexpr int kStackedHandicapWidth = 540;

using FittedText = CRepItem::FittedText;

// The room of a text drawn from x on a line of a sheet: up to `bound` (the edge of its cell, less its
// padding) or, sooner, the start of one of the right-aligned texts drawn after it, less `gap`.
int RoomBefore(ReportDc& dc, int x, int bound, int gap, std::initializer_list<std::pair<int, QString>> rightAligned) {
    for (const auto& [right, text] : rightAligned)
        if (!text.isEmpty()) bound = std::min(bound, right - dc.GetTextExtent(text).width() - gap);
    return bound - x;
}

int Games(const ShownLeague& shown) {
    return std::clamp(static_cast<int>(shown.m_GamesPerMatch), 1, CFixture::kMaxGames);
}

// A prefilled side's team handicap of each game, then their sum, as the "Total Hcp" row prints them.
std::vector<QString> TeamHandicapFigures(const CFixture& match, int side, int games) {
    const auto& handicaps = side == 0 ? match.m_TeamHandicapA : match.m_TeamHandicapB;
    std::vector<QString> figures;
    int sum = 0;
    for (int i = 0; i < games; ++i) {
        sum += handicaps[static_cast<std::size_t>(i)];
        figures.push_back(QString::number(handicaps[static_cast<std::size_t>(i)]));
    }
    figures.push_back(QString::number(sum));
    return figures;
}

const CPlayer* LinePlayer(const ShownLeague& shown, const CFixture& match, int side, int line) {
    const CTeam* team = shown.FindTeam(side == CFixture::kSideA ? match.m_TeamA : match.m_TeamB);
    if (!team || line >= team->m_Members.size()) return nullptr;
    return shown.FindPlayer(team->m_Members[line]);
}

// A text as it stands, from x or ending at `right`.
PlacedText Whole(ReportDc& dc, int x, const QString& text) {
    return {x, FittedText{text, dc.Font().stretch, dc.GetTextExtent(text).width()}};
}
PlacedText RightAligned(ReportDc& dc, int right, const QString& text) {
    PlacedText placed = Whole(dc, right, text);
    placed.x -= placed.fitted.width;
    return placed;
}
PlacedText Fitted(int x, const FittedText& fitted) {
    return {x, fitted};
}

// A column's caption kept inside its cell, ending at `right`: condensed where it is too wide, and where
// even that is not enough, its short form ("G1" for "Gm 1"), so that no caption runs through a rule.
PlacedText CellCaption(ReportDc& dc, int right, const QString& caption, const QString& shortCaption, int room) {
    FittedText fitted = CRepItem::FitText(dc, caption, room);
    if (fitted.text != caption && !shortCaption.isEmpty()) fitted = CRepItem::FitText(dc, shortCaption, room);
    return {right - fitted.width, fitted};
}

// A total row's text from `textX` ("Signed", "Pts") and its label ending at `labelEnd` ("Total Scr"), a
// word space apart: whole where they fit, else narrowed alike; where even that is not enough the label,
// the row's caption, keeps its narrowest form and the text gives way. The text first, the label second.
std::pair<FittedText, FittedText> FitTotalRowTexts(ReportDc& dc, int textX, int labelEnd, const QString& text,
                                                   const QString& label) {
    const int room = labelEnd - textX - dc.GetTextExtent(QStringLiteral(" ")).width();
    const int textWidth = dc.GetTextExtent(text).width();
    const int labelWidth = dc.GetTextExtent(label).width();
    if (text.isEmpty() || textWidth + labelWidth <= room)
        return {FittedText{text, dc.Font().stretch, textWidth}, FittedText{label, dc.Font().stretch, labelWidth}};
    const int labelNarrowest = NarrowestWidth(dc, label);
    if (NarrowestWidth(dc, text) + labelNarrowest <= room) return FitSideBySide(dc, text, label, room);
    const int labelSlot = std::min(room, labelNarrowest);
    return {CRepItem::FitText(dc, text, room - labelSlot), CRepItem::FitText(dc, label, labelSlot)};
}

// A figure right-aligned in its cell: its padding from the right rule, less where the cell is too
// narrow for the figure and both paddings, so that the figure stays clear of both rules.
PlacedText FigureInCell(ReportDc& dc, int cellRight, int cellWidth, int pad, const QString& figure) {
    if (figure.isEmpty()) return {};
    const int width = dc.GetTextExtent(figure).width();
    return RightAligned(dc, cellRight - std::clamp((cellWidth - width) / 2, 0, pad), figure);
}

// A team handicap too wide for its game cell with a blank each side: kept whole, condensed where it must
// (the layout widens the cell or is stacked where even 75 % is too wide), inside the cell's paddings.
PlacedText HandicapInCell(ReportDc& dc, int cellRight, int cellWidth, int pad, const QString& figure) {
    const FittedText fitted = CRepItem::FitText(dc, figure, cellWidth - 2 * pad);
    return {cellRight - pad - fitted.width, fitted};
}

// Where a side's heading puts its texts, in twips: each is an end before the cell's padding.
struct HeadingPlaces {
    int left = 0;     // of the name cell
    int nameEnd = 0;  // of the room the name has when no caption comes sooner
    int handicapEnd = 0;
    QString handicapCaption;
    // Whether the name gives way to a handicap caption wider than its own cell.
    bool nameClearsHandicap = true;
    int averageEnd = 0;
    // Whether the heading rules the handicap cell off from the name's: a caption there keeps inside it.
    bool handicapCellApart = false;
    // The room of a row of its own the lead and the name move to where the name cell cannot hold the name
    // told apart; none where the heading keeps to its one row.
    int ownRowRoom = 0;
};

}  // namespace

// The work of laying one sheet out, on a context that measures as the one it is laid out for.
class CRepItem_ScoreSheet::LayingOut {
public:
    LayingOut(CRepItem_ScoreSheet& sheet, ReportDc& dc, Layout& layout)
        : m_Sheet(sheet), m_Dc(dc), m_Layout(layout), m_Shown(*sheet.m_Shown) {}

    void Columns() {
        if (m_Layout.sideBySide)
            SideBySideColumns();
        else
            StackedColumns();
    }
    static std::vector<Layout::TotalRow> TotalRows(const ShownLeague& shown, bool stacked);
    bool SideBySideHolds();
    void Grid();
    void OfficerLanes();

private:
    const Measures& M() const { return m_Layout.m; }
    void UseHeader() {
        SelectReportFont(m_Dc, m_Sheet.m_HeaderFont, m_Sheet.m_HeaderFont.m_Height, kFontCreateFailedMessage);
    }
    void UseName() {
        SelectReportFont(m_Dc, m_Sheet.m_NameFont, m_Sheet.m_NameFont.m_Height, kFontCreateFailedMessage);
    }
    QString SeriesHandicap(int side, int line) const {
        const QString single = m_Sheet.LineHandicap(side, line);
        return single.isEmpty() ? QString() : QString::number(M().games * single.toInt());
    }
    int FigureColumnWidth(int base, const QString& caption, const std::function<QString(int, int)>& figure);
    void SideBySideColumns();
    void StackedColumns();
    void Title(const QString& right);
    QString HandicapCaption(const HeadingPlaces& at) const;
    QString AverageCaption() const;
    int HeadingSlot(const HeadingPlaces& at);
    void Heading(int side, const QString& lead, const HeadingPlaces& at);
    HeadingPlaces SideBySidePlaces(int side) const;
    int SideBySideCaptionRoom() const;
    void SideBySideHeadings();
    void StackedHeading(int side);
    void SideBySideLines();
    void StackedLines(int side);
    Layout::Total TotalOf(int side, std::size_t row, int textX, int labelEnd);
    void SideBySideTotals();
    void StackedTotals(int side);
    struct OpponentsLine {
        QString text;
        const CTeam* opponent = nullptr;
        bool holds = true;
    };
    int SideBySideOpponentsRoom(int side) const;
    OpponentsLine OpponentsIn(int side, int room);
    PlacedText Opponents(int side, int x, int room);

    CRepItem_ScoreSheet& m_Sheet;
    ReportDc& m_Dc;
    Layout& m_Layout;
    ShownLeague& m_Shown;
};

// The total rows of a team, in the order the sheet prints them.
std::vector<CRepItem_ScoreSheet::Layout::TotalRow> CRepItem_ScoreSheet::LayingOut::TotalRows(const ShownLeague& shown,
                                                                                             bool stacked) {
    const QString scratchText = stacked ? QStringLiteral("Pts SCR") : QStringLiteral("Pts");
    const QString handicapText = stacked ? QStringLiteral("Pts HCP") : QStringLiteral("Pts");
    std::vector<CRepItem_ScoreSheet::Layout::TotalRow> rows = {
        {QStringLiteral("Total Scr"), QStringLiteral("Signed"), 0, {}}};
    if (shown.m_HandicapLeague) {
        rows.push_back({QStringLiteral("Total Hcp"), QString(), 0, {}});
        rows.push_back({QStringLiteral("Total H+S"), QString(), 0, {}});
    }
    if (shown.m_ScratchLeague || !shown.m_HandicapLeague)
        rows.push_back({QStringLiteral("Points Scr"), scratchText, 1, {}});
    if (shown.m_HandicapLeague) rows.push_back({QStringLiteral("Points hcp"), handicapText, 2, {}});
    return rows;
}

int CRepItem_ScoreSheet::SideBySideNameWidth(int games) {
    return kHalfWidth - kHandicapWidth - (games + 1) * kGameWidth;
}

int CRepItem_ScoreSheet::StackedColumnUnit(int games) {
    static constexpr std::array<int, 5> kUnits = {1080, 1080, 864, 720, 576};
    return kUnits[static_cast<std::size_t>(std::clamp(games, 1, 4))];
}

int CRepItem_ScoreSheet::StackedNameWidth(int games) {
    return kSheetWidth - kStackedHandicapWidth - (2 * games + 3) * StackedColumnUnit(games);
}

CRepItem_ScoreSheet::Measures CRepItem_ScoreSheet::Measure(bool sideBySide) const {
    Measures m;
    const ShownLeague& shown = *m_Shown;
    m.games = Games(shown);
    auto measures = [&](const CFontData& font, int& t, int& p, int& row) {
        const int height = std::abs(font.m_Height);
        t = (kLineBase + (font.m_Bold ? 2 : 0) + (font.m_Underline ? 2 : 0)) * height / kPercent;
        p = t / 8;
        row = t + 2 * p;
    };
    measures(m_HeaderFont, m.tH, m.pH, m.rowH);
    measures(m_NameFont, m.tN, m.pN, m.rowN);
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
        return (layout.titleRows + 1) * m.rowH + (m.lines[0] + totals + (m.nextRound ? 1 : 0)) * m.rowN;
    int height = layout.titleRows * m.rowH;
    for (int side = 0; side < CFixture::kSides; ++side) {
        height += m.rowH + (m.lines[static_cast<std::size_t>(side)] + totals) * m.rowN + m.rowN + layout.SideGap();
        if (!layout.sides[static_cast<std::size_t>(side)].ownRow.fitted.text.isEmpty()) height += m.rowH;
    }
    return height;
}

// The height follows the rows the drawing steps by, so sheets packed by height never overlap.
int CRepItem_ScoreSheet::GetHeight(ReportDc& dc) {
    // A sheet without a match (the style itself) is measured as any item that does not measure itself.
    if (!m_Shown || !m_pFixture) return CRepItem::GetHeight(dc);
    const Layout& layout = m_Layout.Keep(LayOutToFit(dc));
    return layout.runsOn ? layout.gridPartHeight : layout.gridPartHeight + layout.restHeight;
}

int CRepItem_ScoreSheet::RunOnHeight() const {
    const Layout* layout = m_Layout.Kept();
    return layout && layout->runsOn ? layout->restHeight : 0;
}

int CRepItem_ScoreSheet::PlaceRunOn(int page) {
    const int height = RunOnHeight();
    m_RunOnPage = height != 0 ? page : 0;
    return height;
}

void CRepItem_ScoreSheet::MeasureParts(ReportDc& dc, Layout& layout) {
    layout.gridPartHeight = -GridHeight(layout);
    if (!m_PrintNextOpponents) layout.gridPartHeight -= kNoOpponentsGap;
    layout.restHeight = 0;
    if (m_PrintPlayerStats && m_pPlayerStats) layout.restHeight += m_pPlayerStats->GetHeight(dc);
    if (m_PrintLanes) layout.restHeight -= layout.m.tN;
    if (m_PrintNote && m_pNote) layout.restHeight += m_pNote->GetHeight(dc);
}

// A page holds a sheet whole where it can: where the rows of their own the league's name and the headings
// take would make the sheet taller than a page, the sheet gives way in turn: first the gaps below the
// teams narrow; then the league's name, which every sheet of the round repeats, keeps to the title row
// and is shortened there; then what follows the grid runs on to the next page, the grid keeping the rows
// that tell its teams apart; only then do the headings keep to their one row, the names giving way there.
CRepItem_ScoreSheet::Layout CRepItem_ScoreSheet::LayOutToFit(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_NameFont);
    struct GivingWay {
        bool headings;
        bool league;
        bool narrowGaps;
        bool runsOn;
    };
    static constexpr std::array<GivingWay, 9> kGivingWay = {{{true, true, false, false},
                                                             {true, true, true, false},
                                                             {true, false, true, false},
                                                             {true, true, false, true},
                                                             {true, true, true, true},
                                                             {true, false, true, true},
                                                             {false, true, true, false},
                                                             {false, false, true, false},
                                                             {false, false, true, true}}};
    const int page = kReportFirstItemTop - kReportBottomLimit;
    const bool rest = (m_PrintPlayerStats && m_pPlayerStats) || m_PrintLanes || (m_PrintNote && m_pNote);
    Layout layout;
    FirstLayoutThatHolds(static_cast<int>(kGivingWay.size()), [&](int k) {
        const GivingWay& way = kGivingWay[static_cast<std::size_t>(k)];
        if (way.runsOn && !rest) return false;
        layout = LayOut(dc, way.headings, way.league);
        layout.narrowGaps = way.narrowGaps && !layout.sideBySide;
        layout.runsOn = way.runsOn;
        MeasureParts(dc, layout);
        if (way.runsOn) return -layout.gridPartHeight <= page && -layout.restHeight <= page;
        return -(layout.gridPartHeight + layout.restHeight) <= page;
    });
    return layout;
}

// A half of the sheet at a larger font may be too narrow for a name (two "Marg.…" of different teams), a
// total row's texts ("Match P…") or a team's handicaps: a secretary would rather have the sheet stacked,
// one team above the other, where every line has most of the page's width, than names nobody can tell.
CRepItem_ScoreSheet::Layout CRepItem_ScoreSheet::LayOut(ReportDc& dc, bool headingRows, bool leagueRow) {
    Layout layout;
    layout.headingRows = headingRows;
    layout.ownLeagueRow = leagueRow;
    // The match may have changed since the last layout: the prefilled copy is made afresh.
    m_PrefilledMatch.reset();
    LayoutMeasuring measuring(dc, *m_Shown);
    LayingOut work(*this, measuring.Dc(), layout);
    layout.grid = m_Shown->FindTeam(m_pFixture->m_TeamA) && m_Shown->FindTeam(m_pFixture->m_TeamB);
    // Side by side where the style asks for it, holding what a secretary must read on its halves; else
    // stacked, which holds what side by side cannot. The layout tried last is the one taken.
    const bool styleSideBySide = m_SideBySide != 0;
    FirstLayoutThatHolds(styleSideBySide ? 2 : 1, [&](int k) {
        layout.sideBySide = styleSideBySide && k == 0;
        layout.m = Measure(layout.sideBySide);
        work.Columns();
        return !layout.sideBySide || !layout.grid || work.SideBySideHolds();
    });
    layout.rows = LayingOut::TotalRows(*m_Shown, !layout.sideBySide);
    if (layout.grid) work.Grid();
    if (m_PrintLanes) work.OfficerLanes();
    return layout;
}

const CFixture& CRepItem_ScoreSheet::PrintedMatch() const {
    const ShownLeague& shown = *m_Shown;
    if (!(shown.m_TeamHandicap && m_PrintTeamAverage)) return *m_pFixture;
    // Built once per layout: every part of the sheet holds on to the same copy while it is laid out.
    auto& copy = const_cast<std::unique_ptr<CFixture>&>(m_PrefilledMatch);
    if (copy) return *copy;
    copy = std::make_unique<CFixture>(*m_pFixture);
    const int players = std::clamp(static_cast<int>(copy->m_PlayersPerTeam), 1, CFixture::kMaxPlayersPerTeam);
    for (int side = 0; side < CFixture::kSides; ++side) {
        // A side that has bowled keeps the line-up it bowled with.
        if (copy->HasBowled(side)) continue;
        const CTeam* team = shown.FindTeam(side == CFixture::kSideA ? copy->m_TeamA : copy->m_TeamB);
        if (!team) continue;
        for (int i = 0; i < players && i < team->m_Members.size(); ++i) {
            CPlayer* player = shown.FindPlayer(team->m_Members[i]);
            if (!player) continue;
            if (side == CFixture::kSideA)
                copy->SetPlayerA(i, player);
            else
                copy->SetPlayerB(i, player);
        }
    }
    copy->AssignHandicaps();
    return *copy;
}

QString CRepItem_ScoreSheet::FirstLaneText() const {
    if (m_OverrideLane) return QString::number(m_OverrideLane);
    return LaneText(FirstLaneOfMatch(*m_Shown, *m_pFixture, m_ByeMatchesBefore));
}

QString CRepItem_ScoreSheet::SecondLaneText() const {
    if (m_OverrideLane) return QString::number(m_OverrideLane + 1);
    return LaneText(SecondLaneOfMatch(*m_Shown, *m_pFixture, m_ByeMatchesBefore));
}

QString CRepItem_ScoreSheet::OpponentsText(int side, const CTeam*& opponent) const {
    ShownLeague& shown = *m_Shown;
    opponent = nullptr;
    const QString prefix = QStringLiteral("Opponents next round: ");
    const WORD teamNumber = side == CFixture::kSideA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB;
    const CFixture* next = shown.FindFixtureOfTeam(teamNumber, m_pFixture->m_Round + 1);
    if (!next) return prefix + QStringLiteral("Unknown");
    const bool isA = next->m_TeamA == teamNumber;
    opponent = shown.FindTeam(isA ? next->m_TeamB : next->m_TeamA);
    if (!opponent) return prefix + QStringLiteral("Unknown");
    // A match against a BYE team takes no lanes: the team has no lane to go to.
    if (opponent->m_Bye) return prefix + opponent->m_Name;
    shown.BuildLaneTable(next->m_VenueId);
    const int byes = ByeMatchesBefore(shown, *next);
    const auto lane = isA ? SecondLaneOfMatch(shown, *next, byes) : FirstLaneOfMatch(shown, *next, byes);
    const QString text =
        prefix + QStringLiteral("%1 - %2 %3 ").arg(opponent->m_Name, QStringLiteral("Lane"), LaneText(lane));
    // The grid's own lanes are read again from the table of this match's venue.
    shown.BuildLaneTable(m_pFixture->m_VenueId);
    return text;
}

QString CRepItem_ScoreSheet::LineName(int side, int line) const {
    const CPlayer* player = LinePlayer(*m_Shown, *m_pFixture, side, line);
    return player ? player->m_FullName : QString();
}

QString CRepItem_ScoreSheet::LineHandicap(int side, int line) const {
    const ShownLeague& shown = *m_Shown;
    if (!shown.m_HandicapLeague || shown.m_TeamHandicap) return QString();
    const CPlayer* player = LinePlayer(shown, *m_pFixture, side, line);
    return player ? QString::number(player->m_Handicap) : QString();
}

QString CRepItem_ScoreSheet::LineAverage(int side, int line) const {
    const ShownLeague& shown = *m_Shown;
    CPlayer* player = const_cast<CPlayer*>(LinePlayer(shown, *m_pFixture, side, line));
    if (!player) return QString();
    int average = 0;
    const int players = std::clamp(static_cast<int>(m_pFixture->m_PlayersPerTeam), 1, CFixture::kMaxPlayersPerTeam);
    if (shown.m_TeamHandicap && line < players) {
        average = PrintedMatch().m_Average[0][static_cast<std::size_t>(side)][static_cast<std::size_t>(line)];
    } else {
        average = static_cast<int>(player->CalcAverage(OwnCompetition(shown), shown.m_GamesWithEnteringAverage));
    }
    const bool entering = shown.m_HandicapLeague && player->GetEnteringAverage(FALSE) != 0 &&
                          player->m_GamesH < shown.m_GamesWithEnteringAverage &&
                          shown.m_EnteringAverageCutoffRound != 0 &&
                          shown.m_RecapSheetRound < shown.m_EnteringAverageCutoffRound;
    return QStringLiteral("%1%2").arg(entering ? QLatin1Char('e') : QLatin1Char(' ')).arg(average);
}

// A column of figures under a caption is as wide as its widest figure and its caption at the narrowest,
// each within its padding, and never narrower than the grid gives it: at a larger font the name column
// gives way, not a figure or a caption crossing a rule.
int CRepItem_ScoreSheet::LayingOut::FigureColumnWidth(int base, const QString& caption,
                                                      const std::function<QString(int, int)>& figure) {
    const Measures& m = M();
    UseHeader();
    int need = caption.isEmpty() ? 0 : NarrowestWidth(m_Dc, caption) + 2 * m.pH;
    if (m_Sheet.m_FillInNames && figure) {
        UseName();
        for (int side = 0; side < CFixture::kSides; ++side)
            for (int line = 0; line < m.lines[static_cast<std::size_t>(side)]; ++line)
                need = std::max(need, m_Dc.GetTextExtent(figure(side, line)).width() + 2 * m.pN);
    }
    return std::max(base, need);
}

// Side by side each half has a name cell, its handicap cell (as wide as its caption and figures need, at
// least the grid's, the name giving way), then the games and the series.
void CRepItem_ScoreSheet::LayingOut::SideBySideColumns() {
    const Measures& m = M();
    const bool separate = m.handicap && !m.teamHandicap;
    m_Layout.hcpW = separate
                        ? FigureColumnWidth(kHandicapWidth, QStringLiteral("Hcp"),
                                            [this](int side, int line) { return m_Sheet.LineHandicap(side, line); })
                        : kHandicapWidth;
    m_Layout.nameW = SideBySideNameWidth(m.games) - (m_Layout.hcpW - kHandicapWidth);
    m_Layout.columns.assign(static_cast<std::size_t>(m.games + 1), kGameWidth);
    m_Layout.headingCellsApart = separate;
    m_Layout.lineCellsApart = separate;
}

// Stacked, after the name and handicap cells: g games, g without heading, then Scr, Hcp and Total.
void CRepItem_ScoreSheet::LayingOut::StackedColumns() {
    const Measures& m = M();
    const int g = m.games;
    const int w = StackedColumnUnit(g);
    const bool separateLines = m.handicap && !m.teamHandicap;
    const std::function<QString(int, int)> lineHandicap = [this](int side, int line) {
        return m_Sheet.LineHandicap(side, line);
    };
    const std::function<QString(int, int)> seriesHandicap = [this](int side, int line) {
        return SeriesHandicap(side, line);
    };
    // With team handicaps the heading's handicap cell holds "Avg".
    const int hcpW = separateLines ? FigureColumnWidth(kStackedHandicapWidth, QStringLiteral(" Hcp"), lineHandicap)
                     : m.handicap && m_Sheet.m_FillInNames
                         ? FigureColumnWidth(kStackedHandicapWidth, QStringLiteral("Avg"), {})
                         : kStackedHandicapWidth;
    const std::size_t scrColumn = static_cast<std::size_t>(2 * g);
    const std::size_t hcpColumn = scrColumn + 1;
    const std::size_t totalColumn = scrColumn + 2;
    std::vector<int> widths(totalColumn + 1, w);
    widths[scrColumn] = FigureColumnWidth(w, QStringLiteral("Scr "), {});
    widths[hcpColumn] = FigureColumnWidth(w, QStringLiteral("Hcp "), separateLines ? seriesHandicap : nullptr);
    widths[totalColumn] = FigureColumnWidth(w, QStringLiteral("Total"), {});
    // A prefilled sheet's team handicaps stand in the game cells and the handicap column: those widen to
    // hold them whole where even condensed to 75 % they do not fit, the name column giving way.
    if (m.prefilled) {
        UseName();
        for (int side = 0; side < CFixture::kSides; ++side) {
            const std::vector<QString> figures = TeamHandicapFigures(m_Sheet.PrintedMatch(), side, g);
            for (int i = 0; i <= g; ++i) {
                const std::size_t k = i < g ? static_cast<std::size_t>(i) : hcpColumn;
                const int need = NarrowestWidth(m_Dc, figures[static_cast<std::size_t>(i)]) + 2 * m.pN;
                widths[k] = std::max(widths[k], need);
            }
        }
    }
    int grown = hcpW - kStackedHandicapWidth;
    for (const int columnWidth : widths) grown += columnWidth - w;
    m_Layout.hcpW = hcpW;
    m_Layout.nameW = StackedNameWidth(g) - grown;
    m_Layout.columns = std::move(widths);
    m_Layout.headingCellsApart = m.handicap;
    m_Layout.lineCellsApart = separateLines;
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
    const int blank = m_Dc.GetTextExtent(QStringLiteral(" ")).width();
    const std::vector<Layout::TotalRow> rows = TotalRows(m_Shown, false);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int side = 0; side < CFixture::kSides; ++side) {
            QString text = rows[r].text;
            if (r == 0 && match.HasBowled(side)) text = QStringLiteral("Match Played");
            if (text.isEmpty()) continue;
            const int textX = kSheetLeft + (rows[r].points ? kGameWidth : 0) + m.pN;
            const int room = hcpRight - m.pN - textX - blank;
            if (NarrowestWidth(m_Dc, text) + NarrowestWidth(m_Dc, rows[r].label) > room) return false;
        }
    if (m.prefilled)
        for (int side = 0; side < CFixture::kSides; ++side)
            for (const QString& figure : TeamHandicapFigures(match, side, m.games))
                if (NarrowestWidth(m_Dc, figure) > kGameWidth - 2 * m.pN) return false;
    if (m.nextRound)
        for (int side = 0; side < CFixture::kSides; ++side)
            if (!OpponentsIn(side, SideBySideOpponentsRoom(side)).holds) return false;
    UseHeader();
    for (int side = 0; side < CFixture::kSides; ++side) {
        const CTeam* team = m_Shown.FindTeam(side == CFixture::kSideA ? match.m_TeamA : match.m_TeamB);
        if (team && !TeamNameHolds(m_Dc, *team, team->m_Name, HeadingSlot(SideBySidePlaces(side)))) return false;
    }
    // A game's caption keeps at least its short form, the series' its own, in its cell.
    const int captionRoom = SideBySideCaptionRoom();
    auto captionFits = [&](const QString& caption, const QString& shortest) {
        return m_Dc.GetTextExtent(caption).width() <= captionRoom || NarrowestWidth(m_Dc, shortest) <= captionRoom;
    };
    for (int i = 0; i < m.games; ++i)
        if (!captionFits(QStringLiteral("Gm %1").arg(i + 1), QStringLiteral("G%1").arg(i + 1))) return false;
    return captionFits(QStringLiteral("Ser"), QStringLiteral("Ser"));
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
    for (int side = 0; side < CFixture::kSides; ++side) {
        StackedHeading(side);
        StackedLines(side);
        StackedTotals(side);
    }
}

// The title: the match's date and time at the left, the league's name centred and the round (and lanes) at
// the right, a word space at least apart. On one row where the league's name keeps whole between the two,
// condensed at the most; else the league's name takes a row of its own above them, fitted to the sheet's
// width; else the round a row of its own below the date too. The date and the round are kept whole.
void CRepItem_ScoreSheet::LayingOut::Title(const QString& right) {
    const Measures& m = M();
    UseHeader();
    const QString date = m_Sheet.PrintedMatch().m_DateDue.Format(QStringLiteral("%d %b %y  %I:%M %p"));
    const QString& name = m_Shown.m_LeagueName;
    const int gap = std::max(m.pH, m_Dc.GetTextExtent(QStringLiteral(" ")).width());
    const int centre = kRightHalfLeft;
    const int end = (kSheetLeft + kSheetWidth) - m.pH;
    m_Layout.date = Whole(m_Dc, kSheetLeft + m.pH, date);
    m_Layout.round = RightAligned(m_Dc, end, right);
    const int dateEnd = m_Layout.date.x + m_Layout.date.fitted.width + gap;
    const int roundStart = m_Layout.round.x - gap;
    const bool apart = dateEnd <= m_Layout.round.x;
    const int between = 2 * std::min(centre - dateEnd, roundStart - centre);
    const int nameRows = name.isEmpty() ? 0 : 1;
    enum TitleLayout { kOneRow, kNameAbove, kRowEach, kTitleLayouts };
    const int chosen =
        FirstLayoutThatHolds(kTitleLayouts, [&](int k) {
            if (k == kOneRow)
                return apart && (name.isEmpty() || !m_Layout.ownLeagueRow ||
                                 m_Dc.GetTextExtent(name).width() <= between || NarrowestWidth(m_Dc, name) <= between);
            return k == kRowEach || apart;
        }).value_or(kRowEach);
    m_Layout.leagueRow = 0;
    m_Layout.dateRow = chosen == kOneRow ? 0 : nameRows;
    m_Layout.roundRow = chosen == kRowEach ? m_Layout.dateRow + 1 : m_Layout.dateRow;
    m_Layout.titleRows = m_Layout.roundRow + 1;
    const FittedText league = CRepItem::FitText(m_Dc, name, chosen == kOneRow ? between : end - (kSheetLeft + m.pH));
    m_Layout.league = Fitted(centre - league.width / 2, league);
}

// The captions a heading prints after the team's name: the handicap's where the bowlers have their own
// handicaps, "Avg" where the names are filled in.
QString CRepItem_ScoreSheet::LayingOut::HandicapCaption(const HeadingPlaces& at) const {
    return M().handicap && !M().teamHandicap ? at.handicapCaption : QString();
}
QString CRepItem_ScoreSheet::LayingOut::AverageCaption() const {
    return m_Sheet.m_FillInNames ? QStringLiteral("Avg") : QString();
}

// The room of a heading's lead and team name, up to the captions after it; they stand a word space at
// least clear of it, at any font. In the header font.
int CRepItem_ScoreSheet::LayingOut::HeadingSlot(const HeadingPlaces& at) {
    const Measures& m = M();
    const int gap = std::max(m.pH, m_Dc.GetTextExtent(QStringLiteral(" ")).width());
    return std::max(1, RoomBefore(m_Dc, at.left + m.pH, at.nameEnd - m.pH, gap,
                                  {{at.handicapEnd - m.pH, at.nameClearsHandicap ? HandicapCaption(at) : QString()},
                                   {at.averageEnd - m.pH, AverageCaption()}}));
}

// A side's heading in either layout, at the places its layout gives: `lead` and the team's name (with the
// team's average on a prefilled sheet) from the name cell's left, made to fit before the captions after
// it; then the handicap caption where the bowlers have their own handicaps, and "Avg" where the names are
// filled in. In the header font.
void CRepItem_ScoreSheet::LayingOut::Heading(int side, const QString& lead, const HeadingPlaces& at) {
    const Measures& m = M();
    const CFixture& match = m_Sheet.PrintedMatch();
    Layout::Side& placed = m_Layout.sides[static_cast<std::size_t>(side)];
    placed.left = at.left;
    const CTeam* team = m_Shown.FindTeam(side == CFixture::kSideA ? match.m_TeamA : match.m_TeamB);
    const QString name = lead + (team ? team->m_Name : QString());
    const QString teamAverage = m.prefilled ? QStringLiteral(" [%1 %2]")
                                                  .arg(QStringLiteral("Avg"))
                                                  .arg(side == 0 ? match.m_TeamAverageA[0] : match.m_TeamAverageB[0])
                                            : QString();
    const QString handicap = HandicapCaption(at);
    const QString average = AverageCaption();
    const int x = at.left + m.pH;
    const int slot = HeadingSlot(at);
    // The team's average, a figure, is left out whole before the name falls below the form that tells the
    // team from the league's others.
    auto fitName = [&](int room) {
        const bool averageFits = !team || teamAverage.isEmpty() || TeamNameHolds(m_Dc, *team, name + teamAverage, room);
        return FitTeamName(m_Dc, team, averageFits ? name + teamAverage : name, room);
    };
    placed.ownRow = {};
    if (team && at.ownRowRoom > slot && !TeamNameHolds(m_Dc, *team, name, slot)) {
        // Rather than cut the name to a form two teams share, the heading takes two rows.
        placed.ownRow = Fitted(x, fitName(at.ownRowRoom));
        placed.name = {};
    } else {
        placed.name = Fitted(x, fitName(slot));
    }
    placed.captions.clear();
    // The caption keeps inside its own cell, condensed where it must.
    if (!handicap.isEmpty() && at.nameEnd < at.handicapEnd)
        placed.captions.push_back(
            CellCaption(m_Dc, at.handicapEnd - m.pH, handicap, QString(), at.handicapEnd - at.nameEnd - 2 * m.pH));
    else if (!handicap.isEmpty())
        placed.captions.push_back(RightAligned(m_Dc, at.handicapEnd - m.pH, handicap));
    if (!average.isEmpty() && handicap.isEmpty() && at.handicapCellApart && at.averageEnd == at.handicapEnd &&
        at.nameEnd < at.handicapEnd)
        placed.captions.push_back(
            CellCaption(m_Dc, at.averageEnd - m.pH, average, QString(), at.handicapEnd - at.nameEnd - 2 * m.pH));
    else if (!average.isEmpty())
        placed.captions.push_back(RightAligned(m_Dc, at.averageEnd - m.pH, average));
}

HeadingPlaces CRepItem_ScoreSheet::LayingOut::SideBySidePlaces(int side) const {
    const Measures& m = M();
    HeadingPlaces at;
    at.left = side == 0 ? kSheetLeft : kRightHalfLeft;
    at.nameEnd = at.left + m_Layout.nameW;
    at.handicapEnd = at.nameEnd + m_Layout.hcpW;
    at.handicapCaption = QStringLiteral("Hcp");
    at.averageEnd = m.teamHandicap ? at.handicapEnd : at.nameEnd;
    at.handicapCellApart = m.handicap && !m.teamHandicap;
    return at;
}

// A game or series cell's caption side by side may use the cell's left padding, never its rule.
int CRepItem_ScoreSheet::LayingOut::SideBySideCaptionRoom() const {
    return kGameWidth - M().pH - M().pH / 2;
}

void CRepItem_ScoreSheet::LayingOut::SideBySideHeadings() {
    const Measures& m = M();
    for (int side = 0; side < CFixture::kSides; ++side) {
        const HeadingPlaces at = SideBySidePlaces(side);
        Heading(side, QString(), at);
        const int room = SideBySideCaptionRoom();
        auto& captions = m_Layout.sides[static_cast<std::size_t>(side)].captions;
        for (int i = 0; i < m.games; ++i)
            captions.push_back(CellCaption(m_Dc, m_Layout.ColumnLeft(at.left, i + 1) - m.pH,
                                           QStringLiteral("Gm %1").arg(i + 1), QStringLiteral("G%1").arg(i + 1), room));
        captions.push_back(CellCaption(m_Dc, m_Layout.ColumnLeft(at.left, m.games + 1) - m.pH, QStringLiteral("Ser"),
                                       QString(), room));
    }
}

void CRepItem_ScoreSheet::LayingOut::StackedHeading(int side) {
    const Measures& m = M();
    const int g = m.games;
    const int w = StackedColumnUnit(g);
    const int nameRight = kSheetLeft + m_Layout.nameW;
    const int hcpRight = nameRight + m_Layout.hcpW;
    UseHeader();
    HeadingPlaces at;
    at.left = kSheetLeft;
    at.nameEnd = m.handicap ? nameRight : hcpRight;
    at.handicapEnd = hcpRight;
    at.handicapCaption = QStringLiteral(" Hcp");
    // The lanes and the name have always run up to the name cell's own edge here.
    at.nameClearsHandicap = false;
    at.averageEnd = !m.handicap || m.teamHandicap ? hcpRight : nameRight;
    at.handicapCellApart = m.handicap;
    at.ownRowRoom = m_Layout.headingRows ? kSheetWidth - 2 * m.pH : 0;
    Heading(side, QStringLiteral("Lane %1  ").arg(side == 0 ? m_Sheet.FirstLaneText() : m_Sheet.SecondLaneText()), at);
    auto& captions = m_Layout.sides[static_cast<std::size_t>(side)].captions;
    auto columnRight = [&](int i) { return m_Layout.ColumnLeft(kSheetLeft, i + 1); };
    for (int i = 0; i < g; ++i)
        captions.push_back(RightAligned(m_Dc, columnRight(i) - w / 3 - m.pH, QString::number(i + 1)));
    for (const auto& [i, caption] :
         {std::pair{2 * g, QStringLiteral("Scr ")}, std::pair{2 * g + 1, QStringLiteral("Hcp ")},
          std::pair{2 * g + 2, QStringLiteral("Total")}})
        captions.push_back(
            CellCaption(m_Dc, columnRight(i) - m.pH, caption, QString(), m_Layout.ColumnWidth(i) - 2 * m.pH));
}

void CRepItem_ScoreSheet::LayingOut::SideBySideLines() {
    const Measures& m = M();
    const bool separate = m.handicap && !m.teamHandicap;
    const std::array<int, 2> halves = {kSheetLeft, kRightHalfLeft};
    UseName();
    for (int side = 0; side < CFixture::kSides; ++side) {
        const int left = halves[static_cast<std::size_t>(side)];
        const int nameRight = left + m_Layout.nameW;
        const int hcpRight = nameRight + m_Layout.hcpW;
        auto& lines = m_Layout.sides[static_cast<std::size_t>(side)].lines;
        lines.assign(static_cast<std::size_t>(m.lines[0]), Layout::Line{});
        if (!m_Sheet.m_FillInNames) continue;
        for (int i = 0; i < m.lines[0]; ++i) {
            Layout::Line& line = lines[static_cast<std::size_t>(i)];
            const QString average = m_Sheet.LineAverage(side, i);
            const int averageEnd = (m.teamHandicap ? hcpRight : nameRight) - m.pN;
            line.player = LinePlayer(m_Shown, *m_Sheet.m_pFixture, side, i);
            line.name = m_Sheet.LineName(side, i);
            line.slot = RoomBefore(m_Dc, left + m.pN, nameRight - m.pN, m.pN, {{averageEnd, average}});
            if (separate) line.handicap = RightAligned(m_Dc, hcpRight - m.pN, m_Sheet.LineHandicap(side, i));
            line.average = RightAligned(m_Dc, averageEnd, average);
        }
    }
}

void CRepItem_ScoreSheet::LayingOut::StackedLines(int side) {
    const Measures& m = M();
    const bool separateLines = m.handicap && !m.teamHandicap;
    const int nameRight = kSheetLeft + m_Layout.nameW;
    const int hcpRight = nameRight + m_Layout.hcpW;
    const int averageRight = !m.handicap || m.teamHandicap ? hcpRight : nameRight;
    const int hcpColumn = 2 * m.games + 1;
    UseName();
    auto& lines = m_Layout.sides[static_cast<std::size_t>(side)].lines;
    lines.assign(static_cast<std::size_t>(m.lines[static_cast<std::size_t>(side)]), Layout::Line{});
    if (!m_Sheet.m_FillInNames) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Layout::Line& line = lines[i];
        const int number = static_cast<int>(i);
        const QString average = m_Sheet.LineAverage(side, number);
        line.player = LinePlayer(m_Shown, *m_Sheet.m_pFixture, side, number);
        line.name = m_Sheet.LineName(side, number);
        line.slot = RoomBefore(m_Dc, kSheetLeft + m.pN, (separateLines ? nameRight : hcpRight) - m.pN, m.pN,
                               {{averageRight - m.pN, average}});
        if (separateLines) {
            line.handicap = RightAligned(m_Dc, hcpRight - m.pN, m_Sheet.LineHandicap(side, number));
            line.seriesHandicap = FigureInCell(m_Dc, m_Layout.ColumnLeft(kSheetLeft, hcpColumn + 1),
                                               m_Layout.ColumnWidth(hcpColumn), m.pN, SeriesHandicap(side, number));
        }
        line.average = RightAligned(m_Dc, averageRight - m.pN, average);
    }
}

// A total row of one team: its text from `textX` and its label ending at `labelEnd`, in the name font.
CRepItem_ScoreSheet::Layout::Total CRepItem_ScoreSheet::LayingOut::TotalOf(int side, std::size_t row, int textX,
                                                                           int labelEnd) {
    const Layout::TotalRow& kind = m_Layout.rows[row];
    QString text = kind.text;
    if (row == 0 && m_Sheet.PrintedMatch().HasBowled(side)) text = QStringLiteral("Match Played");
    const auto [fittedText, fittedLabel] = FitTotalRowTexts(m_Dc, textX, labelEnd, text, kind.label);
    Layout::Total total;
    total.text = Fitted(textX, fittedText);
    total.label = Fitted(labelEnd - fittedLabel.width, fittedLabel);
    return total;
}

void CRepItem_ScoreSheet::LayingOut::SideBySideTotals() {
    const Measures& m = M();
    const std::array<int, 2> halves = {kSheetLeft, kRightHalfLeft};
    UseName();
    for (int side = 0; side < CFixture::kSides; ++side) {
        const int left = halves[static_cast<std::size_t>(side)];
        auto& totals = m_Layout.sides[static_cast<std::size_t>(side)].totals;
        totals.clear();
        for (std::size_t r = 0; r < m_Layout.rows.size(); ++r) {
            const int textX = left + (m_Layout.rows[r].points ? kGameWidth : 0) + m.pN;
            Layout::Total total = TotalOf(side, r, textX, left + m_Layout.nameW + m_Layout.hcpW - m.pN);
            if (m.prefilled && m_Layout.rows[r].label == QStringLiteral("Total Hcp")) {
                const std::vector<QString> figures = TeamHandicapFigures(m_Sheet.PrintedMatch(), side, m.games);
                for (int i = 0; i <= m.games; ++i) {
                    // Where the handicap has room it stands as it always has; a wider one is kept whole,
                    // condensed into its cell clear of the rules (the layout is stacked where it cannot be).
                    const QString& figure = figures[static_cast<std::size_t>(i)];
                    const PlacedText spaced = Whole(m_Dc, m_Layout.ColumnLeft(left, i), QStringLiteral(" ") + figure);
                    total.teamHandicaps.push_back(
                        spaced.fitted.width <= kGameWidth
                            ? spaced
                            : HandicapInCell(m_Dc, m_Layout.ColumnLeft(left, i + 1), kGameWidth, m.pN, figure));
                }
            }
            totals.push_back(std::move(total));
        }
        if (m.nextRound)
            m_Layout.sides[static_cast<std::size_t>(side)].opponents =
                Opponents(side, left + m.pN, SideBySideOpponentsRoom(side));
    }
}

void CRepItem_ScoreSheet::LayingOut::StackedTotals(int side) {
    const Measures& m = M();
    const int g = m.games;
    const int w = StackedColumnUnit(g);
    const int hcpColumn = 2 * g + 1;
    UseName();
    auto& totals = m_Layout.sides[static_cast<std::size_t>(side)].totals;
    totals.clear();
    const int hcpRight = kSheetLeft + m_Layout.nameW + m_Layout.hcpW;
    for (std::size_t r = 0; r < m_Layout.rows.size(); ++r) {
        const int textX = kSheetLeft + (m_Layout.rows[r].points ? w : 0) + m.pN;
        Layout::Total total = TotalOf(side, r, textX, hcpRight - m.pN);
        if (m.prefilled && m_Layout.rows[r].label == QStringLiteral("Total Hcp")) {
            const std::vector<QString> figures = TeamHandicapFigures(m_Sheet.PrintedMatch(), side, g);
            for (int i = 0; i <= g; ++i) {
                const int k = i < g ? i : hcpColumn;
                const QString& figure = figures[static_cast<std::size_t>(i)];
                const int cellRight = m_Layout.ColumnLeft(kSheetLeft, k + 1);
                // As it always has where a blank each side fits; else in the cell's paddings.
                const PlacedText spaced = RightAligned(m_Dc, cellRight, QStringLiteral(" %1 ").arg(figure));
                total.teamHandicaps.push_back(
                    spaced.fitted.width <= m_Layout.ColumnWidth(k)
                        ? spaced
                        : HandicapInCell(m_Dc, cellRight, m_Layout.ColumnWidth(k), m.pN, figure));
            }
        }
        totals.push_back(std::move(total));
    }
    if (m.nextRound)
        m_Layout.sides[static_cast<std::size_t>(side)].opponents =
            Opponents(side, kSheetLeft + m.pN, kSheetWidth - 2 * m.pN);
}

// The room of a side's next opponents line side by side: its half, the right one up to the sheet's edge.
int CRepItem_ScoreSheet::LayingOut::SideBySideOpponentsRoom(int side) const {
    const int pad = M().pN;
    return side == 0 ? kRightHalfLeft - kSheetLeft - 2 * pad : (kSheetLeft + kSheetWidth) - kRightHalfLeft - pad;
}

// The next round's opponents line of a side as it prints in `room`, with the opponent it names: the lane
// after the name is left out whole before the name falls below the form that tells the team from the
// league's others. Whether it holds that form in the room there, in the name font.
CRepItem_ScoreSheet::LayingOut::OpponentsLine CRepItem_ScoreSheet::LayingOut::OpponentsIn(int side, int room) {
    OpponentsLine line;
    line.text = m_Sheet.OpponentsText(side, line.opponent);
    if (!line.opponent || line.opponent->m_Name.isEmpty()) return line;
    line.holds = TeamNameHolds(m_Dc, *line.opponent, line.text, room);
    if (!line.holds) {
        const QString withoutLane =
            line.text.left(line.text.indexOf(line.opponent->m_Name) + line.opponent->m_Name.size());
        if (TeamNameHolds(m_Dc, *line.opponent, withoutLane, room)) {
            line.text = withoutLane;
            line.holds = true;
        }
    }
    return line;
}

// The next round's opponents of a side, from x in the room given: the opponent's name gives way by the
// rule that tells every team apart, the lane kept whole.
PlacedText CRepItem_ScoreSheet::LayingOut::Opponents(int side, int x, int room) {
    const OpponentsLine line = OpponentsIn(side, room);
    return Fitted(x, FitTeamName(m_Dc, line.opponent, line.text, room));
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
    m_Shown.BuildLaneTable(m_Sheet.m_pFixture->m_VenueId);
}
