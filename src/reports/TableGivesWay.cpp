/*
 * Tests whether a bowler's or team's name, fitted into a slot, still tells its owner from the
 * others, leaving the fitting itself to the shared text helpers.
 */
#include "reports/TableGivesWay.h"

#include <QString>
#include <algorithm>
#include <optional>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "reports/TeamNames.h"
#include "reports/TextFitting.h"

bool BowlerNameHolds(ReportDc& dc, const League& league, const CPlayer& player, const QString& text, int slot) {
    return HoldsToldApartName(dc, league, player, text, slot);
}

bool BowlerAfterFigureHolds(ReportDc& dc, const League& league, const CPlayer* player, const QString& figure,
                            const QString& text, int slot) {
    // With no player, or with either name part empty, there is nothing to shorten, so the text
    // counts as holding.
    if (!player || player->m_Forename.isEmpty() || player->m_Surname.isEmpty()) return true;
    if (NarrowestWidth(dc, figure + text) <= slot) return true;
    // A figure wider than the slot still leaves a room of 1, never zero or less.
    const int room = std::max(1, slot - dc.GetTextExtent(figure).width());
    return BowlerNameHolds(dc, league, *player, text, room);
}

bool TeamNameHolds(ReportDc& dc, const CTeam& team, const QString& text, int slot) {
    std::optional<TeamNameForm> form;
    FitTeamName(dc, &team, text, slot, &form);
    // A form left unset by the fitting counts as holding.
    return !form || form->toldApart;
}
