#include "reports/stats/CRepItem_Standings.h"

void CRepItem_Standings::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_StandingsKind).Io(m_Basis);
}

void CRepItem_Standings::CopyFrom(const CRepItem_Standings& other) {
    CopyKindAndPage(other);
    m_StandingsKind = other.m_StandingsKind;
    m_Basis = other.m_Basis;
}
