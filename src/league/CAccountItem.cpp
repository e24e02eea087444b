#include "league/CAccountItem.h"

void CAccountItem::Serialize(Archive& ar) {
    ar.Io(m_ItemType);
    ar.Io(m_Round);
    // Stored as one byte: 1 for an income, and any byte other than 0 reads as one.
    BYTE income = m_Income ? 1 : 0;
    ar.Io(income);
    m_Income = income != 0 ? TRUE : FALSE;
    ar.Io(m_Amount);
    ar.Io(m_Comment);
}
