#include "reports/stats/CRepItem_LeaguePoints.h"

#include <algorithm>

#include "evaluation/MatchPoints.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/ReportPoints.h"
#include "shown/ShownLeague.h"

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

}  // namespace

QString LeagueDetailsPoints(int halfPoints) {
    QString text = FormatHalfPoints(halfPoints);
    if (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

int CRepItem_LeaguePoints::GetHeight(ReportDc& dc) {
    EnsureDetailFont(dc);
    if (!m_Shown) return 0;
    const CompetitionRules rules = RulesOf(*m_Shown, m_Competition);
    const int lines = rules.individual && rules.team   ? kLinesWithBoth
                      : rules.individual || rules.team ? kLinesWithOne
                                                       : kLinesWithNeither;
    return lines * LineStep(m_DetailFont);
}

void CRepItem_LeaguePoints::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    const ShownLeague& shown = *m_Shown;
    KeepFontAndColour keep(dc);
    EnsureDetailFont(dc);
    EnsureHeaderFont(dc);
    const CompetitionRules rules = RulesOf(shown, m_Competition);

    int y = m_Y;
    SelectFont(dc, m_HeaderFont);
    if (IsHandicap(m_Competition)) {
        const QString size = SizeWord(shown.m_PlayersPerTeam);
        const QString s = size.isEmpty() ? QString() : QStringLiteral(" (%1) ").arg(size);
        DrawTextClipped(dc, m_X, y,
                        QStringLiteral("%1 %2 %3").arg(QStringLiteral("Handicap"), QStringLiteral("Points"), s));
    } else {
        DrawTextClipped(dc, kReportLeftEdge, y, QStringLiteral("Points"));
    }
    y += LineStep(m_HeaderFont);

    SelectFont(dc, m_DetailFont);
    const int step = LineStep(m_DetailFont);
    auto line = [&](const QString& caption, const QString& value) {
        DrawTextClipped(dc, kCaptionX, y, caption);
        DrawTextRightAligned(dc, kValueRightX, y, value);
        y += step;
    };
    if (rules.individual) {
        line(Caption("Individual", "per game"), PerGame(shown, rules.individualGames));
        line(Caption("Individual", "per series"), LeagueDetailsPoints(rules.individualSeries));
    }
    if (rules.team) {
        line(Caption("Team", "per game"), PerGame(shown, rules.teamGames));
        line(Caption("Team", "per series"), LeagueDetailsPoints(rules.teamSeries));
    }
    line(QStringLiteral("%1 %2 %3 - %4")
             .arg(QStringLiteral("Total"), QStringLiteral("Points"), QStringLiteral("per match"), rules.word),
         LeagueDetailsPoints(rules.maxPerMatch));
}
