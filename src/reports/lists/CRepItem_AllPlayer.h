#pragma once

#include "league/CFontData.h"
#include "reports/CRepItem.h"

class CPlayer;

// A line of two player contact cards in the Player List display, which builds it. It measures and
// draws as the base item until its drawing is added.
class CRepItem_AllPlayer : public CRepItem {
public:
    CRepItem_AllPlayer() : CRepItem(RepItemKind::Player) {}

    CPlayer* m_pPlayerLeft = nullptr;   // not owned
    CPlayer* m_pPlayerRight = nullptr;  // not owned; null for an odd player out
    CFontData m_DetailFont;
    CFontData m_NameFont;  // the surname
    BOOL m_ShowName = TRUE;
    BOOL m_ShowAddress = FALSE;
    BOOL m_ShowTelephone = FALSE;
    BOOL m_ShowPin = FALSE;
    BOOL m_ShowAssociationNo = FALSE;
    BOOL m_ShowAssociationType = FALSE;
    BOOL m_ShowDateOfBirth = FALSE;
    BOOL m_ShowUserData1 = FALSE;
    BOOL m_ShowUserData2 = FALSE;
};
