#include "reports/lists/CRepItem_LateGames.h"

#include "league/FontSlot.h"

CRepItem_LateGames::CRepItem_LateGames() : CRepItem(RepItemKind::LateGames) {
    m_HeaderFont.m_Bold = 1;
}

void CRepItem_LateGames::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Title).Io(m_AlwaysPrintHeading).Io(m_Align);
    m_HeaderFont.Serialize(ar);
    m_DetailFont.Serialize(ar);
}

void CRepItem_LateGames::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::LateMatchesHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::LateMatchesDets);
}

void CRepItem_LateGames::CopyFrom(const CRepItem_LateGames& other) {
    CopyKindAndPage(other);
    m_Title = other.m_Title;
    m_AlwaysPrintHeading = other.m_AlwaysPrintHeading;
    m_Align = other.m_Align;
    m_OutstandingCount = other.m_OutstandingCount;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
}
