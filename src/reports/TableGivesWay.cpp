#include "reports/TableGivesWay.h"

#include <QString>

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
    const QString fitted = CRepItem::FitText(dc, text, slot).text;
    if (fitted == text) return true;
    const QString kept = fitted.endsWith(u'\u2026') ? fitted.chopped(1).trimmed() : fitted;
    return kept.size() >= TeamToldApart(team).size();
}
