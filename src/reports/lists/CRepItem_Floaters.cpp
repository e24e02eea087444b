#include "reports/lists/CRepItem_Floaters.h"

#include "league/FontSlot.h"

namespace {

// The item gained its fonts after the first version and its layout flag after the second.
constexpr BYTE kLastVersionWithoutFonts = 39;
constexpr BYTE kLastVersionWithoutTwoPerLine = 53;

}  // namespace

void CRepItem_Floaters::Serialize(Archive& ar) {
    if (ar.GetVersion() > kLastVersionWithoutFonts) {
        m_DetailFont.Serialize(ar);
        m_HeaderFont.Serialize(ar);
        m_TitleFont.Serialize(ar);
    }
    if (ar.GetVersion() > kLastVersionWithoutTwoPerLine) ar.Io(m_TwoPerLine);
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
