/*
 * Shows one player's contact details as nine label and value pairs under the full name. The
 * template lays the pairs out in a loop over the two id arrays, and OnInitDialog fills them in the
 * same order, so the ids, captions and texts must keep matching positions. The date of birth is
 * the ninth pair and is handled apart, as it is put together from three numbers by BirthDateText.
 */
#include "entry/CDlg_Display_Player_Details.h"

#include <QDate>

#include "league/CPlayer.h"

namespace {

// The database writes these where a bowler gave no date of birth.
constexpr BYTE kNoDayOrMonth = 0xFF;
constexpr WORD kNoYear = 0xFFFF;

}  // namespace

CDlg_Display_Player_Details::CDlg_Display_Player_Details() : Dialog(PlayerDetailsTemplate()) {}

const DialogTemplate& CDlg_Display_Player_Details::PlayerDetailsTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(kTemplateId, QStringLiteral("Dialog"), 240, 160);
        d.Label(kIdTitle, QStringLiteral("Static"), 7, 7, 226, 10, Style::kCenter);
        for (int i = 0; i < kFields; ++i) {
            // Rows are 12 units apart: the first is at 24 and the ninth at 24 + 12 * 8 = 120,
            // ending at 128, above the button at 139. A further field would need a taller dialog.
            const int y = 24 + 12 * i;
            d.Label(kIdLabel[i], QStringLiteral("Static"), 7, y, 60, 8);
            d.Label(kIdValue[i], QStringLiteral("Static"), 72, y, 161, 8);
        }
        d.DefButton(IDOK, QStringLiteral("OK"), 95, 139, 50, 14);
        return d;
    }();
    return t;
}

QString CDlg_Display_Player_Details::BirthDateText(int day, int month, int year) {
    // Only three zeros mean that no date was given. A date with a part missing, such as day 14,
    // month 3 and year 0, goes on to QDate, which has no year 0, and is shown as invalid.
    if (day == 0 && month == 0 && year == 0) return QStringLiteral(" ");
    const QDate date(year, month, day);
    // The month's name in English whatever the machine's language: the rest of the program writes dates so.
    return date.isValid() ? date.toString(QStringLiteral("dd MMM yyyy")) : QStringLiteral("Invalid DateTime");
}

void CDlg_Display_Player_Details::OnInitDialog() {
    Dialog::OnInitDialog();
    if (!m_pPlayer) {
        ReportMisuse(QStringLiteral("the player details opened without a player"));
        EndDialog(IDCANCEL);
        return;
    }
    CPlayer& player = *m_pPlayer;
    const std::array<QString, kFields> labels{QStringLiteral("%1 1").arg(QStringLiteral("Address")),
                                              QStringLiteral("%1 2").arg(QStringLiteral("Address")),
                                              QStringLiteral("%1 3").arg(QStringLiteral("Address")),
                                              QStringLiteral("%1 4").arg(QStringLiteral("Address")),
                                              QStringLiteral("Postcode/Zip"),
                                              QStringLiteral("Home phone"),
                                              QStringLiteral("Work phone"),
                                              QStringLiteral("Mobile phone"),
                                              QStringLiteral("Date of Birth")};
    for (int i = 0; i < kFields; ++i) SetItemText(kIdLabel[i], labels[i]);

    SetItemText(kIdTitle, player.m_FullName);
    // Eight pointers for the first eight value ids; the ninth id is kIdBirthDate. With one left
    // out the array would still compile but end in a null pointer, which the loop below
    // dereferences.
    const std::array<const QString*, kFields - 1> texts{&player.m_Address1,  &player.m_Address2,   &player.m_Address3,
                                                        &player.m_Address4,  &player.m_Postcode,   &player.m_PhoneHome,
                                                        &player.m_PhoneWork, &player.m_PhoneMobile};
    for (int i = 0; i < kFields - 1; ++i) SetItemText(kIdValue[i], *texts[i]);

    // The markers are replaced in the player itself, not in a copy. Each field is tested alone:
    // 255, 255 and 65535 become three zeros and show as a blank, while a marker in the day alone
    // leaves day 0 with a real month and year, which shows as invalid.
    if (player.m_BirthDay == kNoDayOrMonth) player.m_BirthDay = 0;
    if (player.m_BirthMonth == kNoDayOrMonth) player.m_BirthMonth = 0;
    if (player.m_BirthYear == kNoYear) player.m_BirthYear = 0;
    SetItemText(kIdBirthDate, BirthDateText(player.m_BirthDay, player.m_BirthMonth, player.m_BirthYear));
}
