#include "reports/lists/CRepItem_Date.h"

#include "league/FontSlot.h"

void CRepItem_Date::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Format).Io(m_Align).Io(m_SpaceBefore).Io(m_SpaceAfter);
    m_Font.Serialize(ar);
}

void CRepItem_Date::ApplyDefaultFonts() {
    CopyDefaultFont(m_Font, FontSlot::DateHddr);
}

void CRepItem_Date::CopyFrom(const CRepItem_Date& other) {
    CopyKindAndPage(other);
    m_Format = other.m_Format;
    m_Align = other.m_Align;
    m_SpaceBefore = other.m_SpaceBefore;
    m_SpaceAfter = other.m_SpaceAfter;
    m_Font = other.m_Font;
}
