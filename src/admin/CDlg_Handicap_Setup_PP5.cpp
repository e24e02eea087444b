/*
 * Edits the league's rolling average settings: a master tick, a number of games and two further
 * ticks. The settings are copied from the league to the members as the page opens, exchanged with
 * the controls by DoDataExchange, and written back one by one by the lambdas of the constructor.
 * RefreshEnabling greys what depends on the master tick.
 */
#include "admin/CDlg_Handicap_Setup_PP5.h"

#include "league/League.h"
#include "league/LeagueSettings.h"

namespace {

const DialogTemplate& PageTemplate() {
    using P = CDlg_Handicap_Setup_PP5;
    static const DialogTemplate t =
        DialogTemplate(187, QStringLiteral("Rolling Average"), 360, 121)
            .CheckBox(P::kIdEnable, QStringLiteral("Enable"), 14, 10, 100, 10)
            .Edit(P::kIdGames, 14, 27, 30, 12)
            .Label(P::kIdGamesLabel, QStringLiteral("Number of games."), 50, 29, 150, 8)
            .CheckBox(P::kIdFullAverageForHi, QStringLiteral("Use full average for Hi average."), 14, 46, 250, 10)
            .CheckBox(P::kIdPlayingAvgForImproved, QStringLiteral("Use playing average for 'Most Improved'"), 14, 62,
                      250, 10);
    return t;
}

}  // namespace

CDlg_Handicap_Setup_PP5::CDlg_Handicap_Setup_PP5() : LiveEditing(PageTemplate()) {
    LiveCheck(kIdEnable, [this] { m_League->m_RollingAverage = m_Enable; });
    LiveEdit(kIdGames, [this] { m_League->m_RollingAverageGames = static_cast<BYTE>(m_Games); });
    LiveCheck(kIdFullAverageForHi, [this] { m_League->m_FullAverageForHiAverage = m_FullAverageForHi; });
    LiveCheck(kIdPlayingAvgForImproved, [this] { m_League->m_PlayingAvgForMostImproved = m_PlayingAvgForImproved; });
}

void CDlg_Handicap_Setup_PP5::OnInitDialog() {
    m_Enable = m_League->m_RollingAverage;
    m_Games = m_League->m_RollingAverageGames;
    m_FullAverageForHi = m_League->m_FullAverageForHiAverage;
    m_PlayingAvgForImproved = m_League->m_PlayingAvgForMostImproved;
    LiveEditing::OnInitDialog();
    // Needs the controls already filled, since the state of Enable is read from the control.
    RefreshEnabling();
}

void CDlg_Handicap_Setup_PP5::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdEnable, m_Enable);
    // The upper limit keeps the count within the BYTE that the lambda for kIdGames casts it to.
    ExchangeSigned(dx, kIdGames, m_Games, 0, kByteMax);
    dx.Check(kIdFullAverageForHi, m_FullAverageForHi);
    dx.Check(kIdPlayingAvgForImproved, m_PlayingAvgForImproved);
}

// Greying changes no value: with Enable off, the games and the two ticks keep what they hold and
// are there again when it is ticked.
void CDlg_Handicap_Setup_PP5::RefreshEnabling() {
    const bool on = GetCheck(kIdEnable) != 0;
    for (int id : {kIdGames, kIdGamesLabel, kIdFullAverageForHi, kIdPlayingAvgForImproved}) EnableItem(id, on);
}
