/*
 * Shows one round's matches as a table of teams, game totals and points, with the league and round
 * averages below, as a drawn report and as HTML. Rows works out the figures from the fixtures. On
 * the drawn path Content adds titles, averages and fonts, GetHeight keeps the finished layout, and
 * BreakOff and Draw read it. The HTML path calls Rows itself and needs no layout. A table too long
 * for its page is split by line number: m_Matches holds the range of lines an item shows, and an
 * unset end means up to the last line. ShowsHandicap decides for both paths which totals, points
 * format and title are used.
 */
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <utility>

#include "evaluation/RecentScores.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "platform/FixedDecimals.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/LayoutRounds.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/lists/MatchLanes.h"
#include "shown/ShownLeague.h"

CRepItem_ResultSummary::CRepItem_ResultSummary() : CRepItem(RepItemKind::ResultSummary) {}

namespace {

// These values are the stored form of the flags. Giving one a different bit would make existing
// files load with the wrong settings.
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
// Files between the two versions carry the fonts but not the later bits, so the two limits are
// tested separately when loading.
constexpr int kVersionAllFlags = 66;

// A BOOL may hold any non-zero value, so it is turned into exactly its own bit before the bits are
// joined.
BYTE Bit(BOOL flag, BYTE bit) {
    return flag ? bit : 0;
}

BOOL Has(BYTE bits, BYTE bit) {
    return (bits & bit) ? TRUE : FALSE;
}

}  // namespace

// The order of the fields is the file format: kind, round, one byte of flags, then the fonts.
// Storing and loading share every step but the flag byte, which has to be packed on one side and
// taken apart on the other.
void CRepItem_ResultSummary::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Round);
    if (ar.IsStoring()) {
        // Handicap points together with the match high, for example, are stored as 0x01 | 0x40 =
        // 0x41.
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
        // The bits read above this test are taken from a file of any version. Those inside it are
        // trusted only from the version that wrote them; for older files the two options and the
        // match high keep the values they had before loading.
        if (FieldPresent(ar, kVersionAllFlags)) {
            m_ScratchPoints = Has(bits, kScratchPointsBit);
            m_Option5 = Has(bits, kOption5Bit);
            m_Option6 = Has(bits, kOption6Bit);
            m_WithMatchHigh = Has(bits, kWithMatchHighBit);
        } else {
            // An old byte of 0x00 thus loads as a scratch summary, and 0x01 as a handicap one.
            m_ScratchPoints = m_HandicapPoints ? FALSE : TRUE;
            // A pyramid scratch summary of an old file counts its pyramid points alone.
            if (m_PyramidScratchPoints) m_HandicapPoints = m_ScratchPoints = m_PyramidHandicapPoints = FALSE;
        }
    }
    // For a file without fonts nothing more may be read here, as the next bytes belong to whatever
    // follows the item. The fonts then stay as they were.
    if (!FieldPresent(ar, kVersionFonts)) return;
    // The fonts are stored as detail, header, lose, win, which is not the order used elsewhere in
    // this class. Reordering these calls would swap fonts in existing files.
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

// Fetches the round to show from the counter shared by the layout, which is told whether this is a
// handicap summary. The row range is reset first, so that a break made by an earlier layout does
// not cut the table again. A generated item returns early and keeps both its round and its rows.
void CRepItem_ResultSummary::TakeLayoutRound(LayoutRounds& rounds) {
    if (m_Generated) return;
    *m_Matches = RowRange{};
    SetShownRound(rounds.NextSummary(ShowsHandicap()));
}

// Splits off what does not fit into the room left and returns it as a new item, or null where
// there is nothing to split or no useful place to do it. It tries whole matches first, then lines
// within a match, then the averages alone; `fits` stays at `first` until one of these succeeds.
std::unique_ptr<CRepItem> CRepItem_ResultSummary::BreakOff(ReportDc& dc, int room) {
    if (ShownRound() == 0 || !m_Shown) return nullptr;
    // Called for its side effect: it lays the summary out and keeps the layout that is read next.
    GetHeight(dc);
    const SummaryLayout* layout = m_Layout.Kept();
    if (!layout) return nullptr;
    const int first = m_Matches->first;
    const int end = m_Matches->end.value_or(layout->Lines());
    // Heights run downwards as negative numbers, so a part fits when its height is not below the
    // room: -900 fits a room of -1000, -1100 does not.
    auto fitsRoom = [&](int to) { return layout->Height(first, to) >= room; };
    if (fitsRoom(end)) return nullptr;
    // The most whole matches whose part fits; the title keeps its first match with it.
    int fits = first;
    const int matchLines = layout->MatchLines();
    // Stops short of the end of the matches, so a break just before the averages is never chosen
    // here. Normally the last match therefore moves on together with the averages, and the case
    // further down handles the exception.
    for (int at = layout->NextMatchLine(first); at < std::min(end, matchLines) && fitsRoom(at);
         at = layout->NextMatchLine(at))
        fits = at;
    // A match taller than the room a page leaves below its heading can stand whole on none: it keeps the lines
    // that fit and carries the rest on under the headings, and so does the rest of it where that passes the
    // limit again. A match a page holds moves to the next page whole.
    const int matchEnd = std::min(end, layout->NextMatchLine(first));
    const bool carriedOn = first % layout->linesPerMatch != 0;
    if (fits == first && (carriedOn || layout->Height(first, matchEnd) < CRepItem_Heading::PageRoomBelow(dc, *m_Shown)))
        for (int at = first + 1; at < matchEnd && fitsRoom(at); ++at) fits = at;
    // A page the table runs on to that holds the rest of its last match but not the averages below it (a large
    // font) carries them on alone to the next, under the headings again.
    if (fits == first && first > 0 && first < matchLines && end == layout->Lines() && fitsRoom(matchLines))
        fits = matchLines;
    // Not even one line could be kept, and a break here would leave an empty part behind, so the
    // item stays whole.
    if (fits == first) return nullptr;
    auto rest = CarryRowsOn(*this, fits, [](CRepItem_ResultSummary& item) -> RowRange& { return *item.m_Matches; });
    // Both parts must show the same round, as the line numbers of the range only mean something
    // within that round's table.
    rest->SetShownRound(ShownRound());
    return rest;
}

void CRepItem_ResultSummary::CopyFrom(const CRepItem_ResultSummary& other) {
    // The two spare flags stay behind.
    CopySettingsExcept(*this, other, BaseCopy::KindAndPage, &CRepItem_ResultSummary::m_Option5,
                       &CRepItem_ResultSummary::m_Option6);
}

namespace {

// The stored number of games is held between 1 and kMaxGames, so loops over a match's games run at
// least once and stay within the fixture's limit.
int LeagueGames(const ShownLeague& shown) {
    return std::clamp(static_cast<int>(shown.m_GamesPerMatch), 1, CFixture::kMaxGames);
}

// The highest counted series of one side's positions (the first wins a tie) and its game-1 bowler.
std::pair<int, const CPlayer*> HighSeries(const ShownLeague& shown, const CFixture& fixture, int side, bool hcp) {
    // Starting from 0 means a side without any series above zero gives back 0 and no bowler.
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

// A league without a scratch competition is shown with handicap whatever the flags say. Before a
// league is attached only the two flags count.
bool CRepItem_ResultSummary::ShowsHandicap() const {
    return m_HandicapPoints || m_PyramidHandicapPoints || (m_Shown && !m_Shown->m_ScratchLeague);
}

// Builds one row for each fixture of the shown round, in the league's own order and without byes.
// The rows point at the league's fixtures, teams and players rather than owning them, so they must
// not outlive the league.
std::vector<SummaryRow> CRepItem_ResultSummary::Rows() const {
    std::vector<SummaryRow> rows;
    if (!m_Shown) return rows;
    const ShownLeague& shown = *m_Shown;
    const bool hcp = ShowsHandicap();
    const int games = LeagueGames(shown);
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture->m_Round != ShownRound() || fixture->IsByeMatch()) continue;
        SummaryRow row;
        row.fixture = fixture;
        // A position round set from the other competition's standings is not scored in this one.
        if (fixture->m_PositionRound && !shown.m_PositionGamesBoth)
            row.counts = hcp ? !fixture->m_PositionRoundScratch : fixture->m_PositionRoundScratch != FALSE;
        for (int s = 0; s < CFixture::kSides; ++s) {
            SummarySide& side = row.sides[static_cast<std::size_t>(s)];
            const bool a = s == CFixture::kSideA;
            side.team = shown.FindTeam(a ? fixture->m_TeamA : fixture->m_TeamB);
            side.name = side.team ? side.team->m_Name : QStringLiteral("Unknown");
            side.bowled = fixture->HasBowled(s);
            // The points of the chosen kinds are added into one figure: 4 handicap points and 2
            // pyramid handicap points show as 6. Handicap points also count when only the pyramid
            // flag or the league made this a handicap summary.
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
                // The star marks a defaulted game, and its pins still go into the total. One such
                // game is enough to put a star on the total as well.
                side.games[static_cast<std::size_t>(g)] = QString::number(total) + (defaulted ? "*" : "");
            }
            side.total = QString::number(side.totalPins) + (anyDefaulted ? "*" : "");
            // One format serves the whole sum, even where scratch points were added to handicap
            // points.
            side.pointsText = hcp ? FormatHandicapPoints(side.points) : FormatScratchPoints(side.points);
        }
        if (m_WithMatchHigh && row.Bowled() && row.counts) {
            // Both entries start as 0 and no bowler, so a side that has not bowled cannot beat the
            // other.
            std::pair<int, const CPlayer*> best[2];
            for (int s = 0; s < CFixture::kSides; ++s)
                if (row.sides[static_cast<std::size_t>(s)].bowled) best[s] = HighSeries(shown, *fixture, s, hcp);
            // The second side must be strictly higher, so with equal series the first side's
            // bowler is named.
            const auto& high = best[1].first > best[0].first ? best[1] : best[0];
            row.highSeries = high.first;
            row.highBowler = high.second;
            row.highName = high.second ? high.second->m_FullName : QStringLiteral("???");
        }
        rows.push_back(row);
    }
    return rows;
}

// Gives the title from longest to shortest: with date and time, with the date, and the heading
// alone. The list is never empty, which Content and the HTML writers rely on when they take its
// front.
std::vector<QString> CRepItem_ResultSummary::RoundTitleForms(const ShownLeague& shown, BYTE round, bool handicap,
                                                             bool matchHigh) {
    // The heading reads, for example, "Hcp Results Summary for Round 7." Its full stop matters:
    // the HTML writers cut the title at the first one to drop the date, so no earlier part may
    // contain one.
    const QString heading = QStringLiteral("%1 %2 %3 %4.")
                                .arg(handicap ? QStringLiteral("Hcp") : QStringLiteral("Scr"),
                                     QStringLiteral("Results Summary"), QStringLiteral("for Round"))
                                .arg(round);
    const QString blank = matchHigh ? QStringLiteral("  ") : QStringLiteral(" ");
    // A round without any fixture has no date to give.
    for (const CFixture* fixture : shown.m_Fixtures) {
        // The first fixture of the round in the league's list gives the date for the whole round.
        if (fixture->m_Round != round) continue;
        const CTime& due = fixture->m_DateDue;
        return {heading + blank + due.Format(QStringLiteral("%d %b %y %H:%M.")),
                heading + blank + due.Format(QStringLiteral("%d %b %y.")), heading};
    }
    return {heading + blank};
}

std::vector<QString> CRepItem_ResultSummary::TitleForms(bool matchHigh) const {
    return RoundTitleForms(*m_Shown, ShownRound(), ShowsHandicap(), matchHigh);
}

// Words the league's average up to the shown round's date, or the average of that round alone.
// Trailing spaces are added only for the HTML without the match high, where the two texts are
// written one after the other.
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

// Gathers what the layout needs. The fonts are passed as pointers to this item's members, so the
// content must not outlive the item. It reads m_Shown without a test; GetHeight and Draw check it
// before calling.
SummaryContent CRepItem_ResultSummary::Content() const {
    SummaryContent content;
    content.header = &m_HeaderFont;
    content.detail = &m_DetailFont;
    content.win = &m_WinFont;
    content.lose = &m_LoseFont;
    content.games = LeagueGames(*m_Shown);
    content.hcp = ShowsHandicap();
    content.matchHigh = m_WithMatchHigh != FALSE;
    std::vector<QString> titles = TitleForms(content.matchHigh);
    content.title = titles.front();
    content.shorterTitles.assign(titles.begin() + 1, titles.end());
    content.leagueAverage = AveragesText(true, false, content.matchHigh);
    content.roundAverage = AveragesText(false, false, content.matchHigh);
    content.rows = Rows();
    return content;
}

int CRepItem_ResultSummary::GetHeight(ReportDc& dc) {
    if (ShownRound() == 0 || !m_Shown) return 0;
    // The fonts are measured before the layout is made, since the layout works from their sizes.
    for (CFontData* font : {&m_HeaderFont, &m_DetailFont, &m_WinFont, &m_LoseFont}) EnsureFontMeasured(dc, *font);
    const SummaryLayout& layout = m_Layout.Keep(LayOutSummary(dc, Content()));
    // Only the lines of this item's own part count, although the layout kept is that of the whole
    // table.
    return layout.Height(m_Matches->first, m_Matches->end.value_or(layout.Lines()));
}

void CRepItem_ResultSummary::Draw(ReportDc& dc, const PrintInfo&) {
    if (ShownRound() == 0 || !m_Shown) return;
    const SummaryLayout layout = m_Layout.Take([&] { return LayOutSummary(dc, Content()); });
    KeepFontAndColour keep(dc);
    // A run's font number is an index into this array, so the order header, detail, win, lose has
    // to agree with the numbers the layout gives out.
    const std::array<const CFontData*, 4> fonts{&m_HeaderFont, &m_DetailFont, &m_WinFont, &m_LoseFont};
    const int first = m_Matches->first;
    const int end = m_Matches->end.value_or(layout.Lines());
    DrawnForms& drawn = *m_Drawn;
    // Headings on a second line are the match high's, or without it the games' of figures split over two lines.
    const bool headingsTwoLines = layout.headingLines > 1;
    // The record is overwritten as a whole, so the flags gathered in the loop below start from
    // false at every drawing.
    drawn = {headingsTwoLines && m_WithMatchHigh, false, false, headingsTwoLines && !m_WithMatchHigh};
    drawn.matchCarriedOn = first % layout.linesPerMatch != 0;
    drawn.averagesCarriedOn = first > 0 && first == layout.MatchLines();
    drawn.gamesOverLines = layout.gamesOverLines;
    for (const SummaryRun& run : layout.runs) {
        const CFontData& font = *fonts[static_cast<std::size_t>(run.font)];
        SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
        for (const SummaryText& text : run.texts) {
            // A text without a shift lies outside this part and is skipped. For the others the
            // shift moves the text from its place in the whole table to its place in this part.
            const std::optional<int> shift = layout.Shift(text, first, end);
            if (!shift) continue;
            if (text.part == SummaryPart::Averages) {
                // An ellipsis in the fitted text shows that it was shortened. Such a text counts
                // as cut only, even if it was condensed too.
                const bool cut = text.fitted.text.contains(QChar(0x2026));
                drawn.averageCut = drawn.averageCut || cut;
                drawn.averageCondensed = drawn.averageCondensed || (!cut && text.fitted.stretch < kFontStretchNormal);
            }
            const int y = m_Y + text.y + *shift;
            DrawFitted(dc, text.x, y, text.fitted);
            // Records where the team's name was drawn, as wide as the fitted text and one row
            // deep. Rectangles are appended, so those from other places stay.
            if (text.team)
                text.team->m_Rects.append(QRect(QPoint(text.x, y), QPoint(text.x + text.fitted.width, y + layout.row)));
        }
    }
}

void CRepItem_ResultSummary::WriteHTML(HtmlWriter& html) {
    // The table is written whole by the item that starts it, whichever parts the pages broke it into.
    if (ShownRound() == 0 || !m_Shown || m_Generated) return;
    if (m_WithMatchHigh)
        WriteHtmlWithMatchHigh(html);
    else
        WriteHtmlBasic(html);
}

namespace {

// Opens two elements, so both HTML writers must end with the closing tags of the table and of the
// centring.
constexpr const char16_t* kSummaryTable =
    u"<CENTER><TABLE CELLSPACING=\"1\" CELLPADDING=\"1\" WIDTH=\"100%\" ALIGN=\"center\">\n";

void EmptyCells(HtmlWriter& html, int count) {
    for (int i = 0; i < count; ++i) html.Markup(u"<TD></TD>\n");
}

}  // namespace

// Writes both sides of a match in one table row, each taking a name, its games, the total and the
// points. Every branch below has to fill that same number of cells, or the second side slips out
// of its columns.
void CRepItem_ResultSummary::WriteHtmlBasic(HtmlWriter& html) {
    const int games = LeagueGames(*m_Shown);
    WriteHtmlDivCentre(html, m_HeaderFont,
                       TitleForms(false).front().section(QLatin1Char('.'), 0, 0) + QLatin1Char('.'));
    html.Markup(kSummaryTable);
    html.Markup(u"<TR>\n");
    for (int s = 0; s < CFixture::kSides; ++s) {
        WriteHtmlCellLeft(html, m_HeaderFont, QStringLiteral("Team"));
        for (int g = 0; g < games; ++g) WriteHtmlCellLeft(html, m_HeaderFont, QStringLiteral("G%1").arg(g + 1));
        WriteHtmlCellLeft(html, m_HeaderFont, QStringLiteral("Tot"));
        WriteHtmlCellLeft(html, m_HeaderFont, QStringLiteral("Pts"));
    }
    html.Markup(u"</TR>");
    for (const SummaryRow& match : Rows()) {
        html.Markup(u"<TR>\n");
        for (int s = 0; s < CFixture::kSides; ++s) {
            const SummarySide& side = match.sides[static_cast<std::size_t>(s)];
            // A match not bowled, or not scored in this competition, shows its names in the plain
            // detail font, as it has no winner. With 3 games the blanks are 3 + 2 = 5, for the
            // games, total and points.
            if (!match.Bowled() || !match.counts) {
                WriteHtmlCellLeft(html, m_DetailFont, side.name);
                EmptyCells(html, games + 2);
                continue;
            }
            WriteHtmlCellLeft(html, match.Loses(s) ? m_LoseFont : m_WinFont, side.name);
            // The match has a result though this side did not bowl, so its name keeps the win or
            // lose font and only its figures stay blank.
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

// The variant with the match high leaves out the single games, so its rows have eight cells
// whatever the league plays: three a side, then the bowler and his series.
void CRepItem_ResultSummary::WriteHtmlWithMatchHigh(HtmlWriter& html) {
    const bool hcp = ShowsHandicap();
    WriteHtmlDivCentre(html, m_HeaderFont, TitleForms(true).front().section(QLatin1Char('.'), 0, 0) + QLatin1Char('.'));
    html.Markup(kSummaryTable);
    html.Markup(u"<TR>\n");
    for (const char* caption : {"Team", "Tot", "Pts", "Team", "Tot", "Pts"})
        WriteHtmlCellLeft(html, m_HeaderFont, QString::fromLatin1(caption));
    WriteHtmlCellRight(html, m_HeaderFont, QStringLiteral("Match Hi Series"));
    WriteHtmlCellRight(html, m_HeaderFont, hcp ? QStringLiteral("Hcp") : QStringLiteral("Scr"));
    html.Markup(u"</TR>");
    for (const SummaryRow& match : Rows()) {
        html.Markup(u"<TR>\n");
        if (!match.Bowled() || !match.counts) {
            WriteHtmlCellLeft(html, m_DetailFont, match.sides[0].name);
            EmptyCells(html, 2);
            WriteHtmlCellLeft(html, m_DetailFont, match.sides[1].name);
            // Four blanks: the second side's total and points, then the two cells of the match
            // high.
            EmptyCells(html, 4);
            html.Markup(u"</TR>");
            continue;
        }
        for (int s = 0; s < CFixture::kSides; ++s) {
            const SummarySide& side = match.sides[static_cast<std::size_t>(s)];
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
