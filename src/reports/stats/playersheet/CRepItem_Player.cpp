#include "reports/stats/playersheet/CRepItem_Player.h"

#include <QPoint>
#include <algorithm>
#include <limits>
#include <optional>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/FixtureCounting.h"
#include "league/FontSlot.h"
#include "league/LeagueModes.h"
#include "league/NameTables.h"
#include "league/PlayerAverage.h"
#include "platform/FixedDecimals.h"
#include "platform/ProgramVersion.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/ScoreGraph.h"
#include "reports/stats/playersheet/PlayerRoundTable.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"

CRepItem_Player::CRepItem_Player() : CRepItem(RepItemKind::Player) {}

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kLinePercent = 115;
// The detail font is drawn this much smaller than it is set, and spaced as set.
constexpr int kDetailShrink = 30;
constexpr int kTenths = 10;

using namespace ScoreGraph;

using namespace PlayerRoundTable;

constexpr int kLabelX = 720;
constexpr int kValueEnd = 2448;
constexpr int kBandLabelEnd = 400;
// The graph's figures stand a band apart and between its ticks: however large the detail font, they are
// drawn no larger than at the sheet's usual 10 points.
constexpr int kGraphFigureHeight = -(200 - kDetailShrink);
// The page number of a page that carries the table on, past whatever pages the details take.
constexpr int kTablePage = std::numeric_limits<int>::max();
// How far below the box its lowest band's figures may reach, and above it its highest band's.
constexpr int kBoxFoot = ScoreGraph::kBandStep;
constexpr int kBoxHead = ScoreGraph::kBandStep;

// The score list has room for a full table of games and a little more.
constexpr int kSpareScores = 24;

constexpr WORD kUnassignedStatusBits = PlayerStatus::Resigned | PlayerStatus::NotFloatingSub;

QString Number(long value) {
    return QString::number(value);
}

// The sheet's font at the height given; the sheet draws in black whatever colour the font is set to.
void SelectSheetFont(ReportDc& dc, const CFontData& font, int height) {
    SelectReportFont(dc, font, height, kFontCreateFailedMessage);
    dc.SetTextColour(kBlack);
}

QString TenthsText(int tenths) {
    return QString::asprintf("%3d.%d", tenths / kTenths, tenths % kTenths);
}

// The game cells of one match the bowler bowled: score and handicap of each game he counts in.
struct GameCell {
    int score = 0;
    int handicap = 0;
    bool counted = false;
};
using GameCells = std::array<GameCell, CFixture::kMaxGames>;

// What line a row of the round table takes: a round he missed, or a match his side has not bowled, shows
// its round and date; a match where he has a score shows its games; one where he has none takes no line.
enum class RowLine { None, Dated, Scored };

// Whether he has a score at one position of one side of a match, with the game cells he counts in there,
// each of which is handed to `counted` (the graph takes them): his own game where it counts for him, else
// a game he bowled there as a substitute.
template <typename Counted>
bool ScoredAt(const CFixture& fixture, int side, int position, WORD number, int games, GameCells& cells,
              Counted&& counted) {
    const DWORD flags = fixture.SlotFlags(side, position);
    cells = {};
    bool scored = false;
    for (int g = 0; g < games; ++g) {
        GameCell& cell = cells[static_cast<std::size_t>(g)];
        const auto gi = static_cast<std::size_t>(g);
        const auto si = static_cast<std::size_t>(side);
        const auto pi = static_cast<std::size_t>(position);
        if (fixture.PlayerId(g, side, position) == number && CountsForBowler(fixture, side, position, g)) {
            cell = {fixture.m_Score[gi][si][pi], fixture.m_Handicap[gi][si][pi], true};
        } else if ((flags & FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, g)) &&
                   fixture.SubstituteId(g, side, position) == number) {
            cell = {fixture.m_SubstituteScore[gi][si][pi], fixture.m_SubstituteHandicap[gi][si][pi], true};
        }
        if (!cell.counted) continue;
        counted(cell.score);
        if (cell.score != 0) scored = true;
    }
    return scored;
}

bool DatedOnly(const CRepItem_Player::Row& row) {
    return row.side == CRepItem_Player::Row::kMissed || !row.fixture->HasBowled(row.side);
}

// The team a row's match was bowled against: side B's when he was in side A, else side A's.
const CTeam* OpponentOf(const ShownLeague& shown, const CRepItem_Player::Row& row) {
    const CFixture& fixture = *row.fixture;
    return row.side == CFixture::kSideA ? shown.FindTeam(fixture.m_TeamB) : shown.FindTeam(fixture.m_TeamA);
}

QString OpponentsText(const CTeam* opponent) {
    return opponent ? opponent->m_Name : QStringLiteral("Unknown");
}

int Digits(int value) {
    return static_cast<int>(QString::number(value).size());
}

// How far the round table's captions reach down (negative, as heights run) to where its first row starts, in
// the header font at the height `table` lays them out at: their lines, and their cells clear of the row's
// letters.
int CaptionsHeight(const CFontData& header, const PlayerRoundTable::Layout& table) {
    CFontData font = header;
    font.m_Height = table.captionHeight;
    const int step = ReportLineStep(kLinePercent, font);
    return (table.lines - 1) * step + std::min(step, -table.captionsClearance);
}

// The line of a row, and for a match where he has a score its game cells: the first position where he
// has a score gives them, and every game he counts in on the way, that one's included, is handed to
// `counted`.
template <typename Counted>
RowLine LineOfRow(const CRepItem_Player::Row& row, WORD number, int players, int games, GameCells& rowCells,
                  Counted&& counted) {
    if (DatedOnly(row)) return RowLine::Dated;
    const CFixture& fixture = *row.fixture;
    for (int position = 0; position < players; ++position) {
        for (int side : {CFixture::kSideA, CFixture::kSideB}) {
            if (!fixture.HasBowled(side)) continue;
            GameCells cells;
            if (ScoredAt(fixture, side, position, number, games, cells, counted)) {
                rowCells = cells;
                return RowLine::Scored;
            }
        }
    }
    return RowLine::None;
}

// Whether a row takes a line, as LineOfRow says, asked of the row's own side first, where his score
// nearly always is: the lay-out asks it of every row of every sheet.
bool TakesLine(const CRepItem_Player::Row& row, WORD number, int players, int games) {
    if (DatedOnly(row)) return true;
    const CFixture& fixture = *row.fixture;
    GameCells cells;
    for (int side : {row.side, row.side == CFixture::kSideA ? CFixture::kSideB : CFixture::kSideA}) {
        if (!fixture.HasBowled(side)) continue;
        for (int position = 0; position < players; ++position)
            if (ScoredAt(fixture, side, position, number, games, cells, [](int) {})) return true;
    }
    return false;
}

}  // namespace

// What one Draw works with: the context, the league, the geometry, and the score list.
struct CRepItem_Player::Sheet {
    ReportDc& dc;
    ShownLeague& shown;
    const CPlayer& player;
    // The header font as the heading is drawn, and its line step.
    CFontData headingFont;
    int headerStep = 0;
    int detailStep = 0;
    int boxTop = 0;  // the details start here, beside the box
    int boxLeft = 0;
    int boxRight = 0;
    int boxBottom = 0;
    int y = 0;
    int nameY = 0;         // the name line
    int labelX = kLabelX;  // where the labels of the labelled lines being drawn stand
    bool handicapColumns = false;
    int players = 0;  // positions a side
    int games = 0;    // games a match
    std::vector<int> scores;
    std::size_t scoreCapacity = 0;  // rows x games, and a little spare
    std::array<int, kBands> bands{};
    PlayerRoundTable::Shape shape;
    PlayerRoundTable::Layout table;

    // A pass that only measures where the lines go draws nothing.
    bool dry = false;
    // The details and contact lines run on over the sheet's pages where they pass the bottom limit: the page
    // they have reached, the page this draws, where each page after the first starts them (below the name
    // line), and the page the box stands on.
    int part = 0;
    int drawPart = 0;
    int partTop = 0;
    int boxPart = 0;
    // Whether this page holds the table: not a page the details take whole.
    bool tableHere = true;
    // The lines of the row being drawn that this page holds, from its first: a row taller than a page is
    // drawn in parts.
    int fromLine = 0;
    int toLine = std::numeric_limits<int>::max();
    // What this page drew of the details and contact lines: any line, and a value below its label.
    bool linesDrawn = false;
    bool valueBelowLabelDrawn = false;

    // Whether the lines now being placed are drawn: on the page this draws, unless only measuring.
    bool Drawn() const { return !dry && part == drawPart; }
    // A block of lines `height` tall (negative, as the lines step) from y that would pass the bottom limit
    // goes to the top of the next page, unless it stands at the top of one already.
    void KeepOnPage(int height) {
        if (y + height < kReportBottomLimit && y < partTop) {
            ++part;
            y = partTop;
        }
    }

    // A text ending at x, fitted to `room` (0: none).
    void TextEndingAt(int x, const QString& text, int room = 0) const {
        if (!dry) DrawTextRightAligned(dc, x, y, text, room);
    }
    // A field of the round table on its line of the row from y, the lines `step` apart: a figure ending at
    // its place, a text from it.
    void Field(int field, int step, const QString& text) const {
        if (dry) return;
        const Place& place = table.places[static_cast<std::size_t>(field)];
        if (place.line < fromLine || place.line >= toLine) return;
        // The opponents' caption keeps to their slot, which the table gives them as it lays out.
        const int room = field == kOpponents ? std::max(1, table.opponentsEnd - place.x)
                                             : table.room[static_cast<std::size_t>(field)];
        const int at = y + (place.line - fromLine) * step;
        if (IsFigure(field))
            FigureEndingAt(place.x, at, text, room);
        else
            DrawTextClipped(dc, place.x, at, text, room);
    }
    // A figure ending at x, fitted to `room` where one is given (0: none): kept whole, or left out whole
    // where it does not fit even condensed, never cut short to read as another figure.
    void FigureEndingAt(int x, int at, const QString& text, int room) const {
        if (room == 0) {
            DrawTextRightAligned(dc, x, at, text);
            return;
        }
        const FittedText fitted = FitWholeWords(dc, text, room);
        DrawFitted(dc, x - fitted.width, at, fitted);
    }
    // A text holding a team's name, which gives way by the team rule.
    void TeamName(int x, const CTeam* team, const QString& text, int end) const {
        if (!dry) DrawTeamName(dc, x, y, team, text, std::max(1, end - x));
    }
    // A text holding the bowler's name, which gives way by the bowler rule.
    void BowlerName(int x, const CPlayer& bowler, const QString& text, int end) const {
        if (!dry) DrawBowlerName(dc, x, y, &bowler, text, end - x);
    }
    // A contact line too wide for the room left of the graph while beside it goes below the graph, so
    // that an address or a number is never drawn over it.
    void MakeRoomBesideGraph(int width) {
        const int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
        if (part == boxPart && y > boxBottom && labelX + width > kValueEnd && labelX + width > boxLeft - gap)
            y = boxBottom + detailStep / 4;
    }
    // A label with its value: the value ends at the column's end, or further right where it is too long
    // to stand there a blank clear of its label; never over the label, never left of the margin. Where that
    // would pass the right edge, the value goes on the line below its label, ending at the column's end or
    // further right, and each is cut to the paper where it is wider still. A contact line too long for the
    // room beside the graph goes below it.
    void LabelledLine(const QString& label, const QString& value, bool contact, bool mayGoBelow = true) {
        // A pass that only measures needs where the line goes, which only a contact line's width moves, or
        // the value's going below its label.
        if (dry && !contact && !mayGoBelow) {
            KeepOnPage(detailStep);
            y += detailStep;
            return;
        }
        const int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
        const int labelWidth = dc.GetTextExtent(label).width();
        const int valueWidth = dc.GetTextExtent(value).width();
        struct Placed {
            int valueEnd;
            int width;  // from the label's start to the value's end
            bool below;
        };
        const Placed placed = FirstFormThatHolds(
            [&]() -> std::optional<Placed> {
                const int valueEnd = std::max(kValueEnd, labelX + labelWidth + gap + valueWidth);
                if (valueEnd > kReportRightEdge) return std::nullopt;
                return Placed{valueEnd, valueEnd - labelX, false};
            },
            [&] {
                const int valueEnd = std::min(kReportRightEdge, std::max(kValueEnd, labelX + valueWidth));
                return Placed{valueEnd, std::min(kReportRightEdge - labelX, std::max(labelWidth, valueWidth)), true};
            });
        if (contact) MakeRoomBesideGraph(placed.width);
        KeepOnPage((placed.below ? 2 : 1) * detailStep);
        if (Drawn()) {
            DrawTextClipped(dc, labelX, y, label, placed.below ? kReportRightEdge - labelX : 0);
            linesDrawn = true;
        }
        if (placed.below) {
            y += detailStep;
            // Where a page cannot hold the two lines, the value goes on to the next.
            KeepOnPage(detailStep);
        }
        if (placed.below && contact) {
            // A contact value (a telephone number) is never cut: where even the line below its label cannot hold
            // it condensed, it breaks between its groups over the lines below, each going on to the next page
            // where this one cannot hold it.
            const std::vector<FittedText> parts = NumberLines(dc, value, placed.valueEnd - labelX);
            for (std::size_t k = 0; k < parts.size(); ++k) {
                if (k > 0) {
                    y += detailStep;
                    KeepOnPage(detailStep);
                }
                if (Drawn()) {
                    DrawFitted(dc, placed.valueEnd - parts[k].width, y, parts[k]);
                    linesDrawn = true;
                    valueBelowLabelDrawn = true;
                }
            }
        } else if (Drawn()) {
            FigureEndingAt(placed.valueEnd, y, value, placed.below ? placed.valueEnd - labelX : 0);
            linesDrawn = true;
            valueBelowLabelDrawn = valueBelowLabelDrawn || placed.below;
        }
        y += detailStep;
    }
};

int CRepItem_Player::BandOf(int score) {
    return std::clamp(score / kBandWidth, 0, kBands - 1);
}

// The league's general fonts, the header's bold, as the league has them at every measure: the sheet stays
// shown while the secretary sets the league's fonts. A draw without a measure draws what the last took.
void CRepItem_Player::TakeFonts(ReportDc& dc) {
    m_DetailFont = CFontData();
    CopyDefaultFont(m_DetailFont, FontSlot::GeneralDetail);
    m_DetailFont.BuildFont(dc);
    m_HeaderFont = CFontData();
    CopyDefaultFont(m_HeaderFont, FontSlot::GeneralHeader);
    m_HeaderFont.m_Bold = 1;
    m_HeaderFont.BuildFont(dc);
}

void CRepItem_Player::EnsureFonts(ReportDc& dc) {
    if (m_DetailFont.m_TextHeight == 0 || m_HeaderFont.m_TextHeight == 0) TakeFonts(dc);
}

int CRepItem_Player::GetHeight(ReportDc& dc) {
    TakeFonts(dc);
    return -kReportPageHeight;
}

std::vector<CRepItem_Player::Row> CRepItem_Player::BuildRows() const {
    if (!m_Shown || !m_Player) return {};
    const WORD number = m_Player->m_Number;
    return std::move(BuildRowsOf(*m_Shown, {number})[number]);
}

CRepItem_Player::RowsByBowler CRepItem_Player::BuildRowsOf(const ShownLeague& shown, const std::vector<WORD>& numbers) {
    // Where the walk stands for one bowler: whether he bowled in the round so far, and the last match that
    // gave him a side (side A before side B, as a match gives one row).
    struct Walk {
        std::vector<Row>* rows = nullptr;
        bool covered = false;
        const CFixture* sided = nullptr;
    };
    RowsByBowler rows;
    // The walks by bowler number, looked up for every game of every match: an index into them by number.
    std::vector<Walk> walks;
    std::vector<int> walkOf(std::size_t{std::numeric_limits<WORD>::max()} + 1, -1);
    for (const WORD number : numbers) {
        if (walkOf[number] >= 0) continue;
        walkOf[number] = static_cast<int>(walks.size());
        // The map keeps its elements where they are as it grows, so a walk may point at its bowler's rows.
        walks.push_back({&rows[number]});
    }

    // The table reaches the next round's night; its last match sets the cut-off.
    const int nextRound = std::min<int>(shown.m_CurrentRound + 1, shown.m_NumRounds);
    CTime cutOff;
    for (const CFixture* fixture : shown.m_Fixtures)
        if (fixture->m_Round == nextRound) cutOff = fixture->m_DateDue;

    // By date; a row goes after the rows of its own date.
    auto insert = [](std::vector<Row>& into, const Row& row) {
        const auto at = std::upper_bound(into.begin(), into.end(), row.date,
                                         [](const CTime& date, const Row& other) { return date < other.date; });
        into.insert(at, row);
    };
    int round = -1;
    const CFixture* lastOfRound = nullptr;
    auto closeRound = [&] {
        if (!lastOfRound || round >= nextRound) return;
        for (Walk& walk : walks)
            if (!walk.covered) insert(*walk.rows, {lastOfRound, lastOfRound->m_DateDue, Row::kMissed});
    };
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture->m_Round != round) {
            closeRound();
            round = fixture->m_Round;
            for (Walk& walk : walks) walk.covered = false;
        }
        lastOfRound = fixture;
        for (const int side : {CFixture::kSideA, CFixture::kSideB}) {
            if (!fixture->HasBowled(side)) continue;
            const CFixture::SideBowlers bowlers = fixture->BowlersInSide(side);
            for (int k = 0; k < bowlers.count; ++k) {
                const int at = walkOf[bowlers.numbers[static_cast<std::size_t>(k)]];
                if (at < 0 || walks[static_cast<std::size_t>(at)].sided == fixture) continue;
                Walk& walk = walks[static_cast<std::size_t>(at)];
                walk.sided = fixture;
                const CTime date = side == CFixture::kSideA ? fixture->m_DatePlayedA : fixture->m_DatePlayedB;
                if (date > cutOff) continue;
                walk.covered = true;
                insert(*walk.rows, {fixture, date, side});
            }
        }
    }
    closeRound();
    return rows;
}

bool CRepItem_Player::Carried() const {
    return m_FirstRow > 0 || m_Generated;
}

int CRepItem_Player::SheetPage() const {
    if (m_SheetPage >= 0) return m_SheetPage;
    return Carried() ? kTablePage : 0;
}

// Where the heading's lines stand at one size of the header font: the program's name on the item's first line
// at a page's top, the name line beside it or below, and his team on a line of its own below that where it
// does not stand in the name line.
struct CRepItem_Player::Heading {
    CFontData font;
    bool titled = false;
    QString name;    // the name line: his name, his pin and his team
    QString bowler;  // his name and his pin, where the team stands apart
    QString team;
    const CTeam* found = nullptr;
    int y = 0;    // the name line
    int end = 0;  // where it ends at the most
    bool teamApart = false;
    int nameY = 0;  // the heading's last line
};

CRepItem_Player::Sheet CRepItem_Player::StartSheet(ReportDc& dc, bool dry, const std::vector<Row>& rows,
                                                   const PlayerRoundTable::Layout* table) const {
    ShownLeague& shown = *m_Shown;
    Sheet sheet{dc, shown, *m_Player};
    sheet.dry = dry;
    // A line of the detail font as it is drawn: a plain line of the font as set, or its cell as drawn where a
    // face tall for its size reaches lower than that, so that a row's letters end above the next row and
    // above the bottom limit its page breaks at.
    SelectSheetFont(dc, m_DetailFont, m_DetailFont.m_Height + kDetailShrink);
    sheet.detailStep = std::min(ReportLineStep(kLinePercent, m_DetailFont), -dc.GetTextMetrics().height);
    sheet.handicapColumns = shown.m_HandicapCompetition && !shown.m_TeamHandicap;
    sheet.players = std::clamp<int>(shown.m_PlayersPerTeam, 0, CFixture::kMaxPlayersPerTeam);
    sheet.games = std::clamp<int>(shown.m_GamesPerMatch, 0, CFixture::kMaxGames);
    sheet.shape = {sheet.games, sheet.handicapColumns, Digits(shown.m_NumRounds)};
    sheet.headingFont = HeadingFont(sheet, rows);
    sheet.headerStep = ReportLineStep(kLinePercent, sheet.headingFont);
    DrawHeading(sheet, LayOutHeading(sheet, sheet.headingFont));
    // A page of the sheet after its first goes on below the name line, clear of its letters in a face whose
    // cell reaches lower than a line of its size.
    sheet.partTop = sheet.nameY + StepBelowFont(sheet.headerStep, sheet.headingFont);
    sheet.drawPart = SheetPage();
    sheet.boxTop = sheet.nameY + 2 * sheet.headerStep;
    sheet.boxLeft = kBoxLeft;
    sheet.boxRight = sheet.boxLeft + kBoxWidth;
    sheet.boxBottom = sheet.boxTop - kBoxHeight;
    // The details, placed on every page of the sheet and drawn on the one they reach; a page known to be
    // past them carries the table on without placing them.
    const bool pastDetails = sheet.drawPart == kTablePage || (m_DetailsPages >= 0 && sheet.drawPart > m_DetailsPages);
    if (!pastDetails) {
        DrawDetails(sheet);
        if (!shown.m_Privacy) DrawContact(sheet);
    }
    sheet.tableHere = sheet.drawPart >= sheet.part;
    if (sheet.drawPart > sheet.part) {
        // A page carrying the table on: the name line, then the captions.
        sheet.part = sheet.drawPart;
        sheet.y = sheet.partTop;
    }
    sheet.table = table ? *table : LayOutTable(sheet, rows);
    // A first page whose details leave no room for a row leaves the table, captions and all, to the next.
    if ((m_EndRow != 0 || m_EndLine > 0) && sheet.tableHere) DrawCaptions(sheet);
    return sheet;
}

PlayerRoundTable::Layout CRepItem_Player::TableAt(Sheet& sheet, const std::vector<Row>& rows, int size) const {
    ReportDc& dc = sheet.dc;
    // The sheet's fonts as SelectSheetFont selects them; a font that cannot be built measures as the
    // context's.
    auto fontOf = [&dc](const CFontData& font, int height) {
        ReportFont built;
        if (font.CreatePrintFont(built) == FALSE) return dc.Font();
        built.height = height;
        return built;
    };
    const ReportFont values = fontOf(m_DetailFont, m_DetailFont.m_Height + kDetailShrink);
    const ShownLeague& shown = sheet.shown;
    // Where the table gives way, each team he bowled against keeps the room that tells it from the others.
    const auto opponentsRoom = [&shown, &rows](ReportDc& measuring) {
        int room = 0;
        std::vector<const CTeam*> measured;
        for (const Row& row : rows) {
            if (row.side == Row::kMissed) continue;
            const CTeam* opponent = OpponentOf(shown, row);
            if (std::find(measured.begin(), measured.end(), opponent) != measured.end()) continue;
            measured.push_back(opponent);
            room = std::max(room, TeamToldApartFormRoom(measuring, opponent, OpponentsText(opponent)));
        }
        return room;
    };
    PlayerRoundTable::Layout table =
        PlayerRoundTable::LayOut(dc, fontOf(m_HeaderFont, -size), values, sheet.shape, opponentsRoom);
    table.captionHeight = -size;
    return table;
}

PlayerRoundTable::Layout CRepItem_Player::LayOutTable(Sheet& sheet, const std::vector<Row>& rows) const {
    auto layOutAt = [&](int size) { return TableAt(sheet, rows, size); };
    // The captions stand on every page the table goes on to, on as many lines as a row: at a large header
    // font they could fill a page below the name line. They keep the header font's size where they leave
    // room below them for a row (for half the page where a row is taller than that, and a line of it where a
    // line is taller still); else they are drawn as large as they still leave it, and never smaller than the
    // sheet's usual 10 points, whatever the rows.
    const int page = kReportBottomLimit - sheet.partTop;
    auto leavesRoom = [&](int size) {
        const PlayerRoundTable::Layout table = layOutAt(size);
        return CaptionsHeight(m_HeaderFont, table) +
                   RoomBelowCaptions(page, table.lines * sheet.detailStep, sheet.detailStep) >=
               page;
    };
    return layOutAt(CaptionSizeLeavingRoom(-m_HeaderFont.m_Height, leavesRoom));
}

void CRepItem_Player::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_Player) return;
    ShownLeague& shown = *m_Shown;
    KeepFontAndColour keepFont(dc);
    const ReportPen pen = dc.Pen();
    // Rows switch the competition shown; the league gets back the one it had.
    ScopedLeagueMode keepCompetition(shown.m_HandicapCompetition);
    EnsureFonts(dc);
    ShowCompetition(shown, shown.m_HandicapLeague != FALSE);

    const std::vector<Row> built = m_Rows ? std::vector<Row>() : BuildRows();
    const std::vector<Row>& rows = m_Rows ? *m_Rows : built;
    Sheet sheet = StartSheet(dc, false, rows);
    DrawRows(sheet, rows);
    const bool boxHere = sheet.boxPart == sheet.drawPart && rows.size() * static_cast<std::size_t>(sheet.games) != 0;
    if (boxHere) DrawGraph(sheet, static_cast<int>(rows.size()));
    *m_Drawn = {sheet.table, sheet.valueBelowLabelDrawn, sheet.drawPart > 0 && sheet.linesDrawn,
                boxHere && sheet.boxPart > 0};
    dc.SelectPen(pen);
}

std::vector<int> CRepItem_Player::PageBreaks(ReportDc& dc) {
    return PageBreaks(dc, BuildRows());
}

std::vector<int> CRepItem_Player::PageBreaks(ReportDc& dc, const std::vector<Row>& rows) {
    std::vector<int> breaks;
    if (!m_Shown || !m_Player) return breaks;
    ShownLeague& shown = *m_Shown;
    KeepFontAndColour keepFont(dc);
    ScopedLeagueMode keepCompetition(shown.m_HandicapCompetition);
    TakeFonts(dc);
    ShowCompetition(shown, shown.m_HandicapLeague != FALSE);
    const int first = m_FirstRow;
    const int end = m_EndRow;
    const int page = m_SheetPage;
    m_FirstRow = 0;
    m_EndRow = -1;
    m_SheetPage = 0;
    Sheet firstPage = StartSheet(dc, true, rows);
    // Details too many for the first page take the pages they run on over whole, and the table starts
    // below them on the last.
    const int detailsPages = firstPage.part;
    m_DetailsPages = detailsPages;
    m_SheetPage = detailsPages;
    Sheet sheet = detailsPages > 0 ? StartSheet(dc, true, rows, &firstPage.table) : std::move(firstPage);
    breaks.assign(static_cast<std::size_t>(detailsPages), 0);
    // Where the table starts on a page that carries it on.
    m_FirstRow = 1;
    m_SheetPage = -1;
    const int carriedTop = StartSheet(dc, true, rows, &sheet.table).y;
    m_FirstRow = first;
    m_EndRow = end;
    m_SheetPage = page;

    // A row its lines: a season too long for the page carries on over the next. Only whether a row takes
    // a line matters here, so no row is drawn, not even dry: a display of every bowler of a long season
    // asks this of every row at every lay-out.
    const int step = sheet.detailStep;
    m_BreakLines.assign(breaks.size(), 0);
    auto breakAt = [&](std::size_t row, int line) {
        breaks.push_back(static_cast<int>(row));
        m_BreakLines.push_back(line);
        sheet.y = carriedTop;
    };
    // The whole lines that fit from y down to the bottom limit.
    auto linesThatFit = [&] { return std::max(0, (sheet.y - kReportBottomLimit) / -step); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!TakesLine(rows[i], m_Player->m_Number, sheet.players, sheet.games)) continue;
        const int lines = DatedOnly(rows[i]) ? DatedLines(sheet.table) : sheet.table.lines;
        int line = 0;  // the row's lines on the pages before
        // A row that ends below the last line of the page starts the next page, where it fits whole.
        if (sheet.y + lines * step < kReportBottomLimit && carriedTop + lines * step >= kReportBottomLimit)
            breakAt(i, 0);
        // One taller than a page fills the rest of each page and goes on over the next; its round, date and
        // opponents stay together.
        const int headLines = std::min(lines, sheet.table.places[kOpponents].line + 1);
        while (sheet.y + (lines - line) * step < kReportBottomLimit) {
            int fit = linesThatFit();
            if (line == 0 && fit < headLines && sheet.y != carriedTop) fit = 0;
            // A page that holds not one line of it takes one all the same, so that the row is drawn.
            if (fit == 0 && sheet.y == carriedTop) break;
            line += fit;
            breakAt(i, line);
        }
        sheet.y += (lines - line) * step;
    }
    return breaks;
}

// The header font as set where the page below the heading still holds the box with its figures, beside the
// details or on a page of its own below the name line, and on a page the table goes on to the captions at
// their least and a line of a row. Else the heading is drawn at the largest size that leaves that room, never
// smaller than the sheet's usual 10 points, and a typed size the page cannot hold takes no more of it than that.
CFontData CRepItem_Player::HeadingFont(Sheet& sheet, const std::vector<Row>& rows) const {
    const int asSet = -m_HeaderFont.m_Height;
    auto fontAt = [&](int size) { return FontAtSize(m_HeaderFont, size); };
    std::optional<int> leastCaptions;
    auto holds = [&](int size) {
        const CFontData font = fontAt(size);
        const int nameY = LayOutHeading(sheet, font).nameY;
        const int step = ReportLineStep(kLinePercent, font);
        const int partTop = nameY + StepBelowFont(step, font);
        if (!leastCaptions) leastCaptions = CaptionsHeight(m_HeaderFont, TableAt(sheet, rows, kUsualCaptionSize));
        const int lowest =
            std::min({nameY + 2 * step - kBoxHeight - kBoxFoot, partTop - kBoxHead - kBoxHeight - kBoxFoot,
                      partTop + *leastCaptions + sheet.detailStep});
        return lowest >= kReportBottomLimit;
    };
    return fontAt(FirstFormThatHolds(
        [&]() -> std::optional<int> {
            if (asSet > kUsualCaptionSize && !holds(asSet)) return std::nullopt;
            return asSet;
        },
        [&] { return AtWidestStretch(asSet, kUsualCaptionSize, holds); }));
}

CRepItem_Player::Heading CRepItem_Player::LayOutHeading(Sheet& sheet, const CFontData& font) const {
    const CPlayer& player = sheet.player;
    ReportDc& dc = sheet.dc;
    SelectSheetFont(dc, font, font.m_Height);
    Heading heading;
    heading.font = font;
    heading.titled = m_Y == kReportFirstItemTop;
    const QString title = QString::fromUtf8(kQuorvelTitle);
    // Where his name or his team's could move its neighbours, the name, the pin and the team are each
    // isolated: the pin and the team stay after his name, each in its own direction, rather than be read
    // into it.
    QString& team = heading.team;
    if (sheet.shown.m_PlayersPerTeam > 1) {
        if (player.m_TeamNumber != 0) {
            heading.found = sheet.shown.FindTeam(player.m_TeamNumber);
            team = heading.found ? heading.found->m_Name : QStringLiteral("Unassigned");
        } else if (player.m_RobotNumber != 0 || (player.m_Status & kUnassignedStatusBits) != 0) {
            team = QStringLiteral("Unassigned");
        } else {
            team = QStringLiteral("Floating Sub");
        }
    }
    const bool isolate = NeedsIsolating(player.m_FullName) || NeedsIsolating(team);
    QString& bowler = heading.bowler;
    bowler = FieldOfLine(player.m_FullName, isolate);
    QString& name = heading.name;
    name = bowler;
    if (player.m_Pin != 0) {
        const QString pin = QStringLiteral("[%1]").arg(player.m_Pin);
        name = QStringLiteral("%1 %2 ").arg(name, isolate ? AsTyped(pin) : pin);
        bowler = QStringLiteral("%1 %2").arg(bowler, isolate ? AsTyped(pin) : pin);
    }
    if (!team.isEmpty()) name += QStringLiteral(" - ") + FieldOfLine(team, isolate);
    // The name line stands beside the program's name where it prints whole there; else whole on a line of
    // its own below it; else his name beside the program's and his team on a line of its own below; else
    // each on a line of its own, fitted to it by the bowler rule and the team rule.
    struct Form {
        int y;
        int end;
        bool teamApart;
    };
    const int step = ReportLineStep(kLinePercent, font);
    const int besideTitle =
        heading.titled ? kReportRightEdge - dc.GetTextExtent(title + QStringLiteral(" ")).width() : kReportRightEdge;
    const int belowTitle = heading.titled ? m_Y + step : m_Y;
    const Form form = FirstFormThatHolds(
        [&]() -> std::optional<Form> {
            if (!NameHoldsWhole(dc, name, besideTitle - kLabelX)) return std::nullopt;
            return Form{m_Y, besideTitle, false};
        },
        [&]() -> std::optional<Form> {
            if (!heading.titled || !NameHoldsWhole(dc, name, kReportRightEdge - kLabelX)) return std::nullopt;
            return Form{belowTitle, kReportRightEdge, false};
        },
        [&]() -> std::optional<Form> {
            if (team.isEmpty() || !NameHoldsWhole(dc, bowler, besideTitle - kLabelX)) return std::nullopt;
            return Form{m_Y, besideTitle, true};
        },
        [&] {
            return Form{belowTitle, kReportRightEdge, !team.isEmpty()};
        });
    heading.y = form.y;
    heading.end = form.end;
    heading.teamApart = form.teamApart;
    heading.nameY = form.teamApart ? form.y + step : form.y;
    return heading;
}

void CRepItem_Player::DrawHeading(Sheet& sheet, const Heading& heading) const {
    SelectSheetFont(sheet.dc, heading.font, heading.font.m_Height);
    sheet.y = m_Y;
    // The program's name keeps to the paper: condensed, then cut, where a large font makes it wider.
    if (heading.titled)
        sheet.TextEndingAt(kReportRightEdge, QString::fromUtf8(kQuorvelTitle), kReportRightEdge - kLabelX);
    sheet.y = heading.y;
    sheet.BowlerName(kLabelX, sheet.player, heading.teamApart ? heading.bowler : heading.name, heading.end);
    if (heading.teamApart) {
        sheet.y += sheet.headerStep;
        sheet.TeamName(kLabelX, heading.found, heading.team, kReportRightEdge);
    }
    sheet.nameY = sheet.y;
}

void CRepItem_Player::DrawDetails(Sheet& sheet) const {
    CPlayer& player = *m_Player;
    const ShownLeague& shown = sheet.shown;
    const bool handicap = IsHandicap(ShownCompetition(shown));
    SelectSheetFont(sheet.dc, m_DetailFont, m_DetailFont.m_Height + kDetailShrink);
    sheet.y = sheet.boxTop;
    std::vector<std::pair<QString, QString>> lines;
    auto line = [&lines](const QString& label, const QString& value) { lines.emplace_back(label, value); };
    QString category;
    player.GetCategoryText(category);
    line(QStringLiteral("Status"), category);
    const int entering = player.m_EnteringAverage;
    line(QStringLiteral("Starting Av."), entering ? TenthsText(entering) : QStringLiteral("N/A"));
    const double average = player.CalcAverage(ShownCompetition(shown), shown.m_GamesWithEnteringAverage);
    line(QStringLiteral("Average"), FixedDecimals(average, 5, 1));
    if (entering != 0) line(QStringLiteral("Change"), FixedDecimals(average - entering / 10.0, 5, 1));
    line(QStringLiteral("Games"), Number(handicap ? player.m_GamesH : player.m_GamesS));
    line(QStringLiteral("Pins"), Number(handicap ? player.m_PinsH : player.m_PinsS));
    if (shown.m_HandicapLeague && !shown.m_TeamHandicap) {
        line(QStringLiteral("Hi Game(H)"), Number(player.GetHighGame(Competition::Handicap)));
        line(QStringLiteral("Hi Series(H)"), Number(player.GetHighSeries(Competition::Handicap)));
    }
    line(QStringLiteral("Hi Game(S)"), Number(player.GetHighGame(Competition::Scratch)));
    line(QStringLiteral("Hi Series(S)"), Number(player.GetHighSeries(Competition::Scratch)));
    // The details stand beside the graph where each label keeps a blank from its value there. Where one
    // does not, they stand above the graph, in two columns where those fit side by side (a page of large
    // print keeps room for the contact lines and a first row), else in one; the contact lines then go
    // beside the graph or below it as each fits.
    ReportDc& dc = sheet.dc;
    const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
    std::vector<int> widths;
    for (const auto& [label, value] : lines)
        widths.push_back(dc.GetTextExtent(label).width() + blank + dc.GetTextExtent(value).width());
    const auto count = static_cast<std::ptrdiff_t>(lines.size());
    auto widest = [&widths](std::ptrdiff_t from, std::ptrdiff_t to) {
        return *std::max_element(widths.begin() + from, widths.begin() + to);
    };
    struct Columns {
        bool besideBox;
        std::ptrdiff_t first;  // the lines of the first column; the rest stand in the second
        int secondX;
    };
    const Columns columns = FirstFormThatHolds(
        [&]() -> std::optional<Columns> {
            if (kLabelX + widest(0, count) > kValueEnd) return std::nullopt;
            return Columns{true, count, 0};
        },
        [&]() -> std::optional<Columns> {
            const std::ptrdiff_t half = (count + 1) / 2;
            const int secondX = kLabelX + widest(0, half) + 2 * blank;
            if (half == count || secondX + widest(half, count) > kReportRightEdge) return std::nullopt;
            // Side by side on the first page only: one column runs on over the pages where it must.
            if (sheet.y + static_cast<int>(half) * sheet.detailStep < kReportBottomLimit) return std::nullopt;
            return Columns{false, half, secondX};
        },
        [&] {
            return Columns{false, count, 0};
        });
    // Each column from the top; a line whose value goes below its label takes two.
    const int top = sheet.y;
    int end = top;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const bool second = i >= columns.first;
        sheet.labelX = second ? columns.secondX : kLabelX;
        if (i == 0 || i == columns.first) sheet.y = top;
        const auto& [label, value] = lines[static_cast<std::size_t>(i)];
        // Beside the box or in two columns every value stands beside its label.
        sheet.LabelledLine(label, value, false, !columns.besideBox && columns.first == count);
        end = std::min(end, sheet.y);
    }
    if (!columns.besideBox) {
        // The box half a line below them, and on the next page where its figures would pass the bottom limit.
        sheet.y = end + sheet.detailStep / 2;
        const int part = sheet.part;
        sheet.KeepOnPage(-(kBoxHeight + kBoxFoot));
        // Starting a page, its figures beside its top clear of the name line.
        if (sheet.part != part) sheet.y -= kBoxHead;
        sheet.boxTop = sheet.y;
        sheet.boxBottom = sheet.boxTop - kBoxHeight;
        sheet.boxPart = sheet.part;
        end = sheet.boxTop - sheet.detailStep / 2;
    }
    sheet.labelX = kLabelX;
    sheet.y = end;
}

void CRepItem_Player::DrawContact(Sheet& sheet) const {
    const CPlayer& player = sheet.player;
    sheet.y += sheet.detailStep;
    for (const QString* field :
         {&player.m_Address1, &player.m_Address2, &player.m_Address3, &player.m_Address4, &player.m_Postcode}) {
        if (field->isEmpty()) continue;
        sheet.MakeRoomBesideGraph(sheet.dc.GetTextExtent(*field).width());
        sheet.KeepOnPage(sheet.detailStep);
        if (sheet.Drawn()) {
            DrawTextClipped(sheet.dc, kLabelX, sheet.y, *field, kReportRightEdge - kLabelX);
            sheet.linesDrawn = true;
        }
        sheet.y += sheet.detailStep;
    }
    auto line = [&sheet](const QString& label, const QString& value) { sheet.LabelledLine(label, value, true); };
    const std::pair<const QString*, const char16_t*> phones[] = {
        {&player.m_PhoneHome, u"[H]"}, {&player.m_PhoneWork, u"[W]"}, {&player.m_PhoneMobile, u"[M]"}};
    for (const auto& [number, tag] : phones)
        if (!number->isEmpty()) line(QStringLiteral("Tel.") + QString::fromUtf16(tag), *number);
    // A day above 31 is how the records say there is no date; a month past December has no name and is
    // shown as the table's first entry, without changing the record.
    if (player.m_BirthDay != 0 && player.m_BirthDay <= 31 && player.m_BirthMonth != 0 && player.m_BirthYear != 0) {
        const int month = player.m_BirthMonth <= CPlayer::kMaxMonth ? player.m_BirthMonth : 0;
        line(QStringLiteral("DoB."), QStringLiteral("%1 %2 %3")
                                         .arg(player.m_BirthDay)
                                         .arg(kMonthNames[static_cast<std::size_t>(month)])
                                         .arg(player.m_BirthYear));
    }
    if (!player.m_AssociationNumber.isEmpty()) {
        sheet.y += sheet.detailStep / 2;
        line(QStringLiteral("DUDI No."), player.m_AssociationNumber);
    }
}

void CRepItem_Player::DrawCaptions(Sheet& sheet) const {
    // The captions at the height the table laid them out at, their lines stepped as that height steps.
    const int height = sheet.table.captionHeight != 0 ? sheet.table.captionHeight : m_HeaderFont.m_Height;
    CFontData atHeight = m_HeaderFont;
    atHeight.m_Height = height;
    const int step = ReportLineStep(kLinePercent, atHeight);
    SelectSheetFont(sheet.dc, m_HeaderFont, height);
    // Below the details, and never beside the box.
    if (sheet.part == sheet.boxPart) sheet.y = std::min(sheet.y, sheet.boxBottom + sheet.headerStep);
    // The round, the date and the opponents as set; the figures' captions, which stand between them,
    // condensed with their figures.
    const ReportFont font = sheet.dc.Font();
    const bool condensing = sheet.table.stretch < kFontStretchNormal;
    bool condensed = false;
    for (int field = 0; field < kFieldCount; ++field) {
        if (!IsShown(sheet.shape, field)) continue;
        if (condensing && IsFigure(field) != condensed) {
            condensed = IsFigure(field);
            if (condensed)
                CondenseSelectedFont(sheet.dc, sheet.table.stretch);
            else
                sheet.dc.SelectFont(font);
        }
        sheet.Field(field, step, QString::fromUtf16(Caption(field)));
    }
    // The captions' cells end above the first row's letters, in a face taller than its size too.
    sheet.y += (sheet.table.lines - 1) * step + std::min(step, -sheet.table.captionsClearance);
}

void CRepItem_Player::DrawRows(Sheet& sheet, const std::vector<Row>& rows) const {
    SelectSheetFont(sheet.dc, m_DetailFont, m_DetailFont.m_Height + kDetailShrink);
    // A row a line of its own: a season too long for the page carries on over the next.
    const int step = sheet.detailStep;
    sheet.scoreCapacity = rows.size() * static_cast<std::size_t>(sheet.games) + kSpareScores;
    sheet.scores.reserve(sheet.scoreCapacity);
    int runningPins = 0;
    const int end = m_EndRow < 0 ? static_cast<int>(rows.size()) : m_EndRow;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (sheet.scores.size() >= sheet.scoreCapacity) break;
        // The rows of the other pages still count: their scores go into the graph and their pins into
        // the running total.
        // The row this page ends within draws its first lines here, the rest on the next page.
        const bool endsWithin = i == end && m_EndLine > 0;
        const bool here = sheet.tableHere && i >= m_FirstRow && (i < end || endsWithin);
        const int y = sheet.y;
        sheet.dry = !here;
        sheet.fromLine = here && i == m_FirstRow ? m_FirstLine : 0;
        sheet.toLine = here && endsWithin ? m_EndLine : std::numeric_limits<int>::max();
        DrawRow(sheet, rows[static_cast<std::size_t>(i)], step, runningPins);
        if (!here) sheet.y = y;
    }
    sheet.dry = false;
    sheet.fromLine = 0;
    sheet.toLine = std::numeric_limits<int>::max();
}

void CRepItem_Player::DrawRow(Sheet& sheet, const Row& row, int step, int& runningPins) const {
    ShownLeague& shown = sheet.shown;
    const CFixture& fixture = *row.fixture;
    ShowRowCompetition(shown, fixture);
    GameCells rowCells{};
    const RowLine line =
        LineOfRow(row, sheet.player.m_Number, sheet.players, sheet.games, rowCells, [&sheet](int score) {
            if (sheet.scores.size() < sheet.scoreCapacity) sheet.scores.push_back(score);
            ++sheet.bands[static_cast<std::size_t>(BandOf(score))];
        });
    if (line == RowLine::None) return;
    const QString roundText = Number(fixture.m_Round);
    const QString dateText = row.date.Format(QString::fromUtf16(kRowDateFormat));
    sheet.Field(kRound, step, roundText);
    sheet.Field(kDate, step, dateText);
    // The lines of the row this page draws, from the first it holds.
    auto advance = [&sheet, step](int lines) { sheet.y += (std::min(lines, sheet.toLine) - sheet.fromLine) * step; };
    if (line == RowLine::Dated) {
        advance(DatedLines(sheet.table));
        return;
    }
    const CTeam* opponent = OpponentOf(shown, row);
    const Place& opponentsAt = sheet.table.places[kOpponents];
    if (opponentsAt.line >= sheet.fromLine && opponentsAt.line < sheet.toLine) {
        const int y = sheet.y;
        sheet.y += (opponentsAt.line - sheet.fromLine) * step;
        sheet.TeamName(opponentsAt.x, opponent, OpponentsText(opponent), sheet.table.opponentsEnd);
        sheet.y = y;
    }

    ReportDc& dc = sheet.dc;
    const ReportFont font = dc.Font();
    CondenseSelectedFont(dc, sheet.table.stretch);
    const int threshold = shown.m_GameMarkThreshold;
    if (sheet.handicapColumns) {
        int handicap = 0;
        for (int g = 0; g < sheet.games; ++g) {
            const GameCell& cell = rowCells[static_cast<std::size_t>(g)];
            if (cell.score != 0) {
                handicap = cell.handicap;
                break;
            }
        }
        sheet.Field(kRowHandicap, step, QStringLiteral("(%1)").arg(handicap));
    }
    int series = 0;
    int seriesWithHandicap = 0;
    for (int g = 0; g < sheet.games; ++g) {
        const GameCell& cell = rowCells[static_cast<std::size_t>(g)];
        if (cell.score > threshold) dc.SetTextColour(kRed);
        sheet.Field(ScoreField(g), step, cell.score ? Number(cell.score) : QStringLiteral("n/s"));
        dc.SetTextColour(kBlack);
        const int withHandicap = cell.score + cell.handicap;
        if (sheet.handicapColumns && withHandicap != 0) sheet.Field(WithHandicapField(g), step, Number(withHandicap));
        series += cell.score;
        seriesWithHandicap += withHandicap;
    }
    if (series > sheet.games * (threshold + 1) - 1) dc.SetTextColour(kRed);
    sheet.Field(kSeries, step, Number(series));
    dc.SetTextColour(kBlack);
    if (sheet.handicapColumns) sheet.Field(kSeriesHandicap, step, Number(seriesWithHandicap));
    runningPins += series;
    sheet.Field(kPins, step, Number(runningPins));
    if (sheet.table.stretch < kFontStretchNormal) dc.SelectFont(font);
    advance(sheet.table.lines);
}

void CRepItem_Player::DrawGraph(Sheet& sheet, int rows) const {
    ReportDc& dc = sheet.dc;
    const int left = sheet.boxLeft;
    const int right = sheet.boxRight;
    const int top = sheet.boxTop;
    const int bottom = sheet.boxBottom;
    ScoreGraph::DrawBox(dc, left, top, right, bottom);
    if (m_DetailFont.m_Height + kDetailShrink < kGraphFigureHeight)
        SelectSheetFont(dc, m_DetailFont, kGraphFigureHeight);

    const int most = *std::max_element(sheet.bands.begin(), sheet.bands.end());
    const BarScale bars = ScaleBars(dc, right + kBandLabelEnd, most);
    for (int k = kBands - 1; k >= 0; --k) {
        const int y = top - (kBands - 1 - k) * kBandStep;
        DrawTick(dc, right, y);
        DrawTextRightAligned(dc, right + kBandLabelEnd, y + kBandLabelDrop, Number(k * kBandWidth));
        const int count = sheet.bands[static_cast<std::size_t>(k)];
        if (count == 0) continue;
        DrawTextRightAligned(dc, kReportRightEdge, y + kBandCountDrop, Number(count));
        DrawBar(dc, bars.base, y, bars.unit * count);
    }

    const int n = std::min<int>(static_cast<int>(sheet.scores.size()), rows * sheet.games);
    if (n < 2) return;
    const int step = static_cast<int>(static_cast<double>(kBoxWidth) / (n - 1));
    std::vector<QPoint> line;
    std::vector<QPoint> average;
    long sum = 0;
    for (int i = 0; i < n; ++i) {
        const int score = sheet.scores[static_cast<std::size_t>(i)];
        sum += score;
        const int x = left + i * step;
        line.emplace_back(x, bottom + (kTwipsPerPin * score));
        average.emplace_back(x, bottom + (kTwipsPerPin * static_cast<int>(sum / (i + 1))));
    }
    DrawLines(dc, line, average);
}
