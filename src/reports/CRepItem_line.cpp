#include "reports/CRepItem_line.h"

void CRepItem_line::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_WidthPercent).Io(m_Thickness).Io(m_SpaceAbove).Io(m_SpaceBelow);
}

void CRepItem_line::CopyFrom(const CRepItem_line& other) {
    CopyKindAndPage(other);
    m_WidthPercent = other.m_WidthPercent;
    m_Thickness = other.m_Thickness;
    m_SpaceAbove = other.m_SpaceAbove;
    m_SpaceBelow = other.m_SpaceBelow;
}
