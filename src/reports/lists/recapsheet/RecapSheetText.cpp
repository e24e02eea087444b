// The recap sheet's texts: what it prints of its match and the helpers its parts place a text with. They
// call nothing of the sheet's layout or its parts.
#include "reports/lists/recapsheet/RecapSheetText.h"

#include <algorithm>
#include <memory>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/PlayerAverage.h"
#include "platform/ReportDc.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/MatchLanes.h"
#include "shown/ShownLeague.h"

namespace RecapSheet {

// The room of a text drawn from x on a line of a sheet: up to `bound` (the edge of its cell, less its
// padding) or, sooner, the start of one of the right-aligned texts drawn after it, less `gap`.
int RoomBefore(ReportDc& dc, int x, int bound, int gap, std::initializer_list<std::pair<int, QString>> rightAligned) {
    for (const auto& [right, text] : rightAligned)
        if (!text.isEmpty()) bound = std::min(bound, right - dc.GetTextExtent(text).width() - gap);
    return bound - x;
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

}  // namespace RecapSheet

using namespace RecapSheet;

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
