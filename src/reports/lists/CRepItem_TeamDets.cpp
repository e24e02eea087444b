/*
 * Prints a team's short details: a title line, a table with a line for each competition the league
 * runs, and a table of its bowlers. Draw first has DetailsOf gather the texts into TeamDetails,
 * through TeamLineOf and BowlerLineOf, and only then prints, each table starting from the y the
 * one before it leaves. Figures are paired with the x where they end, so a column is moved by
 * changing its constant. Going down the page means taking heights off y. The helpers share the
 * font selected in the ReportDc, so the order of their calls matters.
 */
#include "reports/lists/CRepItem_TeamDets.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "league/AwardIndex.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/PlayerAverage.h"
#include "platform/FixedDecimals.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/TeamPageFont.h"
#include "reports/text/BowlerNames.h"
#include "shown/ShownLeague.h"

CRepItem_TeamDets::CRepItem_TeamDets() : CRepItem(RepItemKind::TeamDets) {}

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// Serves two ends: it splits an entering average kept in tenths into its whole and decimal parts,
// and it gives the tenth of a line added under the team captions.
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

// One competition's numbers, so that TeamLineOf need not know which members of CTeam they came
// from. FiguresOf fills it by position: the order of these fields and of its two brace lists must
// change together.
struct TeamFigures {
    int position;
    int games;
    long pins;
    int highGame;
    int highSeries;
    int won;
};

// Does not check that the league runs the competition asked for; DetailsOf asks only for those it
// runs.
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
    // All three must hold, and an entering average of 0 counts as having none. The answer decides
    // whether a Diff is printed and, together with the games bowled, whether the handicap gets its
    // "e".
    return !(player.m_Status & PlayerStatus::IgnoreEnteringAverage) && !shown.m_EnteringAverageCutoffReached &&
           player.m_EnteringAverage != 0;
}

// A line of figures, each text ending at its column, in the order they are drawn.
using Figures = std::vector<std::pair<int, QString>>;

// The team's line of one competition.
struct TeamLine {
    QString label;
    Figures figures;
};

// A bowler's line: the name (the captain's marked), the P.I.N., the handicap with the mark of an
// average still resting on the entering one, and the figures after the name.
struct BowlerLine {
    // Not owned. DrawBowlerLines needs the player as well as the texts, to draw the name and to
    // append its rectangle to m_Rects.
    CPlayer* player = nullptr;
    QString name;
    QString pin;
    QString handicap;
    // Set only when the handicap column is shown, since the mark is printed against that column.
    bool enteringMark = false;
    Figures figures;
};

// What the short team details show, worked out before anything is drawn.
struct TeamDetails {
    std::vector<TeamLine> team;
    bool handicapColumn = false;
    QString played;  // the caption of the games-played percentage
    std::vector<BowlerLine> bowlers;
};

TeamLine TeamLineOf(const CRepItem_TeamDets& item, const CTeam& team, bool handicap) {
    const TeamFigures f = FiguresOf(team, handicap);
    const int players = item.m_Shown->m_PlayersPerTeam;
    // The pins are the whole team's, so they are divided by bowlers times games: 9000 pins in 12
    // games by 5 bowlers is 9000 / 60 = 150.0. Before the first game the divisor is 0 and the
    // average is taken as zero.
    const double average = players * f.games != 0 ? static_cast<double>(f.pins) / (players * f.games) : 0.0;
    return {handicap ? QStringLiteral("Handicap") : QStringLiteral("Scratch"),
            {{kPositionEnd, Number(f.position)},
             {kAverageEnd, FixedDecimals(average, 5, 1)},
             {kGamesEnd, Number(f.games)},
             {kPinsEnd, Number(f.pins)},
             {kHighGameEnd, Number(f.highGame)},
             {kHighSeriesEnd, Number(f.highSeries)},
             {kPointsEnd, handicap ? item.FormatHandicapPoints(f.won) : item.FormatScratchPoints(f.won)}}};
}

BowlerLine BowlerLineOf(const ShownLeague& shown, bool captain, CPlayer& player, bool handicapColumn) {
    BowlerLine line;
    line.player = &player;
    line.name = captain ? QStringLiteral("*") + player.m_FullName : player.m_FullName;
    line.pin = player.m_Pin ? Number(player.m_Pin) : QStringLiteral("__");
    const bool entering = UsesEnteringAverage(shown, player);
    if (handicapColumn) {
        line.handicap = Number(player.m_Handicap);
        // The mark goes once the bowler has as many handicap games as the limit: with a limit of 9
        // it shows after 8 games and not after 9. Handicap games are counted whatever the league's
        // own competition, as the column exists only in a handicap league.
        line.enteringMark = entering && player.m_GamesH < shown.m_GamesWithEnteringAverage;
    }
    // Games, pins, average and percentage follow the league's own competition; the highs further
    // down are scratch in either case.
    const Competition competition = OwnCompetition(shown);
    const bool handicap = IsHandicap(competition);
    // Kept in whole tenths, so 1785 splits into 178 and 5 and prints as "178.5" with no rounding.
    const int tenths = player.m_EnteringAverage;
    const double average = player.CalcAverage(competition, shown.m_GamesWithEnteringAverage);
    line.figures = {{kPlayerGamesEnd, Number(handicap ? player.m_GamesH : player.m_GamesS)},
                    {kPlayerPinsEnd, Number(handicap ? player.m_PinsH : player.m_PinsS)},
                    {kEnteringEnd, QString::asprintf("%3d.%d", tenths / kTenths, tenths % kTenths)},
                    {kPlayerAverageEnd, FixedDecimals(average, 5, 1)}};
    // Left out, not printed as zero, when the entering average no longer counts. An average of
    // 181.2 against 1785 tenths gives 181.2 - 178.5 = 2.7. The order of these pushes does not
    // affect the layout, as each figure carries its own column.
    if (entering) line.figures.push_back({kDiffEnd, FixedDecimals(average - tenths / 10.0, 5, 1)});
    // With stored highs only, the calculated ones are ignored. Otherwise the better of the two
    // counts: a stored 245 beside a calculated 258 prints 258.
    const bool stored = shown.StoredHighsOnly();
    const int highGame =
        stored ? player.m_HighGameScratch : std::max(player.m_HighGameScratch, player.m_CalcHighGameScratch);
    const int highSeries =
        stored ? player.m_HighSeriesScratch : std::max(player.m_HighSeriesScratch, player.m_CalcHighSeriesScratch);
    line.figures.push_back({kPlayerHighGameEnd, Number(highGame)});
    line.figures.push_back({kPlayerHighSeriesEnd, Number(highSeries)});
    line.figures.push_back(
        {kReportRightEdge, FixedDecimals(player.GetPercentGamesPlayed(competition, shown.m_CurrentRound), 4, 1)});
    return line;
}

// Needs the item's m_Shown to be set, which Draw has checked by then. A league running both
// competitions gets its handicap line first.
TeamDetails DetailsOf(const CRepItem_TeamDets& item, const CTeam& team) {
    const ShownLeague& shown = *item.m_Shown;
    TeamDetails details;
    if (shown.m_HandicapLeague) details.team.push_back(TeamLineOf(item, team, true));
    if (shown.m_ScratchLeague) details.team.push_back(TeamLineOf(item, team, false));
    // A league with a team handicap gets no column, though it is a handicap league. The flag
    // governs the caption, the figures and the "e" mark, so they come and go together.
    details.handicapColumn = shown.m_HandicapLeague && !shown.m_TeamHandicap;
    // The first % has no digit after it and so is no place marker: arg fills only %1, giving "%
    // Played".
    details.played = QStringLiteral("% %1").arg(QStringLiteral("Played"));
    if (shown.m_HandicapLeague && shown.m_ScratchLeague) details.played += QStringLiteral("(H)");
    for (WORD number : team.m_Members) {
        // A member number naming nobody has nothing to show.
        CPlayer* player = shown.FindPlayer(number);
        // Players with a robot number are passed over too, so the table can be shorter than
        // m_Members. The others keep the order of that list.
        if (!player || player->m_RobotNumber != 0) continue;
        details.bowlers.push_back(BowlerLineOf(shown, number == team.m_Captain, *player, details.handicapColumn));
    }
    return details;
}

void DrawFigures(ReportDc& dc, int y, const Figures& figures) {
    for (const auto& [x, text] : figures) CRepItem::DrawTextRightAligned(dc, x, y, text);
}

// Measuring leaves `font` selected, and the callers count on it: what they draw next comes out in
// that font. Dropping a call as a mere measurement would change the print.
int LineHeight(ReportDc& dc, const ReportFont& font) {
    dc.SelectFont(font);
    return dc.GetTextMetrics().height;
}

// The team's captions from `y` and its line of each competition; returns where the bowlers' captions
// stand.
int DrawTeamLines(ReportDc& dc, int y, const TeamDetails& details, int captionHeight, const ReportFont& normal) {
    // These captions come out in whichever font is selected on entry; the normal one is selected
    // only after them.
    DrawFigures(dc, y,
                {{kPositionEnd, QStringLiteral("Pos.")},
                 {kAverageEnd, QStringLiteral("Avg.")},
                 {kGamesEnd, QStringLiteral("Games")},
                 {kPinsEnd, QStringLiteral("Pins")},
                 {kHighGameEnd, QStringLiteral("Hi Game")},
                 {kHighSeriesEnd, QStringLiteral("Hi Series")},
                 {kPointsEnd, QStringLiteral("Points")}});
    // A line and a tenth: captions 240 high move y down by 240 + 24 = 264.
    y -= captionHeight + captionHeight / kTenths;
    const int height = LineHeight(dc, normal);
    for (const TeamLine& line : details.team) {
        CRepItem::DrawTextClipped(dc, kTeamLabelX, y, line.label);
        DrawFigures(dc, y, line.figures);
        y -= height;
    }
    // y already stands one line below the last figures, so two further lines are left free here.
    return y - 2 * height;
}

// The bowlers' captions at `y` and a line for each bowler; the names are places to right-click.
void DrawBowlerLines(ReportDc& dc, int y, const TeamDetails& details, const ReportFont& bold,
                     const ReportFont& normal) {
    int height = LineHeight(dc, bold);
    CRepItem::DrawTextClipped(dc, kNameX, y, QStringLiteral("Players"));
    CRepItem::DrawTextClipped(dc, kPinX, y, QStringLiteral("P.I.N."));
    if (details.handicapColumn) CRepItem::DrawTextRightAligned(dc, kHandicapEnd, y, QStringLiteral("Hcap"));
    DrawFigures(dc, y,
                {{kPlayerAverageEnd, QStringLiteral("Avg")},
                 {kEnteringEnd, QStringLiteral("Ent. Avg")},
                 {kDiffEnd, QStringLiteral("Diff")},
                 {kPlayerGamesEnd, QStringLiteral("Games")},
                 {kPlayerPinsEnd, QStringLiteral("Pins")},
                 {kPlayerHighGameEnd, QStringLiteral("Hi Gme.")},
                 {kPlayerHighSeriesEnd, QStringLiteral("Hi Series")},
                 {kReportRightEdge, details.played}});
    y -= height;
    // Must come before the room for names is measured, so that "000.0" is as wide as the averages
    // will print. If it is 400 wide, the names get 4896 - 400 - 144 - 2160 = 2192.
    height = LineHeight(dc, normal);
    // A name runs up to the widest average the column beside it prints.
    const int nameRoom = kPlayerAverageEnd - dc.GetTextExtent(QStringLiteral("000.0")).width() - kSlotGap - kNameX;
    for (const BowlerLine& line : details.bowlers) {
        DrawBowlerName(dc, kNameX, y, line.player, line.name, nameRoom);
        // The area is one line high and has a fixed width, however long the name. It is appended,
        // so areas already recorded for the player stay.
        line.player->m_Rects.append(QRect(QPoint(kNameX, y), QPoint(kNameX + kNameRectWidth, y - height)));
        CRepItem::DrawTextClipped(dc, kPinX, y, line.pin);
        if (details.handicapColumn) {
            CRepItem::DrawTextRightAligned(dc, kHandicapEnd, y, line.handicap);
            // Starts where the handicap ends, so the mark follows the number without pushing it
            // out of its column.
            if (line.enteringMark) CRepItem::DrawTextClipped(dc, kHandicapEnd, y, QStringLiteral("e"));
        }
        DrawFigures(dc, y, line.figures);
        y -= height;
    }
}

}  // namespace

// An item without a league counts as alone on its page. Only the page height is divided among the
// items; the first-item offset goes into every slot in full.
int CRepItem_TeamDets::GetHeight(ReportDc&) {
    const int perPage = ItemListItemsPerPage(m_Shown ? m_Shown->m_RecapSheetsPerPage : 1);
    return -kReportFirstItemTop - kReportPageHeight / perPage;
}

void CRepItem_TeamDets::Draw(ReportDc& dc, const PrintInfo&) {
    // The helpers rely on this check and do not repeat it.
    if (!m_Shown || !m_pTeam) return;
    const CTeam& team = *m_pTeam;
    const TeamDetails details = DetailsOf(*this, team);
    KeepFontAndColour keep(dc);
    const ReportFont bold = TeamPageFont(true);
    const ReportFont normal = TeamPageFont(false);
    dc.SetTextColour(kBlack);

    const int height = LineHeight(dc, bold);
    // A copy for the title line; the tables are placed from m_Y itself.
    int y = m_Y;
    CRepItem_Heading::DrawTitleLine(dc, *m_Shown, y, QStringLiteral("[#%1] ").arg(team.m_Number) + team.m_Name, m_X,
                                    kReportCentreLine, kReportRightEdge);
    // The inner call runs first, and the y it returns is where the bowlers' captions go. The team
    // captions stand a line and a half down: 360 for a bold height of 240.
    DrawBowlerLines(dc, DrawTeamLines(dc, m_Y - height - height / 2, details, height, normal), details, bold, normal);
}
