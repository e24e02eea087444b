/*
 * Lets the user choose the items and fonts of the player list. The check boxes travel through
 * DoDataExchange, while the fonts are changed directly in the members by ChooseFont as the buttons
 * are clicked. ShowDescription keeps the text beside each button in step with its font, both on
 * opening and after a choice.
 */
#include "admin/CDlg_PlayerListDetails.h"

#include "league/LeagueRecords.h"
#include "platform/DataExchange.h"
#include "reports/fontcolour/FontColourDialogs.h"

namespace {

using D = CDlg_PlayerListDetails;

// The three description fields are read-only, since their text is derived from the fonts and is
// not read back.
const DialogTemplate& DetailsTemplate() {
    static const DialogTemplate t =
        DialogTemplate(D::kTemplateId, QStringLiteral("Player List Additional Items"), 260, 170)
            .CheckBox(D::kIdName, QStringLiteral("Name"), 7, 7, 110, 10)
            .CheckBox(D::kIdAddress, QStringLiteral("Address"), 7, 20, 110, 10)
            .CheckBox(D::kIdTelephone, QStringLiteral("Telephone"), 7, 33, 110, 10)
            .CheckBox(D::kIdPin, QStringLiteral("League P.I.N."), 7, 46, 110, 10)
            .CheckBox(D::kIdAssociationNo, QStringLiteral("Bowling Association No."), 7, 59, 110, 10)
            .CheckBox(D::kIdAssociationType, QStringLiteral("Bowling Association Type"), 7, 72, 110, 10)
            .CheckBox(D::kIdDateOfBirth, QStringLiteral("Date of Birth"), 7, 85, 110, 10)
            .CheckBox(D::kIdUserData1, QStringLiteral("User Data 1"), 7, 98, 110, 10)
            .CheckBox(D::kIdUserData2, QStringLiteral("User Data 2"), 7, 111, 110, 10)
            .Button(D::kIdDetailFont, QStringLiteral("Detail Font"), 125, 7, 60, 14)
            .Edit(D::kIdDetailDescription, 125, 23, 128, 12, Style::kReadOnly)
            .Button(D::kIdNameFont, QStringLiteral("Name Font"), 125, 42, 60, 14)
            .Edit(D::kIdNameDescription, 125, 58, 128, 12, Style::kReadOnly)
            .Button(D::kIdTitleFont, QStringLiteral("Title Font"), 125, 77, 60, 14)
            .Edit(D::kIdTitleDescription, 125, 93, 128, 12, Style::kReadOnly)
            .DefButton(IDOK, QStringLiteral("OK"), 140, 149, 50, 14)
            .Button(IDCANCEL, QStringLiteral("Cancel"), 203, 149, 50, 14);
    return t;
}

}  // namespace

CDlg_PlayerListDetails::CDlg_PlayerListDetails() : Dialog(DetailsTemplate()) {
    // Each button is tied to one font and to the field describing it. The two must be paired as in
    // OnInitDialog, or a choice would appear beside the wrong button.
    OnClicked(kIdDetailFont, [this] { ChooseFont(m_DetailFont, kIdDetailDescription); });
    OnClicked(kIdNameFont, [this] { ChooseFont(m_NameFont, kIdNameDescription); });
    OnClicked(kIdTitleFont, [this] { ChooseFont(m_TitleFont, kIdTitleDescription); });
}

void CDlg_PlayerListDetails::OnInitDialog() {
    Dialog::OnInitDialog();
    // Without membership types there is no type to show: the switch keeps its value unseen.
    const bool types = m_League && !m_League->m_MembershipTypes.isEmpty();
    // A dialog opened without a league is treated like a league without types, so the pointer may
    // be null here.
    EnableItem(kIdAssociationType, types);
    ShowItem(kIdAssociationType, types);
    // The fonts take no part in the data exchange, so their descriptions have to be filled in
    // separately when the dialog opens.
    ShowDescription(m_DetailFont, kIdDetailDescription);
    ShowDescription(m_NameFont, kIdNameDescription);
    ShowDescription(m_TitleFont, kIdTitleDescription);
}

// The association type is exchanged even while its box is hidden, which is how its value passes
// through unchanged.
void CDlg_PlayerListDetails::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdName, m_ShowName);
    dx.Check(kIdAddress, m_ShowAddress);
    dx.Check(kIdTelephone, m_ShowTelephone);
    dx.Check(kIdPin, m_ShowPin);
    dx.Check(kIdAssociationNo, m_ShowAssociationNo);
    dx.Check(kIdAssociationType, m_ShowAssociationType);
    dx.Check(kIdDateOfBirth, m_ShowDateOfBirth);
    dx.Check(kIdUserData1, m_ShowUserData1);
    dx.Check(kIdUserData2, m_ShowUserData2);
}

// The font is passed by reference and changed in place. The description is written again whatever
// the outcome of the choice, so it matches the font the member then holds.
void CDlg_PlayerListDetails::ChooseFont(CFontData& font, int descriptionId) {
    ChooseReportFont(font);
    ShowDescription(font, descriptionId);
}

// Takes the text from the font itself, so the field has no separate state to maintain.
void CDlg_PlayerListDetails::ShowDescription(const CFontData& font, int descriptionId) {
    QString description;
    font.GetDescription(description);
    SetItemText(descriptionId, description);
}
