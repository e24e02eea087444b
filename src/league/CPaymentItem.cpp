/*
 * Moves a payment item's five fields through the archive in file order.
 */
#include "league/CPaymentItem.h"

void CPaymentItem::Serialize(Archive& ar) {
    ar.Io(m_Flags);
    ar.Io(m_StartRound);
    ar.Io(m_EndRound);
    ar.Io(m_Amount);
    ar.Io(m_Description);
}
