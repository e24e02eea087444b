#include "reports/lists/CRepItem_TeamDets.h"

#include <algorithm>

#include "league/AwardIndex.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/PlayerAverage.h"
#include "platform/FixedDecimals.h"
#include "platform/ReportDc.h"
#include "reports/BowlerNames.h"
#include "reports/CRepItem_Heading.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/TeamPageFont.h"
#include "shown/ShownLeague.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kTenths = 10;
constexpr int kNameRectWidth = 2000;  // raw twips

// The team table's columns (each text ends there) and its label.
constexpr int kTeamLabelX = 1500;
constexpr int kPositionEnd = 3500;
constexpr int kAverageEnd = 4500;
constexpr int kGamesEnd = 5500;
constexpr int kPinsEnd = 6500;
constexpr int kHighGameEnd = 7500;
constexpr int kHighSeriesEnd = 8500;
constexpr int kPointsEnd = 9500;

// The bowlers' table.
constexpr int kPinX = 720;
constexpr int kHandicapEnd = 1872;
constexpr int kNameX = 2160;
// Room kept free between a name and the figures after it.
constexpr int kSlotGap = 144;
// The figures stand a fifth of an inch further left than they once did, so that "% Played(H)" has the
// room it needs after "Hi Series".
constexpr int kPlayerAverageEnd = 4896;
constexpr int kEnteringEnd = 5760;
constexpr int kDiffEnd = 6336;
constexpr int kPlayerGamesEnd = 7056;
constexpr int kPlayerPinsEnd = 7776;
constexpr int kPlayerHighGameEnd = 8640;
constexpr int kPlayerHighSeriesEnd = 9504;

QString Number(long value) {
    return QString::number(value);
}

struct TeamFigures {
    int position;
    int games;
    long pins;
    int highGame;
    int highSeries;
    int won;
};

TeamFigures FiguresOf(const CTeam& team, bool handicap) {
    using namespace AwardList;
    if (handicap)
        return {team.m_OrderA,
                team.m_GamesH,
                static_cast<long>(team.m_PinsH),
                team.m_TeamHighs[GameHcap],
                team.m_TeamHighs[SeriesHcap],
                team.m_WonH};
    return {team.m_OrderB,
            team.m_GamesS,
            static_cast<long>(team.m_PinsS),
            team.m_TeamHighs[GameScratch],
            team.m_TeamHighs[SeriesScratch],
            team.m_WonS};
}

// The average still rests on the entering average: the bowler may use it and the league still does.
bool UsesEnteringAverage(const ShownLeague& shown, const CPlayer& player) {
    return !(player.m_Status & PlayerStatus::IgnoreEnteringAverage) && !shown.m_EnteringAverageCutoffReached &&
           player.m_EnteringAverage != 0;
}

}  // namespace

int CRepItem_TeamDets::GetHeight(ReportDc&) {
    const int perPage = ItemListItemsPerPage(m_Shown ? m_Shown->m_RecapSheetsPerPage : 1);
    return -kReportFirstItemTop - kReportPageHeight / perPage;
}

void CRepItem_TeamDets::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_pTeam) return;
    ShownLeague& shown = *m_Shown;
    const CTeam& team = *m_pTeam;
    KeepFontAndColour keep(dc);
    const ReportFont bold = TeamPageFont(true);
    const ReportFont normal = TeamPageFont(false);
    dc.SetTextColour(kBlack);

    dc.SelectFont(bold);
    int height = dc.GetTextMetrics().height;
    int y = m_Y;
    CRepItem_Heading::DrawTitleLine(dc, shown, y, QStringLiteral("[#%1] ").arg(team.m_Number) + team.m_Name, m_X,
                                    kReportCentreLine, kReportRightEdge);

    y = m_Y - height - height / 2;
    const std::pair<int, QString> teamCaptions[] = {
        {kPositionEnd, QStringLiteral("Pos.")},    {kAverageEnd, QStringLiteral("Avg.")},
        {kGamesEnd, QStringLiteral("Games")},      {kPinsEnd, QStringLiteral("Pins")},
        {kHighGameEnd, QStringLiteral("Hi Game")}, {kHighSeriesEnd, QStringLiteral("Hi Series")},
        {kPointsEnd, QStringLiteral("Points")}};
    for (const auto& [x, caption] : teamCaptions) DrawTextRightAligned(dc, x, y, caption);
    y -= height + height / kTenths;

    dc.SelectFont(normal);
    height = dc.GetTextMetrics().height;
    const int players = shown.m_PlayersPerTeam;
    auto teamLine = [&](bool handicap) {
        const TeamFigures f = FiguresOf(team, handicap);
        const double average = players * f.games != 0 ? static_cast<double>(f.pins) / (players * f.games) : 0.0;
        DrawTextClipped(dc, kTeamLabelX, y, handicap ? QStringLiteral("Handicap") : QStringLiteral("Scratch"));
        DrawTextRightAligned(dc, kPositionEnd, y, Number(f.position));
        DrawTextRightAligned(dc, kAverageEnd, y, FixedDecimals(average, 5, 1));
        DrawTextRightAligned(dc, kGamesEnd, y, Number(f.games));
        DrawTextRightAligned(dc, kPinsEnd, y, Number(f.pins));
        DrawTextRightAligned(dc, kHighGameEnd, y, Number(f.highGame));
        DrawTextRightAligned(dc, kHighSeriesEnd, y, Number(f.highSeries));
        DrawTextRightAligned(dc, kPointsEnd, y, handicap ? FormatHandicapPoints(f.won) : FormatScratchPoints(f.won));
        y -= height;
    };
    if (shown.m_HandicapLeague) teamLine(true);
    if (shown.m_ScratchLeague) teamLine(false);

    y -= 2 * height;
    dc.SelectFont(bold);
    height = dc.GetTextMetrics().height;
    const bool handicapColumn = shown.m_HandicapLeague && !shown.m_TeamHandicap;
    DrawTextClipped(dc, kNameX, y, QStringLiteral("Players"));
    DrawTextClipped(dc, kPinX, y, QStringLiteral("P.I.N."));
    if (handicapColumn) DrawTextRightAligned(dc, kHandicapEnd, y, QStringLiteral("Hcap"));
    const std::pair<int, QString> playerCaptions[] = {{kPlayerAverageEnd, QStringLiteral("Avg")},
                                                      {kEnteringEnd, QStringLiteral("Ent. Avg")},
                                                      {kDiffEnd, QStringLiteral("Diff")},
                                                      {kPlayerGamesEnd, QStringLiteral("Games")},
                                                      {kPlayerPinsEnd, QStringLiteral("Pins")},
                                                      {kPlayerHighGameEnd, QStringLiteral("Hi Gme.")},
                                                      {kPlayerHighSeriesEnd, QStringLiteral("Hi Series")}};
    for (const auto& [x, caption] : playerCaptions) DrawTextRightAligned(dc, x, y, caption);
    QString played = QStringLiteral("% %1").arg(QStringLiteral("Played"));
    if (shown.m_HandicapLeague && shown.m_ScratchLeague) played += QStringLiteral("(H)");
    DrawTextRightAligned(dc, kReportRightEdge, y, played);
    y -= height;

    dc.SelectFont(normal);
    height = dc.GetTextMetrics().height;
    const bool handicap = IsHandicap(OwnCompetition(shown));
    // A name runs up to the widest average the column beside it prints.
    const int nameRoom = kPlayerAverageEnd - dc.GetTextExtent(QStringLiteral("000.0")).width() - kSlotGap - kNameX;
    for (WORD number : team.m_Members) {
        // A member number naming nobody has nothing to show.
        CPlayer* player = shown.FindPlayer(number);
        if (!player || player->m_RobotNumber != 0) continue;
        const QString name = number == team.m_Captain ? QStringLiteral("*") + player->m_FullName : player->m_FullName;
        DrawBowlerName(dc, kNameX, y, player, name, nameRoom);
        player->m_Rects.append(QRect(QPoint(kNameX, y), QPoint(kNameX + kNameRectWidth, y - height)));
        DrawTextClipped(dc, kPinX, y, player->m_Pin ? Number(player->m_Pin) : QStringLiteral("__"));
        const bool entering = UsesEnteringAverage(shown, *player);
        if (handicapColumn) {
            DrawTextRightAligned(dc, kHandicapEnd, y, Number(player->m_Handicap));
            if (entering && player->m_GamesH < shown.m_GamesWithEnteringAverage)
                DrawTextClipped(dc, kHandicapEnd, y, QStringLiteral("e"));
        }
        DrawTextRightAligned(dc, kPlayerGamesEnd, y, Number(handicap ? player->m_GamesH : player->m_GamesS));
        DrawTextRightAligned(dc, kPlayerPinsEnd, y, Number(handicap ? player->m_PinsH : player->m_PinsS));
        const int tenths = player->m_EnteringAverage;
        DrawTextRightAligned(dc, kEnteringEnd, y, QString::asprintf("%3d.%d", tenths / kTenths, tenths % kTenths));
        const double average = player->CalcAverage(OwnCompetition(shown), shown.m_GamesWithEnteringAverage);
        DrawTextRightAligned(dc, kPlayerAverageEnd, y, FixedDecimals(average, 5, 1));
        if (entering) DrawTextRightAligned(dc, kDiffEnd, y, FixedDecimals(average - tenths / 10.0, 5, 1));
        const bool stored = shown.StoredHighsOnly();
        const int highGame =
            stored ? player->m_HighGameScratch : std::max(player->m_HighGameScratch, player->m_CalcHighGameScratch);
        const int highSeries = stored ? player->m_HighSeriesScratch
                                      : std::max(player->m_HighSeriesScratch, player->m_CalcHighSeriesScratch);
        DrawTextRightAligned(dc, kPlayerHighGameEnd, y, Number(highGame));
        DrawTextRightAligned(dc, kPlayerHighSeriesEnd, y, Number(highSeries));
        DrawTextRightAligned(
            dc, kReportRightEdge, y,
            FixedDecimals(player->GetPercentGamesPlayed(OwnCompetition(shown), shown.m_CurrentRound), 4, 1));
        y -= height;
    }
}
