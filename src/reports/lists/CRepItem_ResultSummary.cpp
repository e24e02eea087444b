#include "reports/lists/CRepItem_ResultSummary.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "evaluation/RecentScores.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "platform/FixedDecimals.h"
#include "platform/ReportDc.h"
#include "reports/BowlerNames.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/LayoutRounds.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/TableGivesWay.h"
#include "reports/TeamNames.h"
#include "reports/TextFitting.h"
#include "reports/lists/MatchLanes.h"
#include "shown/ShownLeague.h"

namespace {

constexpr BYTE kHandicapPointsBit = 0x01;
constexpr BYTE kPyramidHandicapPointsBit = 0x02;
constexpr BYTE kPyramidScratchPointsBit = 0x04;
constexpr BYTE kScratchPointsBit = 0x08;
constexpr BYTE kOption5Bit = 0x10;
constexpr BYTE kOption6Bit = 0x20;
constexpr BYTE kWithMatchHighBit = 0x40;

// The summary gained its fonts in this version, and its separate scratch-points and layout bits in the
// later one; before that the scratch points were simply "not handicap".
constexpr int kVersionFonts = 39;
constexpr int kVersionAllFlags = 66;

BYTE Bit(BOOL flag, BYTE bit) {
    return flag ? bit : 0;
}

BOOL Has(BYTE bits, BYTE bit) {
    return (bits & bit) ? TRUE : FALSE;
}

}  // namespace

void CRepItem_ResultSummary::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Round);
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(
            Bit(m_HandicapPoints, kHandicapPointsBit) | Bit(m_PyramidHandicapPoints, kPyramidHandicapPointsBit) |
            Bit(m_PyramidScratchPoints, kPyramidScratchPointsBit) | Bit(m_ScratchPoints, kScratchPointsBit) |
            Bit(m_Option5, kOption5Bit) | Bit(m_Option6, kOption6Bit) | Bit(m_WithMatchHigh, kWithMatchHighBit));
    } else {
        BYTE bits = 0;
        ar >> bits;
        m_HandicapPoints = Has(bits, kHandicapPointsBit);
        m_PyramidHandicapPoints = Has(bits, kPyramidHandicapPointsBit);
        m_PyramidScratchPoints = Has(bits, kPyramidScratchPointsBit);
        if (FieldPresent(ar, kVersionAllFlags)) {
            m_ScratchPoints = Has(bits, kScratchPointsBit);
            m_Option5 = Has(bits, kOption5Bit);
            m_Option6 = Has(bits, kOption6Bit);
            m_WithMatchHigh = Has(bits, kWithMatchHighBit);
        } else {
            m_ScratchPoints = m_HandicapPoints ? FALSE : TRUE;
            // A pyramid scratch summary of an old file counts its pyramid points alone.
            if (m_PyramidScratchPoints) m_HandicapPoints = m_ScratchPoints = m_PyramidHandicapPoints = FALSE;
        }
    }
    if (!FieldPresent(ar, kVersionFonts)) return;
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
    m_LoseFont.Serialize(ar);
    m_WinFont.Serialize(ar);
}

void CRepItem_ResultSummary::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::ResultsSummaryHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::ResultsSummaryDets);
    CopyDefaultFont(m_WinFont, FontSlot::ResultsSummaryWinners);
    CopyDefaultFont(m_LoseFont, FontSlot::ResultsSummaryLosers);
}

void CRepItem_ResultSummary::TakeLayoutRound(LayoutRounds& rounds) {
    SetShownRound(rounds.NextSummary(ShowsHandicap()));
}

void CRepItem_ResultSummary::CopyFrom(const CRepItem_ResultSummary& other) {
    // The two spare flags stay behind.
    CopySettingsExcept(*this, other, BaseCopy::KindAndPage, &CRepItem_ResultSummary::m_Option5,
                       &CRepItem_ResultSummary::m_Option6);
}

namespace {

constexpr int kHeaderPercent = 125;
constexpr int kRowPercent = 115;
constexpr int kTeamX = 720;
constexpr int kTeamBEnd = 10800;

// Right edges of the basic layout's columns by the league's games (3 or fewer, or 4).
struct BasicColumns {
    std::array<int, 4> gamesA;
    int totalA;
    int pointsA;
    int pointsB;
    std::array<int, 4> gamesB;
    int totalB;
};
constexpr BasicColumns kThreeGames{{3024, 3528, 4032, 4320}, 4752, 5472, 6624, {7344, 7848, 8352, 8640}, 9072};
constexpr BasicColumns kFourGames{{3024, 3456, 3888, 4320}, 4752, 5472, 6624, {7344, 7776, 8208, 8640}, 9072};

constexpr int kHighTotalA = 3600;
constexpr int kHighPointsA = 4032;
constexpr int kHighTeamB = 4464;
constexpr int kHighTotalB = 7344;
constexpr int kHighPointsB = 7776;
constexpr int kHighNameEnd = 10080;
constexpr int kHighSeriesX = 10368;

QString HighHeading() {
    return QStringLiteral("%1 %2 %3").arg(QStringLiteral("Match"), QStringLiteral("High"), QStringLiteral("Series"));
}
// Room kept free between a name and the next thing on its line.
constexpr int kSlotGap = 144;

int LeagueGames(const ShownLeague& shown) {
    return std::clamp(static_cast<int>(shown.m_GamesPerMatch), 1, CFixture::kMaxGames);
}

// The highest counted series of one side's positions (the first wins a tie) and its game-1 bowler.
std::pair<int, const CPlayer*> HighSeries(const ShownLeague& shown, const CFixture& fixture, int side, bool hcp) {
    int best = 0;
    const CPlayer* bowler = nullptr;
    const int positions = std::clamp(static_cast<int>(fixture.m_PlayersPerTeam), 1, CFixture::kMaxPlayersPerTeam);
    for (int p = 0; p < positions; ++p) {
        const int series = side == CFixture::kSideA ? fixture.GetPositionCountedTotalA(p, hcp ? TRUE : FALSE)
                                                    : fixture.GetPositionCountedTotalB(p, hcp ? TRUE : FALSE);
        if (series > best) {
            best = series;
            bowler = shown.FindPlayer(fixture.PlayerId(0, side, p));
        }
    }
    return {best, bowler};
}

}  // namespace

struct CRepItem_ResultSummary::Side {
    CTeam* team = nullptr;
    QString name;  // "Unknown" without a team
    bool bowled = false;
    int points = 0;
    QString pointsText;  // in the competition shown
    std::array<QString, CFixture::kMaxGames> games;
    QString total;
    int totalPins = 0;
    // Its figures as they stand in its columns of the basic layout: side A's games, total and points, side
    // B's points, games and total.
    std::vector<QString> Figures(bool sideA, int gameCount) const {
        std::vector<QString> texts(games.begin(), games.begin() + gameCount);
        if (sideA) {
            texts.insert(texts.end(), {total, pointsText});
        } else {
            texts.insert(texts.begin(), pointsText);
            texts.push_back(total);
        }
        return texts;
    }
};

struct CRepItem_ResultSummary::Row {
    const CFixture* fixture = nullptr;
    bool counts = true;
    std::array<Side, 2> sides;
    // The layout with the match high: the best series of the match (0: none) and who bowled it.
    int highSeries = 0;
    QString highName;
    const CPlayer* highBowler = nullptr;
    bool Bowled() const { return sides[0].bowled || sides[1].bowled; }
    bool Loses(int side) const { return sides[side].points < sides[1 - side].points; }
};

bool CRepItem_ResultSummary::ShowsHandicap() const {
    return m_HandicapPoints || m_PyramidHandicapPoints || (m_Shown && !m_Shown->m_ScratchLeague);
}

std::vector<CRepItem_ResultSummary::Row> CRepItem_ResultSummary::Rows() const {
    std::vector<Row> rows;
    if (!m_Shown) return rows;
    const ShownLeague& shown = *m_Shown;
    const bool hcp = ShowsHandicap();
    const int games = LeagueGames(shown);
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture->m_Round != ShownRound() || fixture->IsByeMatch()) continue;
        Row row;
        row.fixture = fixture;
        // A position round set from the other competition's standings is not scored in this one.
        if (fixture->m_PositionRound && !shown.m_PositionGamesBoth)
            row.counts = hcp ? !fixture->m_PositionRoundScratch : fixture->m_PositionRoundScratch != FALSE;
        for (int s = 0; s < CFixture::kSides; ++s) {
            Side& side = row.sides[static_cast<std::size_t>(s)];
            const bool a = s == CFixture::kSideA;
            side.team = shown.FindTeam(a ? fixture->m_TeamA : fixture->m_TeamB);
            side.name = side.team ? side.team->m_Name : QStringLiteral("Unknown");
            side.bowled = fixture->HasBowled(s);
            if (m_HandicapPoints || hcp) side.points += a ? fixture->m_HandicapPointsA : fixture->m_HandicapPointsB;
            if (m_ScratchPoints) side.points += a ? fixture->m_ScratchPointsA : fixture->m_ScratchPointsB;
            if (m_PyramidHandicapPoints) side.points += a ? fixture->m_HandicapPyramidA : fixture->m_HandicapPyramidB;
            if (m_PyramidScratchPoints) side.points += a ? fixture->m_ScratchPyramidA : fixture->m_ScratchPyramidB;
            bool anyDefaulted = false;
            for (int g = 0; g < games; ++g) {
                const int total = fixture->GameTotal(s, g, hcp ? TRUE : FALSE);
                const bool defaulted = (fixture->Defaulted(s) & DefaultedGames::ForGame(g)) != 0;
                anyDefaulted = anyDefaulted || defaulted;
                side.totalPins += total;
                side.games[static_cast<std::size_t>(g)] = QString::number(total) + (defaulted ? "*" : "");
            }
            side.total = QString::number(side.totalPins) + (anyDefaulted ? "*" : "");
            side.pointsText = hcp ? FormatHandicapPoints(side.points) : FormatScratchPoints(side.points);
        }
        if (m_WithMatchHigh && row.Bowled() && row.counts) {
            std::pair<int, const CPlayer*> best[2];
            for (int s = 0; s < CFixture::kSides; ++s)
                if (row.sides[static_cast<std::size_t>(s)].bowled) best[s] = HighSeries(shown, *fixture, s, hcp);
            const auto& high = best[1].first > best[0].first ? best[1] : best[0];
            row.highSeries = high.first;
            row.highBowler = high.second;
            row.highName = high.second ? high.second->m_FullName : QStringLiteral("???");
        }
        rows.push_back(row);
    }
    return rows;
}

QString CRepItem_ResultSummary::TitleText(bool matchHigh) const {
    QString text = QStringLiteral("%1 %2 %3 %4.")
                       .arg(ShowsHandicap() ? QStringLiteral("Hcp") : QStringLiteral("Scr"),
                            QStringLiteral("Results Summary"), QStringLiteral("for Round"))
                       .arg(ShownRound());
    text += matchHigh ? QStringLiteral("  ") : QStringLiteral(" ");
    // A round without any fixture has no date to give.
    for (const CFixture* fixture : m_Shown->m_Fixtures) {
        if (fixture->m_Round != ShownRound()) continue;
        text += fixture->m_DateDue.Format(QStringLiteral("%d %b %y %H:%M."));
        break;
    }
    return text;
}

QString CRepItem_ResultSummary::AveragesText(bool league, bool html, bool matchHigh) const {
    CTime date;
    m_Shown->GetRoundDate(ShownRound(), date);
    if (league) {
        const QString average = FixedDecimals(GetLeagueGameAverageToDate(*m_Shown, date), 6, 2);
        if (html && matchHigh) return QStringLiteral("League Average Game %1").arg(average);
        return QStringLiteral("League Average Game %1%2").arg(average, html ? QStringLiteral("   ") : QString());
    }
    const QString average = FixedDecimals(GetRoundGameAverage(*m_Shown, ShownRound()), 6, 2);
    if (html && matchHigh) return QStringLiteral("Round %1 Average Game %2").arg(ShownRound()).arg(average);
    return QStringLiteral("Round %1 Average Game %2%3")
        .arg(ShownRound())
        .arg(average, html ? QStringLiteral("  ") : QString());
}

int CRepItem_ResultSummary::GetHeight(ReportDc& dc) {
    if (ShownRound() == 0 || !m_Shown) return 0;
    for (CFontData* font : {&m_HeaderFont, &m_DetailFont, &m_WinFont, &m_LoseFont}) EnsureFontMeasured(dc, *font);
    const int row = std::min({ReportLineStep(kRowPercent, m_DetailFont), ReportLineStep(kRowPercent, m_WinFont),
                              ReportLineStep(kRowPercent, m_LoseFont)});
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    const int headerLines = AveragesApart(dc, m_WithMatchHigh != FALSE) ? 4 : 3;
    return headerLines * ReportLineStep(kHeaderPercent, m_HeaderFont) + row * m_Shown->m_MatchesPerRound[ShownRound()];
}

bool CRepItem_ResultSummary::AveragesApart(ReportDc& dc, bool matchHigh) const {
    const int both = dc.GetTextExtent(AveragesText(true, false, matchHigh)).width() + EmWidth(dc) +
                     dc.GetTextExtent(AveragesText(false, false, matchHigh)).width();
    return both > kTeamBEnd - kTeamX;
}

void CRepItem_ResultSummary::Draw(ReportDc& dc, const PrintInfo&) {
    if (ShownRound() == 0 || !m_Shown) return;
    KeepFontAndColour keep(dc);
    if (m_WithMatchHigh)
        DrawWithMatchHigh(dc);
    else
        DrawBasic(dc);
}

namespace {

// Selects a summary font at its own height and colour.
void UseFont(ReportDc& dc, const CFontData& font) {
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
}

void RecordRect(CTeam* team, int left, int right, int y, int height) {
    if (team) team->m_Rects.append(QRect(QPoint(left, y), QPoint(right, y + height)));
}

// A side's team name fitted to its slot by the team rule, drawn from x or to end at x; returns its left and
// right edge.
std::pair<int, int> DrawSideName(ReportDc& dc, int x, int y, const CTeam* team, const QString& name, int slot,
                                 bool rightAligned) {
    const CRepItem::FittedText fitted = FitTeamName(dc, team, name, slot);
    const int left = rightAligned ? x - fitted.width : x;
    CRepItem::DrawFitted(dc, left, y, fitted);
    return {left, left + fitted.width};
}

}  // namespace

struct CRepItem_ResultSummary::Table {
    int header = 0;  // the step of the title and heading lines
    int row = 0;     // the step of a match's line
    std::vector<Row> rows;
};

CRepItem_ResultSummary::Table CRepItem_ResultSummary::DrawTitleAndAverages(ReportDc& dc, bool matchHigh) {
    Table table;
    table.header = ReportLineStep(kHeaderPercent, m_HeaderFont);
    table.row = std::min({ReportLineStep(kRowPercent, m_DetailFont), ReportLineStep(kRowPercent, m_WinFont),
                          ReportLineStep(kRowPercent, m_LoseFont)});
    table.rows = Rows();
    UseFont(dc, m_HeaderFont);
    DrawTextCentred(dc, kReportCentreLine, m_Y, TitleText(matchHigh));
    const int y = m_Y + 2 * table.header + static_cast<int>(table.rows.size()) * table.row;
    // The league's average and the round's share a line where both stand whole an em apart; else the
    // round's takes the line below.
    const int roundY = AveragesApart(dc, matchHigh) ? y + table.header : y;
    DrawTextClipped(dc, kTeamX, y, AveragesText(true, false, matchHigh));
    DrawTextRightAligned(dc, kTeamBEnd, roundY, AveragesText(false, false, matchHigh));
    return table;
}

namespace {

// The figure columns of the basic layout in the order they stand on the line, each ending where the
// stored layout puts it unless the widest figure of its column (or its heading) needs more room: then the
// columns after it move right.
std::vector<int> PushedColumns(const std::vector<int>& stored, const std::vector<int>& widths, int first, int gap) {
    std::vector<int> ends(stored.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const int after = i == 0 ? first : ends[i - 1] + gap;
        ends[i] = std::max(stored[i], after + widths[i]);
    }
    return ends;
}

// The widest text of each column in the selected font condensed to the stretch given; the context keeps
// its font.
std::vector<int> WidestAt(ReportDc& dc, const std::vector<std::vector<QString>>& columns, int stretch) {
    const ReportFont base = dc.Font();
    ReportFont condensed = base;
    condensed.stretch = stretch;
    dc.SelectFont(condensed);
    std::vector<int> widest(columns.size(), 0);
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (const QString& text : columns[i]) widest[i] = std::max(widest[i], dc.GetTextExtent(text).width());
    dc.SelectFont(base);
    return widest;
}

// The room a team's name needs in the selected font: drawn whole, condensed as far as fitting goes, or,
// with `toldApart`, cut no shorter than the form that tells the team from every other team of the league.
int NameRoom(ReportDc& dc, const CTeam* team, const QString& name, bool toldApart) {
    if (!toldApart || !team) return NarrowestWidth(dc, name);
    return TeamToldApartRoom(dc, *team, name);
}

// A figure right-aligned at x in the selected font condensed to the stretch given.
void DrawFigure(ReportDc& dc, int x, int y, const QString& text, int stretch) {
    if (stretch == dc.Font().stretch) {
        CRepItem::DrawTextRightAligned(dc, x, y, text);
        return;
    }
    ReportFont condensed = dc.Font();
    condensed.stretch = stretch;
    const ReportFont base = dc.SelectFont(condensed);
    const int width = dc.GetTextExtent(text).width();
    dc.TextOut(x - width, y, text);
    dc.SelectFont(base);
}

}  // namespace

// What the teams' names of the rows that show figures need on each side, at least `least`: the room to
// print whole, condensed as far as fitting goes; the room to keep their told-apart form; their width as they
// stand. Each in the font its row draws it in. Without `narrowed`, only the width as they stand is
// measured, and stands for the other two: what is enough for it is enough for them.
struct CRepItem_ResultSummary::NameNeeds {
    std::array<int, 2> whole{};
    std::array<int, 2> toldApart{};
    std::array<int, 2> natural{};
};

CRepItem_ResultSummary::NameNeeds CRepItem_ResultSummary::NameNeedsOf(ReportDc& dc, const std::vector<Row>& rows,
                                                                      int least, bool narrowed) {
    NameNeeds needs{{least, least}, {least, least}, {least, least}};
    for (const Row& match : rows) {
        if (!match.Bowled() || !match.counts) continue;
        for (std::size_t s = 0; s < 2; ++s) {
            const QString& name = match.sides[s].name;
            UseFont(dc, match.Loses(static_cast<int>(s)) ? m_LoseFont : m_WinFont);
            needs.natural[s] = std::max(needs.natural[s], dc.GetTextExtent(name).width());
            if (!narrowed) continue;
            needs.whole[s] = std::max(needs.whole[s], NameRoom(dc, match.sides[s].team, name, false));
            needs.toldApart[s] = std::max(needs.toldApart[s], NameRoom(dc, match.sides[s].team, name, true));
        }
    }
    if (!narrowed) needs.whole = needs.toldApart = needs.natural;
    return needs;
}

// The figure columns of the basic layout and the room of the names either side of them, worked out once
// for the item from its widest figures, its headings and its names. The stored layout stands wherever it
// holds every figure whole, every heading and every name down to its told-apart form. Where it cannot, the
// columns close up to a word space apart and the line is shared out again: a heading condenses over its
// column before the column widens for it; the names keep room to print whole (condensed as names are), the
// figure columns condensing alike, down to the narrowest stretch, to give it them; where whole names cannot
// be had, each name keeps at least its told-apart form, the figures condensing only as far as that needs; what
// is over goes to the names, then to the gaps between the columns.
struct CRepItem_ResultSummary::BasicLine {
    std::vector<QString> headings;
    std::vector<int> ends;    // the right edge of each figure column, in line order
    std::vector<int> widths;  // of each column, its heading fitted to it
    int stretch = 100;        // of the detail font, the figures' stretch
    std::array<int, 2> nameRoom{};
};

CRepItem_ResultSummary::BasicLine CRepItem_ResultSummary::BasicLineFor(ReportDc& dc, const std::vector<Row>& rows) {
    const int games = LeagueGames(*m_Shown);
    const BasicColumns& stored = games == CFixture::kMaxGames ? kFourGames : kThreeGames;
    BasicLine line;
    // The columns in line order: side A's games, total and points, side B's points, games and total.
    std::vector<int> storedEnds;
    for (int g = 0; g < games; ++g) {
        line.headings.push_back(QStringLiteral("G%1").arg(g + 1));
        storedEnds.push_back(stored.gamesA[static_cast<std::size_t>(g)]);
    }
    line.headings.insert(line.headings.end(), {QStringLiteral("Tot"), QStringLiteral("Pts"), QStringLiteral("Pts")});
    storedEnds.insert(storedEnds.end(), {stored.totalA, stored.pointsA, stored.pointsB});
    for (int g = 0; g < games; ++g) {
        line.headings.push_back(QStringLiteral("G%1").arg(g + 1));
        storedEnds.push_back(stored.gamesB[static_cast<std::size_t>(g)]);
    }
    line.headings.push_back(QStringLiteral("Tot"));
    storedEnds.push_back(stored.totalB);
    const std::size_t count = line.headings.size();

    // The figures of each column, and four figures at least in the totals' columns.
    std::vector<std::vector<QString>> figures(count);
    figures[static_cast<std::size_t>(games)].push_back(QStringLiteral("0000"));
    figures.back().push_back(QStringLiteral("0000"));
    for (const Row& match : rows) {
        if (!match.Bowled() || !match.counts) continue;
        for (int s = 0; s < CFixture::kSides; ++s) {
            const Side& side = match.sides[static_cast<std::size_t>(s)];
            if (!side.bowled) continue;
            const std::vector<QString> texts = side.Figures(s == CFixture::kSideA, games);
            const std::size_t from = s == CFixture::kSideA ? 0 : static_cast<std::size_t>(games) + 2;
            for (std::size_t i = 0; i < texts.size(); ++i) figures[from + i].push_back(texts[i]);
        }
    }

    UseFont(dc, m_HeaderFont);
    // Figures stand a word space apart; a name keeps the wider slot gap before its figures.
    int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    const int teamHeading = dc.GetTextExtent(QStringLiteral("Team")).width();
    // The two sides stand an em apart at the least, further than the figures of one side.
    int sidesGap = EmWidth(dc);
    std::vector<int> headingWhole;
    for (const QString& heading : line.headings) headingWhole.push_back(dc.GetTextExtent(heading).width());
    std::vector<int> headingNarrowest = headingWhole;
    // Most lines hold their names whole at the stored columns: the narrower forms are measured only where not.
    NameNeeds names = NameNeedsOf(dc, rows, teamHeading, false);
    UseFont(dc, m_DetailFont);
    gap = std::max(gap, dc.GetTextExtent(QStringLiteral(" ")).width());
    sidesGap = std::max({sidesGap, EmWidth(dc), gap});
    const int fullStretch = dc.Font().stretch;
    const int narrowest = std::min(fullStretch, CRepItem::kNarrowestStretch);
    auto widthsAt = [&](int stretch, bool wholeHeadings) {
        std::vector<int> widths = WidestAt(dc, figures, stretch);
        for (std::size_t i = 0; i < count; ++i)
            widths[i] = std::max(widths[i], wholeHeadings ? headingWhole[i] : headingNarrowest[i]);
        return widths;
    };

    line.stretch = fullStretch;
    line.widths = widthsAt(fullStretch, true);
    line.ends = PushedColumns(storedEnds, line.widths, kTeamX + teamHeading + gap, gap);
    line.nameRoom = {line.ends.front() - line.widths.front() - kSlotGap - kTeamX,
                     kTeamBEnd - line.ends.back() - kSlotGap};
    auto storedHolds = [&] {
        return line.nameRoom[0] >= names.toldApart[0] && line.nameRoom[1] >= names.toldApart[1] &&
               line.ends.back() <= kTeamBEnd - teamHeading - gap;
    };
    if (storedHolds()) return line;
    names = NameNeedsOf(dc, rows, teamHeading, true);
    if (storedHolds()) return line;
    UseFont(dc, m_HeaderFont);
    for (std::size_t i = 0; i < count; ++i) headingNarrowest[i] = NarrowestWidth(dc, line.headings[i]);
    UseFont(dc, m_DetailFont);
    const auto& [whole, toldApart, natural] = names;

    // The columns closed up; the names' slot gaps, the columns' word spaces and the em between the sides
    // are the least the line holds.
    const int room = kTeamBEnd - kTeamX - 2 * kSlotGap - gap * static_cast<int>(count - 2) - sidesGap;
    auto span = [](const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); };
    auto holds = [&](const std::array<int, 2>& need, int stretch, bool wholeHeadings) {
        line.stretch = stretch;
        line.widths = widthsAt(stretch, wholeHeadings);
        return span(line.widths) + need[0] + need[1] <= room;
    };
    // The widest stretch at which the names have what they need, if any.
    auto fitFor = [&](const std::array<int, 2>& need) {
        if (holds(need, fullStretch, true) || holds(need, fullStretch, false)) return true;
        return WidestStretchThatHolds(fullStretch, narrowest, [&](int stretch) { return holds(need, stretch, false); })
            .has_value();
    };
    std::array<int, 2> need = whole;
    if (!fitFor(whole)) {
        need = toldApart;
        if (!fitFor(toldApart)) {
            // Not even the told-apart forms: the figures at their narrowest, the names sharing what is left.
            holds(toldApart, narrowest, false);
            const int left = std::max(0, room - span(line.widths));
            const int shareA = static_cast<int>(static_cast<long long>(left) * toldApart[0] /
                                                std::max(1, toldApart[0] + toldApart[1]));
            need = {shareA, left - shareA};
        }
    }
    // What is over goes to the names up to their width as they stand, then to the gaps: the gap between the
    // two sides three shares, each other one.
    int over = std::max(0, room - span(line.widths) - need[0] - need[1]);
    const std::array<int, 2> want{std::max(0, natural[0] - need[0]), std::max(0, natural[1] - need[1])};
    std::array<int, 2> given = want;
    if (want[0] + want[1] > over) {
        given[0] = static_cast<int>(static_cast<long long>(over) * want[0] / (want[0] + want[1]));
        given[1] = over - given[0];
    }
    over -= given[0] + given[1];
    line.nameRoom = {need[0] + given[0], need[1] + given[1]};
    const std::size_t sideB = static_cast<std::size_t>(games) + 2;
    const int share = count > 1 ? over / static_cast<int>(count + 1) : 0;
    int x = kTeamX + line.nameRoom[0] + kSlotGap;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) x += i == sideB ? sidesGap + 3 * share : gap + share;
        x += line.widths[i];
        line.ends[i] = x;
    }
    line.nameRoom[1] = kTeamBEnd - line.ends.back() - kSlotGap;
    return line;
}

void CRepItem_ResultSummary::DrawBasic(ReportDc& dc) {
    const bool hcp = ShowsHandicap();
    const int games = LeagueGames(*m_Shown);
    const auto [header, row, rows] = DrawTitleAndAverages(dc, false);
    const BasicLine line = BasicLineFor(dc, rows);

    int y = m_Y + header;
    UseFont(dc, m_HeaderFont);
    DrawTextClipped(dc, kTeamX, y, QStringLiteral("Team"), std::max(1, line.nameRoom[0]));
    for (std::size_t i = 0; i < line.ends.size(); ++i)
        DrawTextRightAligned(dc, line.ends[i], y, line.headings[i], line.widths[i]);
    DrawTextRightAligned(dc, kTeamBEnd, y, QStringLiteral("Team"), std::max(1, line.nameRoom[1]));
    y += header;

    // A team's name has the room up to its side's first figure column, the same on every row.
    const int roomA = std::max(1, line.nameRoom[0]);
    const int roomB = std::max(1, line.nameRoom[1]);
    for (const Row& match : rows) {
        const Side& a = match.sides[0];
        const Side& b = match.sides[1];
        if (!match.Bowled() || !match.counts) {
            // The two names take the room either side of the note in the middle.
            UseFont(dc, m_DetailFont);
            const QString note = !match.Bowled() ? QStringLiteral("No Result yet.")
                                 : hcp ? QStringLiteral("%1 %2").arg(QStringLiteral("Hcp"), QStringLiteral("N/A"))
                                       : QStringLiteral("N/A");
            const int noteLeft = kReportCentreLine - dc.GetTextExtent(note).width() / 2;
            const int noteRight = noteLeft + dc.GetTextExtent(note).width();
            DrawSideName(dc, kTeamX, y, a.team, a.name, std::max(1, noteLeft - kSlotGap - kTeamX), false);
            DrawSideName(dc, kTeamBEnd, y, b.team, b.name, std::max(1, kTeamBEnd - noteRight - kSlotGap), true);
            DrawTextCentred(dc, kReportCentreLine, y, note);
        } else {
            UseFont(dc, match.Loses(0) ? m_LoseFont : m_WinFont);
            const auto [leftA, rightA] = DrawSideName(dc, kTeamX, y, a.team, a.name, roomA, false);
            RecordRect(a.team, leftA, rightA, y, row);
            UseFont(dc, match.Loses(1) ? m_LoseFont : m_WinFont);
            const auto [leftB, rightB] = DrawSideName(dc, kTeamBEnd, y, b.team, b.name, roomB, true);
            RecordRect(b.team, leftB, rightB, y, row);
            UseFont(dc, m_DetailFont);
            for (int s = 0; s < CFixture::kSides; ++s) {
                const Side& side = match.sides[static_cast<std::size_t>(s)];
                if (!side.bowled) continue;
                const std::vector<QString> texts = side.Figures(s == CFixture::kSideA, games);
                const std::size_t from = s == CFixture::kSideA ? 0 : static_cast<std::size_t>(games) + 2;
                for (std::size_t i = 0; i < texts.size(); ++i)
                    DrawFigure(dc, line.ends[from + i], y, texts[i], line.stretch);
            }
        }
        y += row;
    }
}

// Where the layout with the match high puts its columns, worked out once for the item from its widest
// figures and its headings: each figure column as wide as the widest of its figures and its heading, a
// gap of at least a blank before the next, the series inside the right margin. Where the match high's
// heading cannot stand between team B's points and the series even condensed, the team names give way.
struct CRepItem_ResultSummary::HighColumns {
    std::array<int, 2> teamStart{};
    std::array<int, 2> totalEnd{};
    std::array<int, 2> totalWidth{};
    std::array<int, 2> pointsEnd{};
    int nameEnd = 0;  // of the match high's bowler and its heading
    int seriesX = 0;
};

CRepItem_ResultSummary::HighColumns CRepItem_ResultSummary::HighColumnsFor(ReportDc& dc, const std::vector<Row>& rows) {
    const QString highHeading = HighHeading();
    UseFont(dc, m_HeaderFont);
    const int teamHeading = dc.GetTextExtent(QStringLiteral("Team")).width();
    const int highNarrowest = NarrowestWidth(dc, highHeading);
    // Figures stand a word space apart; a name keeps the wider slot gap before its figures, and the match
    // high's heading before it.
    int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    const int headingGap = std::max(kSlotGap, gap);
    int totalWidth = dc.GetTextExtent(QStringLiteral("Total")).width();
    int pointsWidth = dc.GetTextExtent(QStringLiteral("Pts")).width();
    int seriesWidth = dc.GetTextExtent(ShowsHandicap() ? QStringLiteral("Hcp") : QStringLiteral("Scr")).width();
    UseFont(dc, m_DetailFont);
    gap = std::max(gap, dc.GetTextExtent(QStringLiteral(" ")).width());
    totalWidth = std::max(totalWidth, dc.GetTextExtent(QStringLiteral("0000")).width());
    for (const Row& match : rows) {
        if (!match.Bowled() || !match.counts) continue;
        for (const Side& side : match.sides) {
            if (!side.bowled) continue;
            totalWidth = std::max(totalWidth, dc.GetTextExtent(side.total).width());
            pointsWidth = std::max(pointsWidth, dc.GetTextExtent(side.pointsText).width());
        }
        if (match.highSeries > 0)
            seriesWidth = std::max(seriesWidth, dc.GetTextExtent(QString::number(match.highSeries)).width());
    }

    HighColumns columns;
    columns.seriesX = std::min(kHighSeriesX, kReportRightEdge - seriesWidth);
    columns.nameEnd = std::min(kHighNameEnd, columns.seriesX - gap);
    const int storedTeamStart[2] = {kTeamX, kHighTeamB};
    const int storedTotalEnd[2] = {kHighTotalA, kHighTotalB};
    const int storedPointsEnd[2] = {kHighPointsA, kHighPointsB};
    int shift = 0;  // how far side A's figures pushed side B's columns to the right
    for (std::size_t s = 0; s < 2; ++s) {
        columns.teamStart[s] = std::max(storedTeamStart[s] + shift, s == 0 ? kTeamX : columns.pointsEnd[0] + gap);
        shift = columns.teamStart[s] - storedTeamStart[s];
        columns.totalEnd[s] =
            std::max(storedTotalEnd[s] + shift, columns.teamStart[s] + teamHeading + gap + totalWidth);
        columns.pointsEnd[s] = std::max(storedPointsEnd[s] + shift, columns.totalEnd[s] + gap + pointsWidth);
        columns.totalWidth[s] = totalWidth;
        shift = columns.pointsEnd[s] - storedPointsEnd[s];
    }
    // Room for the match high's heading, condensed, taken from the names, team B's then team A's: first
    // down to the room to print them whole, then down to their told-apart forms.
    int missing = columns.pointsEnd[1] + headingGap + highNarrowest - columns.nameEnd;
    if (missing <= 0) return columns;
    const NameNeeds names = NameNeedsOf(dc, rows, teamHeading, true);
    for (const std::array<int, 2>& keep : {names.whole, names.toldApart})
        for (std::size_t s = 2; s-- > 0 && missing > 0;) {
            const int nameRoom = columns.totalEnd[s] - totalWidth - kSlotGap - columns.teamStart[s];
            const int given = std::clamp(nameRoom - keep[s], 0, missing);
            for (std::size_t t = s; t < 2; ++t) {
                if (t > s) columns.teamStart[t] -= given;
                columns.totalEnd[t] -= given;
                columns.pointsEnd[t] -= given;
            }
            missing -= given;
        }
    return columns;
}

void CRepItem_ResultSummary::DrawWithMatchHigh(ReportDc& dc) {
    const auto [header, row, rows] = DrawTitleAndAverages(dc, true);
    const HighColumns columns = HighColumnsFor(dc, rows);
    const bool hcp = ShowsHandicap();
    UseFont(dc, m_HeaderFont);
    const int gap = std::max(kSlotGap, dc.GetTextExtent(QStringLiteral(" ")).width());

    int y = m_Y + header;
    for (std::size_t s = 0; s < 2; ++s) {
        DrawTextClipped(dc, columns.teamStart[s], y, QStringLiteral("Team"));
        DrawTextRightAligned(dc, columns.totalEnd[s], y, QStringLiteral("Total"));
        DrawTextRightAligned(dc, columns.pointsEnd[s], y, QStringLiteral("Pts"));
    }
    const int highSlot = std::max(1, columns.nameEnd - columns.pointsEnd[1] - gap);
    const FittedText highHeading = FitText(dc, HighHeading(), highSlot);
    DrawFitted(dc, columns.nameEnd - highHeading.width, y, highHeading);
    DrawTextClipped(dc, columns.seriesX, y, hcp ? QStringLiteral("Hcp") : QStringLiteral("Scr"));
    y += header;

    for (const Row& match : rows) {
        if (!match.Bowled() || !match.counts) {
            // Only the names: side A's up to side B's, side B's to the edge.
            UseFont(dc, m_DetailFont);
            DrawSideName(dc, kTeamX, y, match.sides[0].team, match.sides[0].name,
                         columns.teamStart[1] - kSlotGap - kTeamX, false);
            DrawSideName(dc, columns.teamStart[1], y, match.sides[1].team, match.sides[1].name,
                         kReportRightEdge - columns.teamStart[1], false);
            y += row;
            continue;
        }
        for (std::size_t s = 0; s < 2; ++s) {
            const Side& side = match.sides[s];
            // A name runs up to the widest total of the item, so that a team prints alike on every row.
            const int room = std::max(1, columns.totalEnd[s] - columns.totalWidth[s] - kSlotGap - columns.teamStart[s]);
            UseFont(dc, match.Loses(static_cast<int>(s)) ? m_LoseFont : m_WinFont);
            const auto [left, right] = DrawSideName(dc, columns.teamStart[s], y, side.team, side.name, room, false);
            RecordRect(side.team, left, right, y, row);
            if (!side.bowled) continue;
            UseFont(dc, m_DetailFont);
            DrawTextRightAligned(dc, columns.totalEnd[s], y, side.total);
            DrawTextRightAligned(dc, columns.pointsEnd[s], y, side.pointsText);
        }
        if (match.highSeries > 0) {
            UseFont(dc, m_DetailFont);
            // The bowler's name takes the room between team B's points and the series.
            DrawBowlerNameRightAligned(dc, columns.nameEnd, y, match.highBowler, match.highName,
                                       std::max(1, columns.nameEnd - columns.pointsEnd[1] - kSlotGap));
            DrawTextClipped(dc, columns.seriesX, y, QString::number(match.highSeries));
        }
        y += row;
    }
}

void CRepItem_ResultSummary::WriteHTML(HtmlWriter& html) {
    if (ShownRound() == 0 || !m_Shown) return;
    if (m_WithMatchHigh)
        WriteHtmlWithMatchHigh(html);
    else
        WriteHtmlBasic(html);
}

namespace {

constexpr const char16_t* kSummaryTable =
    u"<CENTER><TABLE CELLSPACING=\"1\" CELLPADDING=\"1\" WIDTH=\"100%\" ALIGN=\"center\">\n";

void EmptyCells(HtmlWriter& html, int count) {
    for (int i = 0; i < count; ++i) html.Markup(u"<TD></TD>\n");
}

}  // namespace

void CRepItem_ResultSummary::WriteHtmlBasic(HtmlWriter& html) {
    const int games = LeagueGames(*m_Shown);
    WriteHtmlDivCentre(html, m_HeaderFont, TitleText(false).section(QLatin1Char('.'), 0, 0) + QLatin1Char('.'));
    html.Markup(kSummaryTable);
    html.Markup(u"<TR>\n");
    for (int s = 0; s < CFixture::kSides; ++s) {
        WriteHtmlCellLeft(html, m_HeaderFont, QStringLiteral("Team"));
        for (int g = 0; g < games; ++g) WriteHtmlCellLeft(html, m_HeaderFont, QStringLiteral("G%1").arg(g + 1));
        WriteHtmlCellLeft(html, m_HeaderFont, QStringLiteral("Tot"));
        WriteHtmlCellLeft(html, m_HeaderFont, QStringLiteral("Pts"));
    }
    html.Markup(u"</TR>");
    for (const Row& match : Rows()) {
        html.Markup(u"<TR>\n");
        for (int s = 0; s < CFixture::kSides; ++s) {
            const Side& side = match.sides[static_cast<std::size_t>(s)];
            if (!match.Bowled() || !match.counts) {
                WriteHtmlCellLeft(html, m_DetailFont, side.name);
                EmptyCells(html, games + 2);
                continue;
            }
            WriteHtmlCellLeft(html, match.Loses(s) ? m_LoseFont : m_WinFont, side.name);
            if (!side.bowled) {
                EmptyCells(html, games + 2);
                continue;
            }
            for (int g = 0; g < games; ++g)
                WriteHtmlCellLeft(html, m_DetailFont, side.games[static_cast<std::size_t>(g)]);
            WriteHtmlCellLeft(html, m_DetailFont, side.total);
            WriteHtmlCellLeft(html, m_DetailFont, side.pointsText);
        }
        html.Markup(u"</TR>");
    }
    html.Markup(u"</TABLE></CENTER>\n");
    html.Text(AveragesText(true, true, false));
    html.Text(AveragesText(false, true, false));
}

void CRepItem_ResultSummary::WriteHtmlWithMatchHigh(HtmlWriter& html) {
    const bool hcp = ShowsHandicap();
    WriteHtmlDivCentre(html, m_HeaderFont, TitleText(true).section(QLatin1Char('.'), 0, 0) + QLatin1Char('.'));
    html.Markup(kSummaryTable);
    html.Markup(u"<TR>\n");
    for (const char* caption : {"Team", "Tot", "Pts", "Team", "Tot", "Pts"})
        WriteHtmlCellLeft(html, m_HeaderFont, QString::fromLatin1(caption));
    WriteHtmlCellRight(html, m_HeaderFont, QStringLiteral("Match Hi Series"));
    WriteHtmlCellRight(html, m_HeaderFont, hcp ? QStringLiteral("Hcp") : QStringLiteral("Scr"));
    html.Markup(u"</TR>");
    for (const Row& match : Rows()) {
        html.Markup(u"<TR>\n");
        if (!match.Bowled() || !match.counts) {
            WriteHtmlCellLeft(html, m_DetailFont, match.sides[0].name);
            EmptyCells(html, 2);
            WriteHtmlCellLeft(html, m_DetailFont, match.sides[1].name);
            EmptyCells(html, 4);
            html.Markup(u"</TR>");
            continue;
        }
        for (int s = 0; s < CFixture::kSides; ++s) {
            const Side& side = match.sides[static_cast<std::size_t>(s)];
            WriteHtmlCellLeft(html, match.Loses(s) ? m_LoseFont : m_WinFont, side.name);
            if (!side.bowled) {
                EmptyCells(html, 2);
                continue;
            }
            WriteHtmlCellLeft(html, m_DetailFont, side.total);
            WriteHtmlCellLeft(html, m_DetailFont, side.pointsText);
        }
        if (match.highSeries > 0) {
            WriteHtmlCellRight(html, m_DetailFont, match.highName);
            WriteHtmlCellRight(html, m_DetailFont, QString::number(match.highSeries));
        } else {
            EmptyCells(html, 2);
        }
        html.Markup(u"</TR>");
    }
    html.Markup(u"</TABLE></CENTER>\n");
    html.Text(AveragesText(true, true, true));
    html.Text(AveragesText(false, true, true));
}
