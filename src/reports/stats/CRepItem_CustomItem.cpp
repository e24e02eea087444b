#include "reports/stats/CRepItem_CustomItem.h"

CRepItem_CustomItem::CRepItem_CustomItem(TeamStatColumn stat, const QString& heading, BYTE align, WORD width)
    : CRepItem(RepItemKind::Unspecified),
      m_Heading(heading),
      m_Align(align),
      m_StatId(static_cast<BYTE>(stat)),
      m_Width(width) {}

void CRepItem_CustomItem::Serialize(Archive& ar) {
    ar.Io(m_StatId).Io(m_Heading).Io(m_Align).Io(m_Width);
}

void CRepItem_CustomItem::CopyFrom(const CRepItem_CustomItem& other) {
    m_Heading = other.m_Heading;
    m_Align = other.m_Align;
    m_StatId = other.m_StatId;
    m_Position = other.m_Position;
    m_Width = other.m_Width;
    m_HeadingRow = other.m_HeadingRow;
    m_RowBasis = other.m_RowBasis;
    m_pTeam = other.m_pTeam;
    m_Font = other.m_Font;
}
