/*
 * Storing rebuilds the flags word from m_Income; loading derives m_Income from that word.
 */
#include "league/CAccountItemType.h"

void CAccountItemType::Serialize(Archive& ar) {
    if (ar.IsStoring()) m_Flags = m_Income ? kIncomeFlag : 0;
    ar.Io(m_Id);
    ar.Io(m_Flags);
    ar.Io(m_DefaultAmount);
    ar.Io(m_Description);
    if (ar.IsLoading()) m_Income = (m_Flags & kIncomeFlag) ? TRUE : FALSE;
}
