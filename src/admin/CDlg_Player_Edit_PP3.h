/*
 * Declares the page that edits one player's date of birth and membership details. Working members
 * hold what the controls show, with DoDataExchange as the place where the two meet; dates are
 * split into day, month row and year.
 */
#pragma once

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

class CPlayer;
class DocumentFlows;

// "Miscellaneous": date of birth and the membership of the bowling association.
class CDlg_Player_Edit_PP3 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kTemplateId = 212;
    static constexpr int kIdForenameHeading = 1397;
    static constexpr int kIdSurnameHeading = 1398;
    static constexpr int kIdBirthDay = 1433;
    static constexpr int kIdBirthMonth = 1432;
    static constexpr int kIdBirthYear = 1431;
    static constexpr int kIdMemberNumber = 1002;
    static constexpr int kIdMembershipType = 1029;
    static constexpr int kIdExpiryDay = 1429;
    static constexpr int kIdExpiryMonth = 1428;
    static constexpr int kIdExpiryYear = 1430;

    // The document's flows: the player database the membership details are written to.
    explicit CDlg_Player_Edit_PP3(DocumentFlows& flows);

    CPlayer* m_pPlayer = nullptr;
    // Held by reference, so the flows object must outlive the page.
    DocumentFlows& m_Flows;
    int m_BirthDay = 0;
    // A list row rather than a month number; -1 stands for no row chosen.
    int m_BirthMonthRow = -1;
    int m_BirthYear = 0;
    QString m_MemberNumber;
    int m_TypeRow = -1;
    int m_ExpiryDay = 0;
    int m_ExpiryMonthRow = -1;
    int m_ExpiryYear = 0;

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OfferExpiryToAll();
};
