#include "reports/stats/CRepItem_AvgBusters.h"

namespace {

constexpr BYTE kNumberToListMask = 0x7F;
constexpr BYTE kCurrentRoundOnlyBit = 0x80;

}  // namespace

void CRepItem_AvgBusters::Serialize(Archive& ar) {
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
    if (ar.IsStoring()) {
        m_NumberToList &= kNumberToListMask;
        ar << static_cast<BYTE>(m_NumberToList | (m_CurrentRoundOnly ? kCurrentRoundOnlyBit : 0));
    } else {
        BYTE packed = 0;
        ar >> packed;
        m_NumberToList = packed & kNumberToListMask;
        m_CurrentRoundOnly = (packed & kCurrentRoundOnlyBit) ? TRUE : FALSE;
    }
}

void CRepItem_AvgBusters::CopyFrom(const CRepItem_AvgBusters& other) {
    CopyKindAndPage(other);
    m_NumberToList = other.m_NumberToList;
    m_CurrentRoundOnly = other.m_CurrentRoundOnly;
    m_ShownCount = other.m_ShownCount;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
}
