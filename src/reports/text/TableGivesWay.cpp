#include "reports/text/TableGivesWay.h"

#include <QString>
#include <algorithm>
#include <optional>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"

bool BowlerNameHolds(ReportDc& dc, const League& league, const CPlayer& player, const QString& text, int slot) {
    return HoldsToldApartName(dc, league, player, text, slot);
}

bool BowlerAfterFigureHolds(ReportDc& dc, const League& league, const CPlayer* player, const QString& figure,
                            const QString& text, int slot) {
    if (!player || player->m_Forename.isEmpty() || player->m_Surname.isEmpty()) return true;
    if (NarrowestWidth(dc, figure + text) <= slot) return true;
    const int room = std::max(1, slot - dc.GetTextExtent(figure).width());
    return BowlerNameHolds(dc, league, *player, text, room);
}

bool TeamNameHolds(ReportDc& dc, const CTeam& team, const QString& text, int slot) {
    std::optional<TeamNameForm> form;
    FitTeamName(dc, &team, text, slot, &form);
    return !form || form->toldApart;
}

int TeamToldApartFormRoom(ReportDc& dc, const CTeam* team, const QString& text) {
    return team ? TeamToldApartRoom(dc, *team, text) : NarrowestWidth(dc, text);
}

bool TeamToldApartFormHolds(ReportDc& dc, const CTeam* team, const QString& text, int slot) {
    // A name that fits as it stands holds whatever it needs: its narrower forms are measured only where not
    // (a name the rule isolates is measured as it prints).
    if (TextWidth(dc, text) <= slot && !NeedsIsolating(text)) return true;
    if (TeamToldApartFormRoom(dc, team, text) > slot) return false;
    // The room is the told-apart form's; what the rule prints in it must tell the team too, or a table would
    // take a slot where two teams print alike.
    return !team || TeamNameHolds(dc, *team, text, slot);
}

bool NameHoldsWhole(ReportDc& dc, const QString& text, int slot) {
    return TextWidth(dc, text) <= slot || NarrowestWidth(dc, text) <= slot;
}
