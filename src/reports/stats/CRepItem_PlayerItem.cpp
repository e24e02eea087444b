#include "reports/stats/CRepItem_PlayerItem.h"

CRepItem_PlayerItem::CRepItem_PlayerItem(PlayerStatColumn stat, const QString& heading, BYTE align, WORD width)
    : CRepItem(RepItemKind::Unspecified),
      m_Heading(heading),
      m_Align(align),
      m_StatId(static_cast<BYTE>(stat)),
      m_Width(width) {}

void CRepItem_PlayerItem::Serialize(Archive& ar) {
    ar.Io(m_StatId).Io(m_Heading).Io(m_Align).Io(m_Width);
}

void CRepItem_PlayerItem::CopyFrom(const CRepItem_PlayerItem& other) {
    m_Heading = other.m_Heading;
    m_Align = other.m_Align;
    m_RowBasis = other.m_RowBasis;
    m_StatId = other.m_StatId;
    m_CellWidth = other.m_CellWidth;
    m_Width = other.m_Width;
    m_HeadingRow = other.m_HeadingRow;
    m_ByTeam = other.m_ByTeam;
    m_MarkCounted = other.m_MarkCounted;
    m_pPlayer = other.m_pPlayer;
    m_Number = other.m_Number;
    m_pTeam = other.m_pTeam;
    m_Font = other.m_Font;
}
