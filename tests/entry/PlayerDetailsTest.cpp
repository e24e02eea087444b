/*
 * Opens the player details dialog on a made-up player and reads back the texts it shows. Show
 * scripts the dialog, runs the caller's checks while it is open and closes it with OK. One test
 * covers the labels and values of a full record; the other covers birth dates that are blank,
 * impossible or valid, and what showing them leaves in the player.
 */
#include <gtest/gtest.h>

#include "entry/CDlg_Display_Player_Details.h"
#include "league/CPlayer.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"

namespace {

using Details = CDlg_Display_Player_Details;

class PlayerDetails : public HeadlessUiTest {
protected:
    // Shows the player; `look` sees the dialog open, which then closes with OK.
    void Show(CPlayer& player, const std::function<void(Details&)>& look) {
        // Registered before DoModal, which does not return until the dialog has ended; the checks
        // therefore run inside that call.
        host.ExpectDialog<Details>([&](Details& dlg) {
            look(dlg);
            EXPECT_TRUE(DialogDriver(dlg).Click(IDOK));
        });
        Details dlg;
        dlg.m_pPlayer = &player;
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
};

TEST_F(PlayerDetails, ShowsTheRecordUnderItsOwnLabels) {
    CPlayer player(QStringLiteral("Anne Smythe"), 3);
    player.m_Address1 = QStringLiteral("1 High Street");
    player.m_Address2 = QStringLiteral("Lower Brindle");
    player.m_Address3 = QStringLiteral("Cotton");
    player.m_Address4 = QStringLiteral("Shire");
    player.m_Postcode = QStringLiteral("CT1 2AB");
    player.m_PhoneHome = QStringLiteral("01234 567890");
    player.m_PhoneWork = QStringLiteral("01234 000111");
    player.m_PhoneMobile = QStringLiteral("07700 900123");
    player.m_BirthDay = 5;
    player.m_BirthMonth = 3;
    player.m_BirthYear = 1980;
    Show(player, [](Details& dlg) {
        EXPECT_EQ(dlg.Caption(), "Dialog");
        EXPECT_EQ(dlg.ItemText(Details::kIdTitle), "Anne Smythe");
        QStringList labels, values;
        // Label and value are read by the same index, so the two lists below also fix which value
        // stands beside which label.
        for (int i = 0; i < Details::kFields; ++i) {
            labels << dlg.ItemText(Details::kIdLabel[i]);
            values << dlg.ItemText(Details::kIdValue[i]);
        }
        EXPECT_EQ(labels, QStringList({"Address 1", "Address 2", "Address 3", "Address 4", "Postcode/Zip", "Home phone",
                                       "Work phone", "Mobile phone", "Date of Birth"}));
        EXPECT_EQ(values, QStringList({"1 High Street", "Lower Brindle", "Cotton", "Shire", "CT1 2AB", "01234 567890",
                                       "01234 000111", "07700 900123", "05 Mar 1980"}));
    });
}

TEST_F(PlayerDetails, DatesOfBirthThatAreMissingOrImpossible) {
    struct Case {
        int day, month, year;
        const char* shown;
    };
    // All zeros, or the largest BYTE and WORD values in place of a number, show as a single space.
    // A date with a year but no day and month is invalid rather than blank, and 29 February passes
    // for 1980 but not for 1981.
    const Case cases[] = {
        {0, 0, 0, " "},
        {255, 255, 65535, " "},
        {255, 0, 0, " "},
        {0, 0, 1980, "Invalid DateTime"},
        {31, 4, 1980, "Invalid DateTime"},
        {29, 2, 1981, "Invalid DateTime"},
        {29, 2, 1980, "29 Feb 1980"},
        {5, 13, 1980, "Invalid DateTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.day).arg(c.month).arg(c.year).toStdString());
        CPlayer player(QStringLiteral("Mary Brown"), 4);
        player.m_BirthDay = static_cast<BYTE>(c.day);
        player.m_BirthMonth = static_cast<BYTE>(c.month);
        player.m_BirthYear = static_cast<WORD>(c.year);
        Show(player, [&](Details& dlg) { EXPECT_EQ(dlg.ItemText(Details::kIdBirthDate), c.shown); });
        // The markers are cleared in the player shown, which is a work copy.
        EXPECT_EQ(player.m_BirthDay, c.day == 255 ? 0 : c.day);
        // Only the markers change: 31/4/1980 is shown as invalid, yet its day stays 31 and its
        // year 1980.
        EXPECT_EQ(player.m_BirthYear, c.year == 65535 ? 0 : c.year);
    }
}

}  // namespace
