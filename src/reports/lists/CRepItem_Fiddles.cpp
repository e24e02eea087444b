#include "reports/lists/CRepItem_Fiddles.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kLinePercent = 115;
// m_PointsAdjust: handicap side A and B, then scratch side A and B.
constexpr int kHandicapAdjust = 0;
constexpr int kScratchAdjust = 2;

}  // namespace

int CRepItem_Fiddles::GetHeight(ReportDc& dc) {
    if (!m_FontTaken) {
        CopyDefaultFont(m_Font, FontSlot::GeneralDetail);
        m_FontTaken = true;
    }
    EnsureFontMeasured(dc, m_Font);
    return ReportLineStep(kLinePercent, m_Font);
}

QString CRepItem_Fiddles::LineText() const {
    if (!m_Shown || !m_pFixture) return QString();
    // The schedule's date editing can delete a round while this report is shown: a match no longer in
    // the league is not looked at.
    const auto& fixtures = m_Shown->m_Fixtures;
    if (std::find(fixtures.begin(), fixtures.end(), m_pFixture) == fixtures.end()) return QString();
    const CFixture& f = *m_pFixture;
    const CTeam* teamA = m_Shown->FindTeam(f.m_TeamA);
    const CTeam* teamB = m_Shown->FindTeam(f.m_TeamB);
    QString text = QStringLiteral("%1 %2  ").arg(QStringLiteral("Round")).arg(f.m_Round);
    text += (teamA ? teamA->m_Name : QString()) + QStringLiteral(" v ") + (teamB ? teamB->m_Name : QString());
    // Each competition's adjustments in its own points unit.
    const auto part = [&](const QString& label, int first, bool handicap) {
        const int a = f.m_PointsAdjust[first];
        const int b = f.m_PointsAdjust[first + 1];
        if (a == 0 && b == 0) return;
        const QString pointsA = handicap ? FormatHandicapPoints(a) : FormatScratchPoints(a);
        const QString pointsB = handicap ? FormatHandicapPoints(b) : FormatScratchPoints(b);
        text += QStringLiteral("        %1  %2 : %3").arg(label, pointsA, pointsB);
    };
    part(QStringLiteral("Hcp"), kHandicapAdjust, true);
    part(QStringLiteral("Scr"), kScratchAdjust, false);
    return text;
}

void CRepItem_Fiddles::Draw(ReportDc& dc, const PrintInfo&) {
    const QString text = LineText();
    if (text.isEmpty()) return;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
    DrawTextClipped(dc, m_X, m_Y, text);
}
