#include "league/CAwards.h"

#include <algorithm>

void CAwards::Serialize(Archive& ar) {
    ar.Io(m_Id);
    ar.Io(m_Description);
    // An older definition keeps what construction gave it: a game range of 275 to 300, no limit.
    if (ar.GetVersion() < kVersionRules) return;
    ar.Io(m_Series);
    ar.Io(m_High);
    ar.Io(m_Low);
    ar.Io(m_RuleType);
    ar.Io(m_Extra1);
    ar.Io(m_Extra2);
    // The awards pages pick a rule's check box by the rule; a rule beyond the last has none.
    if (ar.IsLoading()) m_RuleType = std::min(m_RuleType, AwardRule::Last);
}

void CAwards::Copy(const CAwards& other) {
    m_Id = other.m_Id;
    m_Description = other.m_Description;
    m_RuleType = other.m_RuleType;
    m_Series = other.m_Series;
    m_High = other.m_High;
    m_Low = other.m_Low;
    m_Extra1 = other.m_Extra1;
    m_Extra2 = other.m_Extra2;
}

void CAwards::MakeDescription() {
    const char* kind = m_Series ? "Series" : "Game";
    const char* avg = "Avg";
    switch (m_RuleType) {
        case AwardRule::OverOffAverageBelow:
            m_Description = QString::asprintf("%d %s %s < %d ", m_Low, kind, avg, m_Extra2);
            return;
        case AwardRule::PercentOverAverage:
            m_Description = QString::asprintf("%s %d%% > %s", kind, m_Low, avg);
            return;
        default:
            break;
    }
    if (m_Low < m_High)
        m_Description = QString::asprintf("%s %3d-%d", kind, m_Low, m_High);
    else  // the question marks are escaped so that no compiler reads "??-" as a trigraph
        m_Description = QString::asprintf("%s ?\?\?-?\?\?", kind);
    if (m_RuleType == AwardRule::OverAverage) m_Description += QString::asprintf(" > %s.", avg);
}
