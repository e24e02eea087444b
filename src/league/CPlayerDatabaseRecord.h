#pragma once

#include <QString>

#include "platform/Archive.h"
#include "platform/Types.h"

// The details of one bowler kept across leagues: names, contact details and association membership.
// A league player is linked to its record by CPlayer::m_UniqueId. Declared in stored order.
class CPlayerDatabaseRecord : public Serializable {
public:
    static constexpr const char* kClassName = "CPlayerDatabaseRecord";

    const char* GetClassName() const override { return kClassName; }
    // The same 22 fields in every file; the database file has no version of its own.
    void Serialize(Archive& ar) override;

    DWORD m_Id = 0;
    QString m_Forename;
    QString m_Surname;
    DWORD m_Status = 0;  // the player's PlayerStatus bits, never Resigned
    QString m_Address1;
    QString m_Address2;
    QString m_Address3;
    QString m_Address4;
    BYTE m_BirthDay = 0;  // above 31 means no date
    BYTE m_BirthMonth = 0;
    WORD m_BirthYear = 0;
    QString m_Postcode;
    QString m_PhoneHome;
    QString m_PhoneWork;
    QString m_PhoneMobile;
    QString m_AssociationNumber;
    BYTE m_MembershipType = 0;  // 1-based in the league's membership types; 0 undefined
    QString m_User1;
    QString m_User2;
    BYTE m_ExpiryDay = 0;
    BYTE m_ExpiryMonth = 0;
    WORD m_ExpiryYear = 0;
};
