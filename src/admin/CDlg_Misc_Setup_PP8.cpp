/*
 * Edits the settings of the Average Buster competition, held by the league as one byte of units
 * and an array of points. OnInitDialog copies them into the members before the base class's own
 * set-up, DoDataExchange moves them to and from the controls within their limits, and the
 * constructor's handlers write a changed member back to its place in the league.
 */
#include "admin/CDlg_Misc_Setup_PP8.h"

#include "league/League.h"
#include "league/LeagueSettings.h"

namespace {

using P = CDlg_Misc_Setup_PP8;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t =
        DialogTemplate(260, QStringLiteral("Average Buster"), 360, 132)
            .GroupBox(1849, QStringLiteral("Explaination"), 7, 4, 346, 30)
            .Label(1850,
                   QStringLiteral("This is a seperate competition of points scored/deducted for bowling the unit pins "
                                  "over/under average."),
                   14, 15, 330, 16)
            .Edit(P::kIdUnits, 14, 40, 30, 12)
            .Label(1858, QStringLiteral("Average Buster Units"), 50, 42, 150, 8)
            .CheckBox(P::kIdScoredPerGame, QStringLiteral("Average Buster Scored per Game"), 14, 58, 200, 10)
            .Edit(P::kIdPointsEqual, 14, 74, 30, 12)
            .Label(1856, QStringLiteral("Average Buster Points if Equal"), 50, 76, 150, 8)
            .Edit(P::kIdPointsOver, 14, 92, 30, 12)
            .Label(1855, QStringLiteral("Average Buster Points Over"), 50, 94, 150, 8)
            .Edit(P::kIdPointsUnder, 14, 110, 30, 12)
            .Label(1857, QStringLiteral("Average Buster Points Under"), 50, 112, 150, 8);
    return t;
}

}  // namespace

CDlg_Misc_Setup_PP8::CDlg_Misc_Setup_PP8() : LiveEditing(PageTemplate()) {
    LiveEdit(kIdUnits, [this] { m_League->m_AvgBusterUnits = static_cast<BYTE>(m_Units); });
    // Slot 0 of the points array holds the per-game switch, and slots 1, 2 and 3 hold the points
    // for equal, over and under. OnInitDialog must read the same slots. The control ids run in
    // another order, over, equal, under, so a slot cannot be worked out from an id.
    LiveCheck(kIdScoredPerGame, [this] { m_League->m_AvgBusterPoints[0] = m_ScoredPerGame ? 1 : 0; });
    LiveEdit(kIdPointsEqual, [this] { m_League->m_AvgBusterPoints[1] = static_cast<BYTE>(m_PointsEqual); });
    LiveEdit(kIdPointsOver, [this] { m_League->m_AvgBusterPoints[2] = static_cast<BYTE>(m_PointsOver); });
    LiveEdit(kIdPointsUnder, [this] { m_League->m_AvgBusterPoints[3] = static_cast<BYTE>(m_PointsUnder); });
}

void CDlg_Misc_Setup_PP8::OnInitDialog() {
    m_Units = m_League->m_AvgBusterUnits;
    // Any value but zero counts as ticked, while the handler stores only 1 or 0.
    m_ScoredPerGame = m_League->m_AvgBusterPoints[0] ? TRUE : FALSE;
    m_PointsEqual = m_League->m_AvgBusterPoints[1];
    m_PointsOver = m_League->m_AvgBusterPoints[2];
    m_PointsUnder = m_League->m_AvgBusterPoints[3];
    LiveEditing::OnInitDialog();
}

void CDlg_Misc_Setup_PP8::DoDataExchange(DataExchange& dx) {
    // The limits applied here are what the handlers' casts to BYTE depend on.
    ExchangeByte(dx, kIdUnits, m_Units, kMaxUnits);
    dx.Check(kIdScoredPerGame, m_ScoredPerGame);
    ExchangeByte(dx, kIdPointsEqual, m_PointsEqual);
    ExchangeByte(dx, kIdPointsOver, m_PointsOver, kMaxUnits);
    ExchangeByte(dx, kIdPointsUnder, m_PointsUnder);
}
