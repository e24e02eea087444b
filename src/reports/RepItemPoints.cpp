/*
 * Turns stored point values into text, either as halves or as hundredths of a point. Which unit a
 * value is in depends on the league's settings and on whether the scratch or the handicap
 * competition is meant. The item methods settle that from the league they show, and without one
 * they read values as halves.
 */
#include <QChar>
#include <cstdlib>

#include "reports/CRepItem.h"
#include "reports/ReportPoints.h"
#include "shown/ShownLeague.h"

namespace {

constexpr char16_t kOneHalfSign = 0xBD;
constexpr int kHalvesPerPoint = 2;
constexpr int kHundredthsPerPoint = 100;

QString FormatPointsOf(const ShownLeague* shown, bool handicap, int value) {
    return shown && PointsHeldInHundredths(*shown, handicap) ? FormatHundredthPoints(value) : FormatHalfPoints(value);
}

}  // namespace

QString FormatHalfPoints(int value) {
    const bool half = value % kHalvesPerPoint != 0;
    const int whole = value / kHalvesPerPoint;
    // A lone half shows no leading zero: "½" and "-½".
    if (whole == 0 && half) return (value < 0 ? QStringLiteral("-") : QString()) + QChar(kOneHalfSign);
    // A whole number ends in a blank where the half sign would stand: 7 gives "3½" and 6 gives "3
    // ". Division rounds towards zero, so -7 gives "-3½".
    return QString::number(whole) + QChar(half ? kOneHalfSign : u' ');
}

QString FormatHundredthPoints(int value) {
    const int whole = value / kHundredthsPerPoint;
    // The remainder of a negative value is negative too, hence the absolute value: -150 gives
    // "-1.50" and -5 gives "-0.05".
    const int cents = std::abs(value % kHundredthsPerPoint);
    // Between -0.99 and -0.01 the whole part is 0, which has no sign of its own.
    const QString sign = value < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return sign + QStringLiteral("%1.%2").arg(whole).arg(cents, 2, 10, QLatin1Char('0'));
}

bool PointsHeldInHundredths(const League& league, bool handicap) {
    const bool scratchOn = league.m_ScratchLeague && league.m_PetersenPoints.m_ScratchOn;
    const bool handicapOn = league.m_HandicapLeague && league.m_PetersenPoints.m_HandicapOn;
    const bool bothRun = league.m_ScratchLeague && league.m_HandicapLeague;
    // When both competitions run, hundredths in either one put both in hundredths; otherwise only
    // the competition asked about counts.
    return (handicap ? handicapOn : scratchOn) || (bothRun && (scratchOn || handicapOn));
}

QString CRepItem::FormatPoints(int value) const {
    return FormatPointsOf(m_Shown, m_Shown && m_Shown->m_HandicapCompetition, value);
}

QString CRepItem::FormatPointsOrBlank(int value) const {
    const bool hundredths = m_Shown && PointsHeldInHundredths(*m_Shown, m_Shown->m_HandicapCompetition);
    // Only a zero held in halves is blanked; in hundredths it is shown as "0.00".
    if (value == 0 && !hundredths) return QStringLiteral(" ");
    return FormatPoints(value);
}

QString CRepItem::FormatScratchPoints(int value) const {
    return FormatPointsOf(m_Shown, false, value);
}

QString CRepItem::FormatHandicapPoints(int value) const {
    return FormatPointsOf(m_Shown, true, value);
}
