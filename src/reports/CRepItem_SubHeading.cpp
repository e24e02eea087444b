#include "reports/CRepItem_SubHeading.h"

#include "league/FontSlot.h"
#include "league/RecordVersion.h"

namespace {

// Sub-headings gained their own font in this version.
constexpr int kVersionFont = 36;

}  // namespace

void CRepItem_SubHeading::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Text).Io(m_SpareByte1).Io(m_Align).Io(m_SpareByte2).Io(m_SpaceAbove).Io(m_SpaceBelow);
    if (FieldPresent(ar, kVersionFont)) m_Font.Serialize(ar);
}

void CRepItem_SubHeading::ApplyDefaultFonts() {
    CopyDefaultFont(m_Font, FontSlot::SubHeading);
}

void CRepItem_SubHeading::CopyFrom(const CRepItem_SubHeading& other) {
    CopyKindAndPage(other);
    m_Text = other.m_Text;
    m_Align = other.m_Align;
    m_Font = other.m_Font;
    m_SpaceAbove = other.m_SpaceAbove;
    m_SpaceBelow = other.m_SpaceBelow;
}
