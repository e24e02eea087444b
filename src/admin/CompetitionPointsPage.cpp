/*
 * Edits the points a competition gives for each game and the series, in one row for individual
 * duels and one for the team. The page works in whole points and the league stores half points, so
 * values are halved on loading and doubled on writing. Handlers write to the league as controls
 * change, and RefreshEnabling recomputes the totals and greys the games that are not played.
 * Setting finds the league byte behind a cell, for reading and writing alike.
 */
#include "admin/CompetitionPointsPage.h"

#include <algorithm>

#include "evaluation/MatchPoints.h"
#include "league/LeagueSettings.h"

namespace {

constexpr int kMaxGames = 4;

}  // namespace

CompetitionPointsPage::CompetitionPointsPage(const CompetitionSetup& competition, int templateId)
    : LiveEditing(MakeTemplate(templateId)), m_Competition(competition) {
    LiveCheck(kIdIndividual, [this] { m_League->*m_Competition.individualOn = m_IndividualOn; });
    LiveCheck(kIdTeam, [this] { m_League->*m_Competition.teamOn = m_TeamOn; });
    for (int c = 0; c < kColumns; ++c) {
        // Typed whole points are stored doubled: 3 becomes 6 half points. The column is captured
        // by value, since the loop variable is gone when the handler runs.
        LiveEdit(kIdIndividualPoints[c], [this, c] { Setting(false, c) = static_cast<BYTE>(m_Individual[c] * 2); });
        LiveEdit(kIdTeamPoints[c], [this, c] { Setting(true, c) = static_cast<BYTE>(m_Team[c] * 2); });
    }
    LiveCheck(kIdCycleOpponents, [this] { m_League->m_CycleOpponents = m_CycleOpponents; });
    LiveCheck(kIdMostWins, [this] { m_League->*m_Competition.mostWinsCountsPoints = m_MostWins; });
    LiveCheck(kIdBlindsCannotWin, [this] { m_League->*m_Competition.blindScoresCannotWin = m_BlindsCannotWin; });
}

DialogTemplate CompetitionPointsPage::MakeTemplate(int templateId) {
    static const std::array<const char*, kColumns> headings{"G1", "G2", "G3", "G4", "Series"};
    DialogTemplate t(templateId, QStringLiteral("Points"), 360, 121);
    for (int c = 0; c < kColumns; ++c) {
        t.Label(kIdHeadings[c], QString::fromLatin1(headings[c]), 72 + 34 * c, 8, 28, 8, Style::kCenter);
    }
    t.CheckBox(kIdIndividual, QStringLiteral("Individual"), 7, 20, 60, 10);
    for (int c = 0; c < kColumns; ++c) t.Edit(kIdIndividualPoints[c], 72 + 34 * c, 19, 28, 12);
    t.Label(kIdIndividualTotal, QString(), 250, 21, 40, 8);
    t.CheckBox(kIdTeam, QStringLiteral("Team"), 7, 38, 60, 10);
    for (int c = 0; c < kColumns; ++c) t.Edit(kIdTeamPoints[c], 72 + 34 * c, 37, 28, 12);
    t.Label(kIdTeamTotal, QString(), 250, 39, 40, 8);
    t.Label(IDC_STATIC, QStringLiteral("Bonus"), 200, 57, 46, 8, Style::kRight);
    t.Label(kIdBonus, QString(), 250, 57, 40, 8);
    t.Label(IDC_STATIC, QStringLiteral("Max Points"), 200, 69, 46, 8, Style::kRight);
    t.Label(kIdMaxPoints, QString(), 250, 69, 40, 8);
    t.CheckBox(kIdCycleOpponents, QStringLiteral("Cycle Opponents each game."), 7, 72, 180, 10);
    t.CheckBox(kIdMostWins, QStringLiteral("'Most Wins' counts points won."), 7, 86, 180, 10);
    t.CheckBox(kIdBlindsCannotWin, QStringLiteral("Individual blind scores cannot win points."), 7, 100, 180, 10);
    return t;
}

// A row's games lie side by side in m_GamePoints from the index the setup gives: column 2 is that
// index + 2, while column 4, the series, is a setting of its own. The method is const yet returns
// a writable byte, because the byte belongs to the league.
BYTE& CompetitionPointsPage::Setting(bool team, int column) const {
    if (column == kSeries) return m_League->*(team ? m_Competition.teamSeries : m_Competition.individualSeries);
    return m_League->m_GamePoints[(team ? m_Competition.teamGamePoints : m_Competition.individualGamePoints) + column];
}

void CompetitionPointsPage::OnInitDialog() {
    m_IndividualOn = m_League->*m_Competition.individualOn;
    m_TeamOn = m_League->*m_Competition.teamOn;
    // A stored odd half point shows rounded down.
    for (int c = 0; c < kColumns; ++c) {
        m_Individual[c] = Setting(false, c) / 2;
        m_Team[c] = Setting(true, c) / 2;
    }
    m_CycleOpponents = m_League->m_CycleOpponents;
    m_MostWins = m_League->*m_Competition.mostWinsCountsPoints;
    m_BlindsCannotWin = m_League->*m_Competition.blindScoresCannotWin;
    LiveEditing::OnInitDialog();
    RefreshEnabling();
}

void CompetitionPointsPage::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdIndividual, m_IndividualOn);
    for (int c = 0; c < kColumns; ++c) ExchangeSigned(dx, kIdIndividualPoints[c], m_Individual[c], 0, kPointsMax);
    dx.Check(kIdTeam, m_TeamOn);
    for (int c = 0; c < kColumns; ++c) ExchangeSigned(dx, kIdTeamPoints[c], m_Team[c], 0, kPointsMax);
    dx.Check(kIdCycleOpponents, m_CycleOpponents);
    dx.Check(kIdMostWins, m_MostWins);
    dx.Check(kIdBlindsCannotWin, m_BlindsCannotWin);
}

void CompetitionPointsPage::RefreshEnabling() {
    // There are four game columns, and the limit also keeps the sum below off the series entry at
    // index 4.
    const int games = std::clamp<int>(m_League->m_GamesPerMatch, 1, kMaxGames);
    // With 3 games, points of 2, 2, 2 and 9 and a series of 3 give 3 + 6 = 9; the fourth game is
    // left out.
    const auto rowTotal = [games](const std::array<int, kColumns>& points) {
        int total = points[kSeries];
        for (int g = 0; g < games; ++g) total += points[g];
        return total;
    };
    // Individual points are per duel, hence the team size: 5 players at 9 points make 45. A row
    // switched off counts 0.
    const int individual = m_IndividualOn ? m_League->m_PlayersPerTeam * rowTotal(m_Individual) : 0;
    const int team = m_TeamOn ? rowTotal(m_Team) : 0;
    SetItemInt(kIdIndividualTotal, individual);
    SetItemInt(kIdTeamTotal, team);
    // Unlike the row totals, these are worked out from the league in half points, so a change has
    // to be stored before the refresh.
    SetItemInt(kIdBonus, GetMaxBonusPoints(*m_League, m_Competition.competition) / 2);
    SetItemInt(kIdMaxPoints, MaxMatchPoints(*m_League, m_Competition.competition) / 2);

    for (int c = 0; c < kColumns; ++c) {
        const bool played = c == kSeries || c < games;
        EnableItem(kIdIndividualPoints[c], m_IndividualOn && played);
        EnableItem(kIdTeamPoints[c], m_TeamOn && played);
        // The headings serve both rows, so they ignore the row switches.
        EnableItem(kIdHeadings[c], played);
    }
}
