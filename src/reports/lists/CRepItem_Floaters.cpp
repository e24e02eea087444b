#include "reports/lists/CRepItem_Floaters.h"

#include "league/FontSlot.h"
#include "league/RecordVersion.h"

namespace {

// The versions that brought in the item's fonts and its layout flag.
constexpr int kVersionFonts = 40;
constexpr int kVersionTwoPerLine = 54;

}  // namespace

void CRepItem_Floaters::Serialize(Archive& ar) {
    if (FieldPresent(ar, kVersionFonts)) {
        m_DetailFont.Serialize(ar);
        m_HeaderFont.Serialize(ar);
        m_TitleFont.Serialize(ar);
    }
    if (FieldPresent(ar, kVersionTwoPerLine)) ar.Io(m_TwoPerLine);
}

void CRepItem_Floaters::ApplyDefaultFonts() {
    // The default-fonts editor keeps three slots for this item; a new item takes them like every other.
    CopyDefaultFont(m_TitleFont, FontSlot::FloatingSubsTitle);
    CopyDefaultFont(m_HeaderFont, FontSlot::FloatingSubsHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::FloatingSubsDets);
}

void CRepItem_Floaters::CopyFrom(const CRepItem_Floaters& other) {
    CopyKindAndPage(other);
    m_TwoPerLine = other.m_TwoPerLine;
    m_TitleFont = other.m_TitleFont;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
}
