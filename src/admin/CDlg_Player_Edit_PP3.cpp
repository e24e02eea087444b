/*
 * Edits one player's date of birth and association membership, and can copy the membership expiry
 * date to all players of the league. Changes pass through the page's members into the player, and
 * a list row of -1 writes nothing. Leaving the expiry year triggers the offer to copy, which
 * relies on the date parts already written by the other handlers. Players given the copied date
 * are also passed to m_Flows, a reference that must outlive the page.
 */
#include "admin/CDlg_Player_Edit_PP3.h"

#include "league/CPlayer.h"
#include "league/DocumentFlows.h"
#include "league/League.h"
#include "platform/UiHost.h"

namespace {

using P = CDlg_Player_Edit_PP3;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t = DialogTemplate(P::kTemplateId, QStringLiteral("Miscellaneous"), 260, 200)
                                        .Label(P::kIdForenameHeading, QString(), 7, 7, 100, 8, Style::kRight)
                                        .Label(P::kIdSurnameHeading, QString(), 112, 7, 100, 8)
                                        .GroupBox(1423, QStringLiteral("Date of Birth"), 7, 22, 246, 34)
                                        .Edit(P::kIdBirthDay, 15, 36, 25, 12)
                                        .Combo(P::kIdBirthMonth, 45, 36, 45, 120)
                                        .Edit(P::kIdBirthYear, 95, 36, 35, 12)
                                        .GroupBox(1424, QStringLiteral("Bowling Association"), 7, 62, 246, 70)
                                        .Label(1425, QStringLiteral("Member Number"), 15, 78, 60, 8)
                                        .Edit(P::kIdMemberNumber, 80, 76, 100, 12)
                                        .Label(1426, QStringLiteral("Type"), 15, 94, 60, 8)
                                        .Combo(P::kIdMembershipType, 80, 92, 100, 100)
                                        .Label(1427, QStringLiteral("Expires"), 15, 110, 60, 8)
                                        .Edit(P::kIdExpiryDay, 80, 108, 25, 12)
                                        .Combo(P::kIdExpiryMonth, 110, 108, 45, 120)
                                        .Edit(P::kIdExpiryYear, 160, 108, 35, 12);
    return t;
}

// The order matters: a row's position plus one is the month stored.
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jly", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A month of 1 to 12 is its row; anything else selects none and stays stored until one is chosen.
int MonthRow(BYTE month) {
    return month >= 1 && month <= CPlayer::kMaxMonth ? month - 1 : -1;
}

}  // namespace

CDlg_Player_Edit_PP3::CDlg_Player_Edit_PP3(DocumentFlows& flows) : LiveEditing(PageTemplate()), m_Flows(flows) {
    // Day, month and year are written one by one, so the player can hold a partial date while the
    // rest is still to be entered.
    LiveEdit(kIdBirthDay, [this] { m_pPlayer->m_BirthDay = static_cast<BYTE>(m_BirthDay); });
    LiveSelect(kIdBirthMonth, [this] {
        // Rows count from 0 and stored months from 1: choosing Mar, row 2, stores 3.
        if (m_BirthMonthRow >= 0) m_pPlayer->m_BirthMonth = static_cast<BYTE>(m_BirthMonthRow + 1);
    });
    LiveEdit(kIdBirthYear, [this] { m_pPlayer->m_BirthYear = static_cast<WORD>(m_BirthYear); });
    LiveEdit(kIdMemberNumber, [this] { m_pPlayer->m_AssociationNumber = m_MemberNumber; });
    LiveSelect(kIdMembershipType, [this] {
        // Without defined types the list holds just a placeholder, and writing its row 0 would
        // replace the stored type.
        if (m_TypeRow >= 0 && !m_League->m_MembershipTypes.isEmpty())
            m_pPlayer->m_MembershipType = static_cast<BYTE>(m_TypeRow);
    });
    LiveEdit(kIdExpiryDay, [this] { m_pPlayer->m_ExpiryDay = static_cast<BYTE>(m_ExpiryDay); });
    LiveSelect(kIdExpiryMonth, [this] {
        if (m_ExpiryMonthRow >= 0) m_pPlayer->m_ExpiryMonth = static_cast<BYTE>(m_ExpiryMonthRow + 1);
    });
    LiveEdit(kIdExpiryYear, [this] { m_pPlayer->m_ExpiryYear = static_cast<WORD>(m_ExpiryYear); });
    // The offer waits until the user leaves the year, so that it is not made for a year only half
    // typed.
    OnKillFocus(kIdExpiryYear, [this] { OfferExpiryToAll(); });
}

void CDlg_Player_Edit_PP3::OnInitDialog() {
    const CPlayer& p = *m_pPlayer;
    for (int id : {kIdBirthMonth, kIdExpiryMonth}) {
        DlgItem months = Item(id);
        for (const char* month : kMonths) months.AddString(QString::fromLatin1(month));
    }
    m_BirthDay = p.m_BirthDay;
    m_BirthMonthRow = MonthRow(p.m_BirthMonth);
    m_BirthYear = p.m_BirthYear;
    m_MemberNumber = p.m_AssociationNumber;
    m_ExpiryDay = p.m_ExpiryDay;
    m_ExpiryMonthRow = MonthRow(p.m_ExpiryMonth);
    m_ExpiryYear = p.m_ExpiryYear;
    DlgItem types = Item(kIdMembershipType);
    if (m_League->m_MembershipTypes.isEmpty()) {
        types.AddString(QStringLiteral("None Set"));
        m_TypeRow = 0;
        // With nothing to choose from, the list is disabled and the player's stored type stays.
        types.Enable(false);
    } else {
        // None takes row 0, so the first named type is row 1 and is stored as 1. Three names give
        // four rows, and a stored 4 then selects none.
        types.AddString(QStringLiteral("None"));
        for (const QString& name : m_League->m_MembershipTypes) types.AddString(name);
        // A type beyond the list selects none and stays stored until one is chosen.
        m_TypeRow = p.m_MembershipType < types.GetCount() ? p.m_MembershipType : -1;
    }
    LiveEditing::OnInitDialog();
}

// Both names are read again at each activation, because the first page may have changed them since
// this one was last shown.
void CDlg_Player_Edit_PP3::OnSetActive() {
    LiveEditing::OnSetActive();
    SetItemText(kIdForenameHeading, m_pPlayer->m_Forename);
    SetItemText(kIdSurnameHeading, m_pPlayer->m_Surname);
}

void CDlg_Player_Edit_PP3::DoDataExchange(DataExchange& dx) {
    ExchangeByte(dx, kIdBirthDay, m_BirthDay);
    dx.Index(kIdBirthMonth, m_BirthMonthRow);
    ExchangeUnsigned(dx, kIdBirthYear, m_BirthYear, 0, kWordMax);
    dx.Text(kIdMemberNumber, m_MemberNumber);
    dx.Index(kIdMembershipType, m_TypeRow);
    ExchangeByte(dx, kIdExpiryDay, m_ExpiryDay);
    dx.Index(kIdExpiryMonth, m_ExpiryMonthRow);
    ExchangeUnsigned(dx, kIdExpiryYear, m_ExpiryYear, 0, kWordMax);
}

void CDlg_Player_Edit_PP3::OfferExpiryToAll() {
    const CPlayer& p = *m_pPlayer;
    // The offer needs a full date: a month selected and a day and year that are not 0. Anything
    // less would spread a partial date over the league.
    if (m_ExpiryMonthRow < 0 || p.m_ExpiryDay == 0 || p.m_ExpiryYear == 0) return;
    // No is the default, since Yes overwrites the expiry dates of all players and the old ones are
    // not kept.
    if (MessageBox(QStringLiteral("Set ALL player's membership expiry date to this?"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    // The date is copied out before the loop, because the edited player may be in the list and the
    // loop then writes to the very fields read here.
    const BYTE day = p.m_ExpiryDay;
    const BYTE month = p.m_ExpiryMonth;
    const WORD year = p.m_ExpiryYear;
    for (CPlayer* other : m_League->m_Players) {
        other->m_ExpiryDay = day;
        other->m_ExpiryMonth = month;
        other->m_ExpiryYear = year;
        // Called after the three assignments, so the player handed over already carries the new
        // expiry date.
        m_Flows.AddPlayerToDatabase(*other);
    }
    m_League->MarkModified();
}
