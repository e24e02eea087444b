/*
 * Turns one bonus rule into a stored record, a line of text, and points for a bowler or a whole
 * side. The solo path copies the rule and league settings into a small value that then tests
 * scores without touching either again. The fixture path compares the side's scratch totals with
 * its team averages and writes what it pays into the fixture, so the team averages must be worked
 * out beforehand. Both paths share one margin and one conversion of points, and prefer the rule's
 * own league to that of the player or fixture.
 */
#include "league/CBonusPts.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/League.h"

namespace {
// Files before this version hold whole points.
constexpr BYTE kVersionHalfPoints = 77;
constexpr QChar kOneHalf(0xBD);
}  // namespace

void CBonusPts::Serialize(Archive& ar) {
    ar.Io(m_Rules).Io(m_From).Io(m_To).Io(m_Points).Io(m_Dword1).Io(m_Dword2);
    // The product is an int, so the cap applies before narrowing: 200 whole points give 400 and
    // are held as 255 instead of wrapping to 144.
    if (ar.IsLoading() && ar.GetVersion() < kVersionHalfPoints)
        m_Points = static_cast<BYTE>(std::min(m_Points * 2, 0xFF));
}

void CBonusPts::GetDescription(QString& text) const {
    const QString points = m_Points == 1 ? QString(kOneHalf) : QString::number(m_Points / 2);
    const QString unit = m_Points < 3 ? QStringLiteral("Pt") : QStringLiteral("Pts");
    const QString teamSolo = (m_Rules & BonusRule::Team) ? QStringLiteral("Team") : QStringLiteral("Solo");
    const QString seriesGame = (m_Rules & BonusRule::Series) ? QStringLiteral("Series") : QStringLiteral("Game");
    const QString hcapScr = (m_Rules & BonusRule::Handicap) ? QStringLiteral("Hcap") : QStringLiteral("Scr");

    // The first matching bit decides the wording, so a rule with several kind bits is described by
    // the earliest one tested here.
    if (m_Rules & BonusRule::EqualsAverage)
        text = QStringLiteral("%1 = %2 %3.   (%4 %5 %6)")
                   .arg(QStringLiteral("Equals Av"), points, unit, teamSolo, seriesGame, hcapScr);
    else if (m_Rules & BonusRule::OverAverageBy)
        text =
            QStringLiteral("%1 %2 = %3 %4.   (%5 %6 %7)")
                .arg(QStringLiteral("Over Av by"), QString::number(m_To), points, unit, teamSolo, seriesGame, hcapScr);
    else if (m_Rules & BonusRule::WinningAllPoints)
        text = QStringLiteral("%1 %2 = %3 %4.").arg(teamSolo, QStringLiteral("winning all points"), points, unit);
    else
        text = QStringLiteral("%1 %2 to %3 = %4 %5.   (%6 %7 %8)")
                   .arg(QStringLiteral("Range"), QString::number(m_From), QString::number(m_To), points, unit, teamSolo,
                        seriesGame, hcapScr);
}

// Callers test strictly above average plus margin. With m_To 10 the score must reach average + 11,
// or average + 10 when equalling gains; with m_To 0 the result is -1, so it must stay signed.
int CBonusPts::Margin(const League& league, bool equalGainsApplies) const {
    return m_To - (equalGainsApplies && league.m_EqualAverageGainsOverPoints ? 1 : 0);
}

int CBonusPts::AwardedPoints(const League& league, Competition competition) const {
    return league.m_PetersenPoints.WinPoints(m_Points, competition, league.IsHandicapAndScratch());
}

// Only an over-average rule has its margin lowered: an equality rule compares for an exact match,
// and one pin less would move the score it looks for.
CBonusPts::SoloTest CBonusPts::PrepareSoloTest(const League& league, Competition competition) const {
    return {m_Rules, AwardedPoints(league, competition), Margin(league, (m_Rules & BonusRule::OverAverageBy) != 0),
            league.m_GamesPerMatch};
}

int CBonusPts::CalcSoloBonus(CPlayer* player, WORD score, WORD average, Competition competition) const {
    if (!player || player->m_RobotNumber != 0) return 0;
    const League* league = m_League ? m_League : player->m_League;
    if (!league) return 0;
    return PrepareSoloTest(*league, competition).Bonus(score, average);
}

int CBonusPts::CalcFixtureBonus(BOOL sideB, CFixture* fixture, Competition competition) const {
    if (!fixture) return 0;
    const int side = sideB ? CFixture::kSideB : CFixture::kSideA;
    std::array<int, CFixture::kMaxGames> gameTotals{};
    // Scratch totals are taken even when the rule has its Handicap bit set.
    for (int g = 0; g < CFixture::kMaxGames; ++g) gameTotals[g] = fixture->GameTotal(side, g, FALSE);
    return CalcFixtureBonus(sideB, fixture, gameTotals, competition);
}

int CBonusPts::CalcFixtureBonus(BOOL sideB, CFixture* fixture, const std::array<int, CFixture::kMaxGames>& gameTotals,
                                Competition competition) const {
    if (!fixture) return 0;
    const League* league = m_League ? m_League : fixture->m_League;
    if (!league) return 0;
    const int side = sideB ? CFixture::kSideB : CFixture::kSideA;
    const std::array<int, 5>& teamAverage = sideB ? fixture->m_TeamAverageB : fixture->m_TeamAverageA;
    std::array<WORD, 10>& bonus = sideB ? fixture->m_BonusB : fixture->m_BonusA;
    // Cells 0 to 3 hold the games and 4 the series; the running totals repeat that layout in cells
    // 5 to 9.
    constexpr int kSeriesCell = 4;
    constexpr int kRunningTotals = 5;
    // An EqualsAverage rule reaching here is paid by the same over test: the team form has no equality rule.
    const int margin = Margin(*league, true);
    const int leagueGames = std::clamp<int>(league->m_GamesPerMatch, 0, CFixture::kMaxGames);
    const int points = AwardedPoints(*league, competition);
    // A cell holds one rule's points: even 255 half points in hundredths fit in a word.
    const WORD cell = static_cast<WORD>(points);

    // A side that defaulted every game falls through to the game loop, which skips its defaulted
    // games.
    if ((m_Rules & BonusRule::Series) && !fixture->HasDefaultedAllGames(side)) {
        int seriesAverage = 0;
        for (int g = 0; g < leagueGames; ++g) seriesAverage += teamAverage[g];
        WORD seriesTotal = 0;
        const int fixtureGames = std::clamp<int>(fixture->m_GamesPerMatch, 0, CFixture::kMaxGames);
        for (int g = 0; g < fixtureGames; ++g) seriesTotal = static_cast<WORD>(seriesTotal + gameTotals[g]);
        // A miss leaves the cell as it was, so earlier points stay in it.
        if (seriesTotal <= seriesAverage + margin) return 0;
        bonus[kSeriesCell] = cell;
        bonus[kRunningTotals + kSeriesCell] = static_cast<WORD>(bonus[kRunningTotals + kSeriesCell] + cell);
        return points;
    }

    int result = 0;
    const BYTE defaulted = fixture->Defaulted(side);
    for (int g = 0; g < leagueGames; ++g) {
        if (defaulted & DefaultedGames::ForGame(g)) continue;
        if (gameTotals[g] <= teamAverage[g] + margin) continue;
        bonus[g] = cell;
        // The cell keeps the last paying rule while this adds up: rules paying 2 then 4 leave 4 in
        // the cell and add 6 here. Repeating a calculation adds its points again.
        bonus[kRunningTotals + g] = static_cast<WORD>(bonus[kRunningTotals + g] + cell);
        result += points;
    }
    return result;
}
