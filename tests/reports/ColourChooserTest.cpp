/*
 * Drives the colour dialog through ChooseColour and checks its list of names, the values behind
 * some of them and what comes back from each way of closing it. Every test first queues a handler
 * with host.ExpectDialog, because ChooseColour opens the dialog itself and the handler has to be
 * waiting to close it.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/DialogDriver.h"
#include "platform/StandardColours.h"
#include "reports/fontcolour/CDlg_GetColour.h"
#include "reports/fontcolour/FontColourDialogs.h"
#include "support/HeadlessUiTest.h"

namespace {

using C = CDlg_GetColour;

class ColourChooserTest : public HeadlessUiTest {
protected:
    static int Row(C& dlg, const char* name) { return dlg.Item(C::kIdList).FindStringExact(QString::fromLatin1(name)); }
};

TEST_F(ColourChooserTest, SixteenNamesAlphabeticallyWithThePresetSelected) {
    host.ExpectDialog<C>([](C& dlg) {
        DlgItem list = dlg.Item(C::kIdList);
        QStringList names;
        for (int row = 0; row < list.GetCount(); ++row) names << list.GetRowText(row);
        EXPECT_EQ(names, QStringList({"Aqua", "Black", "Blue", "Fuchia", "Green", "Grey", "Lime", "Maroon", "Navy",
                                      "Olive", "Purple", "Red", "Silver", "Teal", "White", "Yellow"}));
        EXPECT_EQ(list.GetCurSel(), Row(dlg, "Navy"));
        DialogDriver(dlg).PressEscape();
    });
    // Navy's value goes in, which is why its row is selected, and Escape hands the same value
    // back.
    EXPECT_EQ(ChooseColour(RGB(0, 0, 128)), RGB(0, 0, 128));
}

TEST_F(ColourChooserTest, EachNameGivesItsValue) {
    struct Case {
        const char* name;
        COLORREF value;
    };
    const Case cases[] = {
        {"Aqua", RGB(0, 255, 255)},     {"Fuchia", RGB(255, 0, 255)}, {"Maroon", RGB(128, 0, 0)},
        {"Silver", RGB(192, 192, 192)}, {"Olive", RGB(128, 128, 0)},  {"Black", RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        // A double click chooses as OK does.
        host.ExpectDialog<C>([&c](C& dlg) { DialogDriver(dlg).DoubleClick(C::kIdList, Row(dlg, c.name)); });
        // White goes in and is not among the cases, so the expected value can only come from the
        // row that was double-clicked.
        EXPECT_EQ(ChooseColour(RGB(255, 255, 255)), c.value) << c.name;
    }
}

TEST_F(ColourChooserTest, AColourNotAmongThemSelectsNothingAndSurvivesOkAndCancel) {
    const COLORREF odd = RGB(12, 34, 56);
    for (const bool ok : {true, false}) {
        host.ExpectDialog<C>([ok](C& dlg) {
            // With no row selected, OK has no name to take a value from and must return the colour
            // passed in, just as Cancel does.
            EXPECT_EQ(dlg.Item(C::kIdList).GetCurSel(), -1);
            DialogDriver user(dlg);
            ok ? user.PressEnter() : user.PressEscape();
        });
        EXPECT_EQ(ChooseColour(odd), odd) << (ok ? "OK" : "Cancel");
    }
}

}  // namespace
