#include "reports/stats/CRepItem_LeaguePoints.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "evaluation/MatchPoints.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/ReportPoints.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_LeaguePoints::CRepItem_LeaguePoints(Competition competition)
    : LeagueDetailsItem(RepItemKind::LeaguePoints), m_Competition(competition) {}

namespace {

constexpr int kCaptionX = 1440;
constexpr int kValueRightX = 5760;
constexpr int kMaxGames = 4;
constexpr int kLinesWithBoth = 7;
constexpr int kLinesWithOne = 5;
constexpr int kLinesWithNeither = 3;
// Where each competition's points per game start in CQuorvelDoc::m_GamePoints.
constexpr int kScratchTeamGames = 0;
constexpr int kScratchIndividualGames = 4;
constexpr int kHandicapTeamGames = 8;
constexpr int kHandicapIndividualGames = 12;

// The word for the league's team size, or nothing for a size no league has.
QString SizeWord(int playersPerTeam) {
    static const char16_t* const kWords[] = {u"Singles", u"Doubles", u"Triples", u"Fours", u"Fives"};
    if (playersPerTeam < 1 || playersPerTeam > static_cast<int>(std::size(kWords))) return QString();
    return QString::fromUtf16(kWords[playersPerTeam - 1]);
}

// What one competition awards, read from the league's set-up.
struct CompetitionRules {
    bool individual;
    bool team;
    int individualGames;  // first index in m_GamePoints
    int teamGames;
    int individualSeries;
    int teamSeries;
    int maxPerMatch;
    QString word;
};

CompetitionRules RulesOf(const ShownLeague& shown, Competition competition) {
    if (IsHandicap(competition))
        return {shown.m_HcpIndividualPoints != FALSE,
                shown.m_HcpTeamPoints != FALSE,
                kHandicapIndividualGames,
                kHandicapTeamGames,
                shown.m_HcpIndividualSeriesPoints,
                shown.m_HcpTeamSeriesPoints,
                MaxMatchPoints(shown, Competition::Handicap),
                QStringLiteral("Handicap")};
    return {shown.m_ScrIndividualPoints != FALSE,
            shown.m_ScrTeamPoints != FALSE,
            kScratchIndividualGames,
            kScratchTeamGames,
            shown.m_ScrIndividualSeriesPoints,
            shown.m_ScrTeamSeriesPoints,
            MaxMatchPoints(shown, Competition::Scratch),
            QStringLiteral("Scratch")};
}

// The points of each game of a match, game 1 first, for as many games as the league bowls.
QString PerGame(const ShownLeague& shown, int first) {
    const int games = std::clamp<int>(shown.m_GamesPerMatch, 1, kMaxGames);
    QString text;
    for (int g = 0; g < games; ++g) {
        if (g > 0) text += QStringLiteral(", ");
        text += LeagueDetailsPoints(shown.m_GamePoints[static_cast<std::size_t>(first + g)]);
    }
    return text;
}

QString Caption(const char* who, const char* per) {
    return QStringLiteral("%1 - %2 %3")
        .arg(QString::fromLatin1(who), QStringLiteral("Points"), QString::fromLatin1(per));
}

// One line of the table: its caption and the value it gives.
struct PointsLine {
    QString caption;
    QString value;
};

// The lines the competition's rules call for, in the order they print.
std::vector<PointsLine> LinesOf(const ShownLeague& shown, const CompetitionRules& rules) {
    std::vector<PointsLine> lines;
    if (rules.individual) {
        lines.push_back({Caption("Individual", "per game"), PerGame(shown, rules.individualGames)});
        lines.push_back({Caption("Individual", "per series"), LeagueDetailsPoints(rules.individualSeries)});
    }
    if (rules.team) {
        lines.push_back({Caption("Team", "per game"), PerGame(shown, rules.teamGames)});
        lines.push_back({Caption("Team", "per series"), LeagueDetailsPoints(rules.teamSeries)});
    }
    lines.push_back(
        {QStringLiteral("%1 %2 %3 - %4")
             .arg(QStringLiteral("Total"), QStringLiteral("Points"), QStringLiteral("per match"), rules.word),
         LeagueDetailsPoints(rules.maxPerMatch)});
    return lines;
}

// Where the values of the lines stand: ending at `valueEnd`, on their captions' line or on the line below.
struct ValuePlaces {
    int valueEnd = kValueRightX;
    bool below = false;
};

// The forms the lines may print in, in the detail font: the values ending at their stored place where every
// caption keeps a blank clear of its value; else the values in a column of their own a blank after the
// widest caption, within the margin; else each value on the line below its caption, moved right as far as the
// widest value needs, which always prints.
class ValueForms {
public:
    ValueForms(ReportDc& dc, const std::vector<PointsLine>& lines) : m_Dc(dc), m_Lines(lines) {}

    std::optional<ValuePlaces> AtTheirPlace() const {
        return Fits(kValueRightX) ? std::optional<ValuePlaces>(ValuePlaces{}) : std::nullopt;
    }
    std::optional<ValuePlaces> InAColumnOfTheirOwn() const {
        int end = kValueRightX;
        for (const PointsLine& line : m_Lines)
            end = std::max(end, kCaptionX + TextWidth(m_Dc, line.caption) + Blank() + TextWidth(m_Dc, line.value));
        if (end > kReportRightEdge) return std::nullopt;
        return ValuePlaces{end, false};
    }
    // Ending at their place, or further right where a value is wider than the room before it, within the margin.
    ValuePlaces BelowTheirCaptions() const {
        int end = kValueRightX;
        for (const PointsLine& line : m_Lines)
            end = std::max(end, std::min(kReportRightEdge, kReportLeftEdge + TextWidth(m_Dc, line.value)));
        return ValuePlaces{end, true};
    }

private:
    int Blank() const { return TextWidth(m_Dc, QStringLiteral(" ")); }
    bool Fits(int valueEnd) const {
        return std::all_of(m_Lines.begin(), m_Lines.end(), [&](const PointsLine& line) {
            return kCaptionX + TextWidth(m_Dc, line.caption) + Blank() <= valueEnd - TextWidth(m_Dc, line.value);
        });
    }

    ReportDc& m_Dc;
    const std::vector<PointsLine>& m_Lines;
};

ValuePlaces PlaceValues(ReportDc& dc, const std::vector<PointsLine>& lines) {
    const ValueForms forms(dc, lines);
    return FirstFormThatHolds([&] { return forms.AtTheirPlace(); }, [&] { return forms.InAColumnOfTheirOwn(); },
                              [&] { return forms.BelowTheirCaptions(); });
}

}  // namespace

QString LeagueDetailsPoints(int halfPoints) {
    QString text = FormatHalfPoints(halfPoints);
    if (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

int CRepItem_LeaguePoints::GetHeight(ReportDc& dc) {
    EnsureDetailFont(dc);
    if (!m_Shown) return 0;
    EnsureHeaderFont(dc);
    const CompetitionRules rules = RulesOf(*m_Shown, m_Competition);
    const int lines = static_cast<int>(LinesOf(*m_Shown, rules).size());
    if (m_Lines->first != 0 || m_Lines->end) return PartHeight(dc, m_Lines->first, m_Lines->end.value_or(lines));
    const int counted = rules.individual && rules.team   ? kLinesWithBoth
                        : rules.individual || rules.team ? kLinesWithOne
                                                         : kLinesWithNeither;
    // The lines are counted as they always were, a line more than are drawn, unless the title's font or
    // values set below their captions take more.
    return std::min(counted * LineStep(m_DetailFont), PartHeight(dc, 0, lines));
}

int CRepItem_LeaguePoints::PartHeight(ReportDc& dc, int first, int end) {
    const std::vector<PointsLine> lines = LinesOf(*m_Shown, RulesOf(*m_Shown, m_Competition));
    KeepFontAndColour keep(dc);
    SelectFont(dc, m_DetailFont);
    const int rows = (end - first) * (PlaceValues(dc, lines).below ? 2 : 1);
    return (first == 0 ? StepBetween(m_HeaderFont, m_DetailFont) : 0) + rows * LineStep(m_DetailFont);
}

std::unique_ptr<CRepItem> CRepItem_LeaguePoints::BreakOff(ReportDc& dc, int room) {
    EnsureDetailFont(dc);
    if (!m_Shown) return nullptr;
    EnsureHeaderFont(dc);
    const int lines = static_cast<int>(LinesOf(*m_Shown, RulesOf(*m_Shown, m_Competition)).size());
    const std::optional<int> fits = RowsThatFit(*m_Lines, m_Lines->end.value_or(lines), room,
                                                [&](int first, int end) { return PartHeight(dc, first, end); });
    if (!fits) return nullptr;
    return CarryRowsOn(*this, *fits, [](CRepItem_LeaguePoints& item) -> RowRange& { return *item.m_Lines; });
}

void CRepItem_LeaguePoints::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    const ShownLeague& shown = *m_Shown;
    KeepFontAndColour keep(dc);
    EnsureDetailFont(dc);
    EnsureHeaderFont(dc);
    const CompetitionRules rules = RulesOf(shown, m_Competition);

    int y = m_Y;
    // A part the table runs on to draws its lines alone.
    if (m_Lines->first == 0) {
        SelectFont(dc, m_HeaderFont);
        if (IsHandicap(m_Competition)) {
            const QString size = SizeWord(shown.m_PlayersPerTeam);
            const QString s = size.isEmpty() ? QString() : QStringLiteral(" (%1) ").arg(size);
            DrawTextClipped(dc, m_X, y,
                            QStringLiteral("%1 %2 %3").arg(QStringLiteral("Handicap"), QStringLiteral("Points"), s),
                            kReportRightEdge - m_X);
        } else {
            DrawTextClipped(dc, kReportLeftEdge, y, QStringLiteral("Points"), kReportContentWidth);
        }
        y += StepBetween(m_HeaderFont, m_DetailFont);
    }

    SelectFont(dc, m_DetailFont);
    const int step = LineStep(m_DetailFont);
    const std::vector<PointsLine> lines = LinesOf(shown, rules);
    const ValuePlaces places = PlaceValues(dc, lines);
    const int end = std::min(m_Lines->end.value_or(static_cast<int>(lines.size())), static_cast<int>(lines.size()));
    for (int i = m_Lines->first; i < end; ++i) {
        const PointsLine& line = lines[static_cast<std::size_t>(i)];
        DrawTextClipped(dc, kCaptionX, y, line.caption, kReportRightEdge - kCaptionX);
        if (places.below) y += step;
        DrawTextRightAligned(dc, places.valueEnd, y, line.value);
        y += step;
    }
}
