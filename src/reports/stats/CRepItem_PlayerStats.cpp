#include "reports/stats/CRepItem_PlayerStats.h"

namespace {

constexpr BYTE kByTeamBit = 0x80;
constexpr BYTE kTwoColumnsBit = 0x40;
constexpr BYTE kFilterMask = 0x0F;

}  // namespace

void CRepItem_PlayerStats::Serialize(Archive& ar) {
    SerializeKind(ar);
    if (ar.IsStoring()) {
        // Team by team lists every bowler, so the filter is not written; the item keeps its own.
        const BYTE filter = m_ByTeam ? 0 : (m_SexFilter & kFilterMask);
        ar << static_cast<BYTE>((m_ByTeam ? kByTeamBit : 0) | (m_TwoColumns ? kTwoColumnsBit : 0) | filter);
    } else {
        BYTE flags = 0;
        ar >> flags;
        m_ByTeam = (flags & kByTeamBit) ? TRUE : FALSE;
        m_TwoColumns = (flags & kTwoColumnsBit) ? TRUE : FALSE;
        m_SexFilter = flags & kFilterMask;
    }
    ar.Io(m_Basis);
}

void CRepItem_PlayerStats::CopyFrom(const CRepItem_PlayerStats& other) {
    CopyKindAndPage(other);
    m_Basis = other.m_Basis;
    m_SexFilter = other.m_SexFilter;
    m_ByTeam = other.m_ByTeam;
    m_TwoColumns = other.m_TwoColumns;
    m_RowIds = other.m_RowIds;
    m_RowCount = other.m_RowCount;
}
