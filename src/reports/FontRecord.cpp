#include "reports/FontRecord.h"

#include "league/CFontData.h"
#include "platform/Archive.h"

void SerializeFont(Archive& ar, CFontData& font) {
    // The colour comes after the face name although the record declares it before.
    ar.Io(font.m_ScreenHeight).Io(font.m_Height).Io(font.m_PointSize);
    ar.Io(font.m_Bold).Io(font.m_Italic).Io(font.m_StrikeOut).Io(font.m_Underline);
    ar.Io(font.m_FaceName).Io(font.m_Colour);
}
