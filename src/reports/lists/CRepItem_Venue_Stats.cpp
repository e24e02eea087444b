/*
 * Adds up games, pins and score bands for the league and for one venue, then prints the two
 * against each other as bars. CollectStatistics has to run before measuring or drawing, since the
 * height and the number of sections depend on whether the venue has matches. One walk down the
 * block serves both: GetHeight and SectionsGivingWay run it without drawing, Draw with it, so a
 * change to a step changes the measure and the print together. Heights are negative twips, so the
 * smaller of two is the taller.
 */
#include "reports/lists/CRepItem_Venue_Stats.h"

#include <algorithm>
#include <optional>

#include "league/CFixture.h"
#include "league/CVenue.h"
#include "platform/FixedDecimals.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Venue_Stats::CRepItem_Venue_Stats() : LeagueDetailsItem(RepItemKind::VenueStats) {}
CRepItem_Venue_Stats::CRepItem_Venue_Stats(CVenue* venue)
    : LeagueDetailsItem(RepItemKind::VenueStats), m_pVenue(venue) {}

namespace {

constexpr int kCentre = 5760;
constexpr int kLabelX = 720;
constexpr int kBarX = 2760;
constexpr int kScaleWidth = 6000;
constexpr int kBarHeight = 200;
constexpr int kValueRight = 10800;
// Tied to kScaleWidth, as is the percent scale: 300 * 20 and 100 * 60 both give 6000.
constexpr int kPinsScale = 20;     // twips per pin of the average: 300 fills the scale
constexpr int kPercentScale = 60;  // twips per percent
constexpr int kLowestScore = 1;
constexpr int kHighestScore = 300;
// What the block takes: the name and match count, and with matches the average and the eight bands.
constexpr int kHeightWithoutMatches = -1100;
// The sum of Walk's smallest steps: 360 + 440 + 300 = 1100 for the name and matches, then 300 +
// 250 + 400 = 950 for the average and for each band, 1100 + 9 * 950 = 9650. A step changed in Walk
// has to be changed here too.
constexpr int kHeightWithMatches = -9650;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct Band {
    int low;
    int high;
    const char16_t* title;
};
// The ranges meet without gap or overlap from kLowestScore to kHighestScore, so that the bands
// share out the same games that are counted as the whole.
constexpr Band kBandRanges[CRepItem_Venue_Stats::kBands] = {
    {1, 99, u"Percentage of games under 100"},    {100, 124, u"Percentage of games 100 - 124"},
    {125, 149, u"Percentage of games 125 - 149"}, {150, 174, u"Percentage of games 150 - 174"},
    {175, 199, u"Percentage of games 175 - 199"}, {200, 224, u"Percentage of games 200 - 224"},
    {225, 249, u"Percentage of games 225 - 249"}, {250, 300, u"Percentage of games 250 - 300"},
};

double Ratio(double part, int whole) {
    return whole != 0 ? part / whole : 0.0;
}

}  // namespace

// Starts from zero, so that a second call does not add the figures twice; without a league they
// stay zero.
void CRepItem_Venue_Stats::CollectStatistics() {
    m_LeagueGames = m_LeaguePins = m_VenueGames = m_VenuePins = m_VenueMatches = 0;
    m_LeagueBands.fill(0);
    m_VenueBands.fill(0);
    if (!m_Shown) return;
    for (const CFixture* match : m_Shown->m_Fixtures) {
        int games = 0;
        int pins = 0;
        std::array<int, kBands> bands{};
        for (int side = 0; side < CFixture::kSides; ++side) {
            // A side that has not bowled adds nothing, neither games nor pins, and so does not
            // pull the averages down.
            if (!match->HasBowled(side)) continue;
            games += side == CFixture::kSideA ? match->CountScoresInRangeA(kLowestScore, kHighestScore)
                                              : match->CountScoresInRangeB(kLowestScore, kHighestScore);
            for (int g = 0; g < std::min<int>(match->m_GamesPerMatch, CFixture::kMaxGames); ++g)
                pins += match->GameCountedTotal(side, g, FALSE);
            for (int b = 0; b < kBands; ++b) {
                const Band& band = kBandRanges[b];
                bands[static_cast<std::size_t>(b)] += side == CFixture::kSideA
                                                          ? match->CountScoresInRangeA(band.low, band.high)
                                                          : match->CountScoresInRangeB(band.low, band.high);
            }
        }
        m_LeagueGames += games;
        m_LeaguePins += pins;
        for (int b = 0; b < kBands; ++b)
            m_LeagueBands[static_cast<std::size_t>(b)] += bands[static_cast<std::size_t>(b)];
        // A match whose venue names no venue counts for the league alone.
        if (!m_pVenue || match->m_VenueId != m_pVenue->m_Id) continue;
        m_VenueGames += games;
        m_VenuePins += pins;
        for (int b = 0; b < kBands; ++b)
            m_VenueBands[static_cast<std::size_t>(b)] += bands[static_cast<std::size_t>(b)];
        // A match without a counted score is not one played, so a venue with matches also has
        // games to divide by.
        if (games != 0) ++m_VenueMatches;
    }
}

// A higher average needs its plus sign added; a lower one brings its own minus, and an equal one
// gets no sign.
QString CRepItem_Venue_Stats::VenueLabel(double venueAverage, double leagueAverage) {
    const double difference = venueAverage - leagueAverage;
    const QString figure = FixedDecimals(difference, 5, 2);
    if (venueAverage > leagueAverage) return QStringLiteral("Venue (+%1)").arg(figure);
    return QStringLiteral("Venue (%1)").arg(figure);
}

// The minimum picks the taller of two negative heights: stored -9650 and walked -10200 give
// -10200. An item that draws only some sections takes just what they walk.
int CRepItem_Venue_Stats::GetHeight(ReportDc& dc) {
    EnsureHeaderFont(dc);
    EnsureDetailFont(dc);
    const int stored = m_VenueMatches != 0 ? kHeightWithMatches : kHeightWithoutMatches;
    if (!m_pVenue) return stored;
    KeepFontAndColour keep(dc);
    const int walked = Walk(dc, false) - m_Y;
    // The whole block takes its stored height, unless the fonts' lines take more.
    return m_FirstSection == 0 && m_EndSection < 0 ? std::min(stored, walked) : walked;
}

// Puts the item back to the whole block first, as the walk measures only the sections set. A walk
// no deeper than the stored height means no font widened a step, and the block stays one item.
int CRepItem_Venue_Stats::SectionsGivingWay(ReportDc& dc, int room) {
    m_FirstSection = 0;
    m_EndSection = -1;
    m_AverageApart = false;
    if (!m_pVenue) return 0;
    EnsureHeaderFont(dc);
    EnsureDetailFont(dc);
    KeepFontAndColour keep(dc);
    const int stored = m_VenueMatches != 0 ? kHeightWithMatches : kHeightWithoutMatches;
    if (Walk(dc, false) - m_Y >= stored) return 0;
    // Measures the first section alone, with the average game still in it. If that is deeper than
    // the room, say -9000 against -8000, the average goes apart, making ten sections instead of
    // nine. The end is then set back to the last section.
    m_EndSection = 1;
    m_AverageApart = Walk(dc, false) - m_Y < room;
    m_EndSection = -1;
    return Sections();
}

void CRepItem_Venue_Stats::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_pVenue) return;
    KeepFontAndColour keep(dc);
    EnsureHeaderFont(dc);
    EnsureDetailFont(dc);
    Walk(dc, true);
}

// Returns the y below the last section walked, so callers subtract m_Y to get a height. Steps are
// taken whether or not it draws, and the fonts are selected even when measuring, because label
// widths depend on them.
int CRepItem_Venue_Stats::Walk(ReportDc& dc, bool draw) {
    // Each step down is the stored one where the font's line fits it, else the font's line.
    const int headerLine = -StepBetween(m_HeaderFont, m_DetailFont);
    const int detailLine = -LineStep(m_DetailFont);
    auto centred = [&](int y, const QString& text) {
        if (draw) DrawTitleCentred(dc, kCentre, y, text, kReportContentWidth);
    };
    // One line of a section: its label, a bar of `length` twips in the colour, the frame of the full
    // scale, and the value; y then moves below it by `after`. A label wider than the room before the bar
    // stands on a line of its own above it.
    auto barLine = [&](int& y, const QString& label, int length, COLORREF colour, double value, int after) {
        // Each form draws the label where it stands and gives the line the bar stands on.
        auto beforeTheBar = [&]() -> std::optional<int> {
            // The label needs a blank after it within the 2040 twips before the bar; no value here
            // passes the choice on to the form above the bar.
            if (TextWidth(dc, label) + TextWidth(dc, QStringLiteral(" ")) > kBarX - kLabelX) return std::nullopt;
            if (draw) DrawTextClipped(dc, kLabelX, y, label);
            return y;
        };
        auto aboveTheBar = [&] {
            if (draw) DrawTextClipped(dc, kLabelX, y, label, kReportContentWidth);
            return y - detailLine;
        };
        y = FirstFormThatHolds(beforeTheBar, aboveTheBar);
        if (draw) {
            const ReportBrush previous = dc.SelectBrush(ReportBrush{BrushStyle::Solid, colour});
            dc.Rectangle(ReportRect{kBarX, y, kBarX + length, y - kBarHeight});
            dc.SelectBrush(previous);
            DrawBox(dc, kBarX, y, kScaleWidth, kBarHeight);
            DrawTextRightAligned(dc, kValueRight, y, FixedDecimals(value, 6, 2));
        }
        // The line must clear the font's own height even where the stored step is smaller, else
        // the next label would run into it.
        y -= std::max(after, detailLine);
    };

    // The sections this item draws: the name and the matches first with the average game, or the average game
    // second, then the bands.
    const int end = m_EndSection < 0 ? Sections() : std::min(m_EndSection, Sections());
    int y = m_Y;
    if (m_FirstSection == 0) {
        y -= 360;
        SelectFont(dc, m_HeaderFont);
        centred(y, m_pVenue->m_Texts[0]);
        y -= std::max(440, headerLine);
        SelectFont(dc, m_DetailFont);
        centred(y, QStringLiteral("%1 %2").arg(m_VenueMatches).arg(QStringLiteral("matches played.")));
        y -= std::max(200 + 100, -StepBetween(m_DetailFont, m_HeaderFont));
        if (m_VenueMatches == 0) return y;
    }

    // Section 0 normally, 1 where the average stands apart; the test below then lets just the item
    // that covers this section draw it.
    const int averageSection = LeadingSections() - 1;
    if (m_FirstSection <= averageSection && end > averageSection) {
        const double leagueAverage = Ratio(m_LeaguePins, m_LeagueGames);
        const double venueAverage = Ratio(m_VenuePins, m_VenueGames);
        SelectFont(dc, m_HeaderFont);
        centred(y, QStringLiteral("Average Game"));
        y -= std::max(300, headerLine);
        SelectFont(dc, m_DetailFont);
        // The bar drops the fraction but the figure keeps it: an average of 152.75 draws 152 * 20
        // = 3040 twips.
        barLine(y, QStringLiteral("League"), kPinsScale * static_cast<int>(leagueAverage), kBlack, leagueAverage,
                200 + 50);
        barLine(y, VenueLabel(venueAverage, leagueAverage), kPinsScale * static_cast<int>(venueAverage),
                venueAverage >= leagueAverage ? kGreen : kRed, venueAverage, 400);
    }

    // Bands are numbered after the leading sections: with one leading section, an item for
    // sections 1 up to 2 draws band 0 alone; with two, that item holds the average and no band.
    for (int b = std::max(0, m_FirstSection - LeadingSections()); b < end - LeadingSections(); ++b) {
        SelectFont(dc, m_HeaderFont);
        centred(y, QString::fromUtf16(kBandRanges[b].title));
        y -= std::max(300, headerLine);
        SelectFont(dc, m_DetailFont);
        const double league = Ratio(m_LeagueBands[static_cast<std::size_t>(b)] * 100.0, m_LeagueGames);
        const double venue = Ratio(m_VenueBands[static_cast<std::size_t>(b)] * 100.0, m_VenueGames);
        barLine(y, QStringLiteral("League"), kPercentScale * static_cast<int>(league), kBlack, league, 200 + 50);
        barLine(y, QStringLiteral("Venue"), kPercentScale * static_cast<int>(venue), kBlue, venue, 400);
    }
    return y;
}
