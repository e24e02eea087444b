#include "reports/CRepItem_Notes.h"

#include "league/FontSlot.h"
#include "league/RecordVersion.h"

namespace {

// Notes gained their alignment byte and fonts in this version.
constexpr int kVersionFonts = 36;
// The alignment byte carries the body's centring in its top bit.
constexpr BYTE kCentreTextBit = 0x80;
constexpr BYTE kAlignMask = 0x7F;

}  // namespace

void CRepItem_Notes::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Title).Io(m_Text);
    if (!FieldPresent(ar, kVersionFonts)) return;
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>((m_Align & kAlignMask) | (m_CentreText ? kCentreTextBit : 0));
    } else {
        BYTE align = 0;
        ar >> align;
        m_Align = align & kAlignMask;
        m_CentreText = (align & kCentreTextBit) ? TRUE : FALSE;
    }
    m_TitleFont.Serialize(ar);
    m_TextFont.Serialize(ar);
}

void CRepItem_Notes::ApplyDefaultFonts() {
    if (CopyDefaultFont(m_TitleFont, FontSlot::SecretaryNotesHddr))
        CopyDefaultFont(m_TextFont, FontSlot::SecretaryNotesDets);
}

void CRepItem_Notes::CopyFrom(const CRepItem_Notes& other) {
    CopyKindAndPage(other);
    m_Align = other.m_Align;
    m_CentreText = other.m_CentreText;
    m_Title = other.m_Title;
    m_Text = other.m_Text;
    m_TitleFont = other.m_TitleFont;
    m_TextFont = other.m_TextFont;
}
