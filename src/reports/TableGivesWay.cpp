#include "reports/TableGivesWay.h"

#include <QString>
#include <optional>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "reports/TeamNames.h"
#include "shown/ShownLeague.h"

PreparingFor::PreparingFor(ShownLeague& shown, ReportDc& dc)
    : m_Shown(shown), m_Outer(shown.m_PreparingFor), m_Rivals(shown) {
    shown.m_PreparingFor = &dc;
}

PreparingFor::~PreparingFor() {
    m_Shown.m_PreparingFor = m_Outer;
}

bool BowlerNameHolds(ReportDc& dc, const League& league, const CPlayer& player, const QString& text, int slot) {
    return HoldsToldApartName(dc, league, player, text, slot);
}

bool TeamNameHolds(ReportDc& dc, const CTeam& team, const QString& text, int slot) {
    std::optional<TeamNameForm> form;
    FitTeamName(dc, &team, text, slot, &form);
    return !form || form->toldApart;
}
