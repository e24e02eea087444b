#include "league/CPlayerDatabaseRecord.h"

#include <algorithm>

namespace {

// The birth month picks a month name when a birth date is printed.
constexpr BYTE kLastMonth = 12;

}  // namespace

void CPlayerDatabaseRecord::Serialize(Archive& ar) {
    ar.Io(m_Id).Io(m_Forename).Io(m_Surname).Io(m_Status);
    ar.Io(m_Address1).Io(m_Address2).Io(m_Address3).Io(m_Address4);
    ar.Io(m_BirthDay).Io(m_BirthMonth).Io(m_BirthYear);
    ar.Io(m_Postcode).Io(m_PhoneHome).Io(m_PhoneWork).Io(m_PhoneMobile).Io(m_AssociationNumber);
    ar.Io(m_MembershipType).Io(m_User1).Io(m_User2);
    ar.Io(m_ExpiryDay).Io(m_ExpiryMonth).Io(m_ExpiryYear);
    if (ar.IsLoading()) m_BirthMonth = std::min(m_BirthMonth, kLastMonth);
}
