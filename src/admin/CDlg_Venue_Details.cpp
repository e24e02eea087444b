/*
 * Shows one venue in a form and exchanges the controls with the dialog's working members. The
 * template fixes the layout, and DoDataExchange is the one place that pairs a control with its
 * member, so a new field needs an entry in both. No venue record is touched here.
 */
#include "admin/CDlg_Venue_Details.h"

#include "admin/LiveEditing.h"
#include "platform/DataExchange.h"

namespace {

using V = CDlg_Venue_Details;

const DialogTemplate& VenueTemplate() {
    // Built on the first call and shared by later dialogs. The address edits take four ids in a
    // row from kIdAddress1, which the exchange loop counts through. The directions edit keeps
    // Enter for itself, so a new line can be typed without pressing the default OK button.
    static const DialogTemplate t =
        DialogTemplate(V::kTemplateId, QStringLiteral("Dialog"), 330, 236)
            .Label(V::kIdNameLabel, QStringLiteral("Name"), 7, 9, 55, 8)
            .Edit(V::kIdName, 65, 7, 180, 12)
            .Label(V::kIdAddressLabel, QStringLiteral("Address"), 7, 27, 55, 8)
            .Edit(V::kIdAddress1, 65, 25, 180, 12)
            .Edit(V::kIdAddress1 + 1, 65, 39, 180, 12)
            .Edit(V::kIdAddress1 + 2, 65, 53, 180, 12)
            .Edit(V::kIdAddress1 + 3, 65, 67, 180, 12)
            .Label(V::kIdPostcodeLabel, QStringLiteral("Postcode/Zip"), 7, 85, 55, 8)
            .Edit(V::kIdPostcode, 65, 83, 80, 12)
            .Label(V::kIdTelephoneLabel, QStringLiteral("Telephone"), 7, 101, 55, 8)
            .Edit(V::kIdTelephone, 65, 99, 100, 12)
            .Label(V::kIdStartLaneLabel, QStringLiteral("Start Lane"), 252, 9, 45, 8)
            .Edit(V::kIdStartLane, 298, 7, 25, 12)
            .Label(V::kIdLastLaneLabel, QStringLiteral("Last Lane (wrap)"), 252, 27, 45, 16)
            .Edit(V::kIdLastLane, 298, 25, 25, 12)
            .GroupBox(V::kIdSplitGroup, QStringLiteral("Split Lanes"), 250, 48, 76, 64)
            .CheckBox(V::kIdSplitLanes, QStringLiteral("Split Lanes"), 256, 60, 65, 10)
            .Label(V::kIdSplitStartLabel, QStringLiteral("Split start"), 256, 76, 40, 8)
            .Edit(V::kIdSplitStart, 298, 74, 22, 12)
            .Label(V::kIdLanesBeforeSplitLabel, QStringLiteral("Lanes before split"), 256, 92, 40, 16)
            .Edit(V::kIdLanesBeforeSplit, 298, 92, 22, 12)
            .Label(V::kIdDirectionsLabel, QStringLiteral("Directions"), 7, 119, 55, 8)
            .Edit(V::kIdDirections, 7, 130, 316, 78, Style::kMultiLine | Style::kWantReturn)
            .DefButton(IDOK, QStringLiteral("OK"), 100, 215, 50, 14)
            .Button(IDCANCEL, QStringLiteral("Cancel"), 180, 215, 50, 14);
    return t;
}

}  // namespace

CDlg_Venue_Details::CDlg_Venue_Details() : Dialog(VenueTemplate()) {}

void CDlg_Venue_Details::OnInitDialog() {
    // The template's own title is just "Dialog", so the real one is set here.
    SetCaption(QStringLiteral("Venue Details"));
    Dialog::OnInitDialog();
}

void CDlg_Venue_Details::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdName, m_Name);
    for (int i = 0; i < 4; ++i) dx.Text(kIdAddress1 + i, m_Address[static_cast<std::size_t>(i)]);
    dx.Text(kIdPostcode, m_Postcode);
    dx.Text(kIdTelephone, m_Telephone);
    // The lane numbers are ints here, but they go through the byte exchange to suit the venue's
    // storage.
    ExchangeByte(dx, kIdStartLane, m_StartLane);
    ExchangeByte(dx, kIdLastLane, m_LastLane);
    dx.Check(kIdSplitLanes, m_SplitLanes);
    // The split numbers are exchanged whether or not the box is ticked, so unticking it does not
    // clear them.
    ExchangeByte(dx, kIdSplitStart, m_SplitStart);
    ExchangeByte(dx, kIdLanesBeforeSplit, m_LanesBeforeSplit);
    dx.Text(kIdDirections, m_Directions);
}
