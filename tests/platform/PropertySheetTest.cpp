#include <gtest/gtest.h>

#include "platform/DataExchange.h"
#include "platform/DialogDriver.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"
#include "support/HeadlessUiTest.h"

namespace {

constexpr int kIdValue = 1001;  // on both pages and, as a check box, on the dialog itself

// A page editing one number, committed to its working copy when the edit loses the focus.
class NumberPage : public PropertyPage {
public:
    NumberPage(int templateId, const char* caption)
        : PropertyPage(
              DialogTemplate(templateId, QString::fromLatin1(caption), 200, 100).Edit(kIdValue, 7, 7, 40, 12)) {
        OnKillFocus(kIdValue, [this] {
            if (UpdateData(true)) m_Committed = m_Value;
        });
    }

    int m_Value = 0;
    int m_Committed = 0;
    int m_Inits = 0;
    int m_Activations = 0;
    bool m_Locked = false;     // refuses to be left
    bool m_HideValue = false;  // shows nothing that takes the focus

protected:
    void OnInitDialog() override {
        ++m_Inits;
        PropertyPage::OnInitDialog();
        if (m_HideValue) ShowItem(kIdValue, false);
    }
    void DoDataExchange(DataExchange& dx) override { dx.Text(kIdValue, m_Value); }
    void OnSetActive() override {
        ++m_Activations;
        PropertyPage::OnSetActive();
    }
    bool OnKillActive() override { return !m_Locked && PropertyPage::OnKillActive(); }
};

class TabbedDialog : public Dialog {
public:
    TabbedDialog()
        : Dialog(DialogTemplate(168, QStringLiteral("Dialog"), 387, 166)
                     .CheckBox(kIdValue, QStringLiteral("Apply"), 7, 140, 60, 10)
                     .DefButton(IDOK, QStringLiteral("OK"), 7, 150, 50, 14)) {}

    NumberPage m_Page1{183, "Page one"};
    NumberPage m_Page2{184, "Page two"};
    PropertySheet m_Sheet;
    bool m_FocusOk = false;  // the dialog's own code puts the focus on OK

protected:
    void OnInitDialog() override {
        Dialog::OnInitDialog();
        SetCaption(QStringLiteral("Blind Scores"));
        if (m_Sheet.GetPageCount() == 0) {
            m_Sheet.AddPage(m_Page1);
            m_Sheet.AddPage(m_Page2);
        }
        m_Sheet.Create(*this, 4, 4);
        m_Sheet.SetTabText(1, QStringLiteral("Miscellaneous"));
        if (m_FocusOk) SetFocus(IDOK);
    }
};

class PropertySheetTest : public HeadlessUiTest {
protected:
    void SetUp() override { dlg.StartModal(nullptr); }
    void TearDown() override {
        dlg.FinishModal();
        HeadlessUiTest::TearDown();
    }

    TabbedDialog dlg;
    DialogDriver user{dlg};
};

TEST_F(PropertySheetTest, PagesComeToLifeWhenFirstShown) {
    EXPECT_EQ(dlg.Sheet(), &dlg.m_Sheet);
    EXPECT_EQ(dlg.ActivePage(), &dlg.m_Page1);
    EXPECT_EQ(dlg.m_Page1.m_Inits, 1);
    EXPECT_EQ(dlg.m_Page2.m_Inits, 0);
    EXPECT_EQ(dlg.m_Sheet.TabText(0), "Page one");
    EXPECT_EQ(dlg.m_Sheet.TabText(1), "Miscellaneous");

    ASSERT_TRUE(user.SelectTab(1));
    ASSERT_TRUE(user.SelectTab(0));
    ASSERT_TRUE(user.SelectTab(1));
    EXPECT_EQ(dlg.m_Page2.m_Inits, 1);
    EXPECT_EQ(dlg.m_Page2.m_Activations, 2);
    EXPECT_EQ(dlg.m_Page1.m_Activations, 2);
}

// A sheet opens with the focus on its page, so that keys act on the page at once; the dialog's own
// choice of focus wins, and a page with nothing to focus leaves it on the default button.
TEST_F(PropertySheetTest, ASheetOpensWithTheFocusOnItsFirstPage) {
    EXPECT_EQ(dlg.Focus(), (FocusTarget{&dlg.m_Page1, dlg.m_Page1.IndexOf(kIdValue)}));
    EXPECT_EQ(dlg.FocusedId(), 0);

    TabbedDialog placed;
    placed.m_FocusOk = true;
    placed.StartModal(nullptr);
    EXPECT_EQ(placed.FocusedId(), IDOK);
    placed.FinishModal();

    TabbedDialog empty;
    empty.m_Page1.m_HideValue = true;
    empty.StartModal(nullptr);
    // Nothing on the page to type into: the default button, which Return presses.
    EXPECT_EQ(empty.FocusedId(), IDOK);
    // Tab still goes round the whole window from there: back to the dialog's own box.
    ASSERT_TRUE(DialogDriver(empty).PressTab(true));
    EXPECT_EQ(empty.FocusedId(), kIdValue);
    empty.FinishModal();
}

// Ctrl+Tab turns the pages round from wherever the focus is; a page that will not be left stays.
TEST_F(PropertySheetTest, CtrlTabTurnsThePagesRound) {
    dlg.SetFocus(IDOK);
    EXPECT_TRUE(user.PressCtrlTab());
    EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(DialogDriver(dlg.m_Page2).PressCtrlTab());
    EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 0);
    EXPECT_TRUE(user.PressCtrlTab(true));
    EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 1);
    dlg.m_Page2.m_Locked = true;
    EXPECT_FALSE(user.PressCtrlTab());
    EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 1);
}

TEST_F(PropertySheetTest, RefusedValueKeepsThePageShown) {
    DialogDriver page(dlg.m_Page1);
    ASSERT_TRUE(page.Type(kIdValue, QStringLiteral("abc")));
    // Leaving the edit for the tab strip refuses the value, and the click on the tab is lost.
    host.ExpectMessage(QStringLiteral("Enter an integer."));
    EXPECT_FALSE(user.SelectTab(1));
    EXPECT_EQ(dlg.ActivePage(), &dlg.m_Page1);
    EXPECT_EQ(dlg.m_Page1.FocusedId(), kIdValue);

    // With the focus elsewhere, leaving the page itself refuses the value.
    dlg.SetFocus(IDOK);
    host.ExpectMessage(QStringLiteral("Enter an integer."));
    EXPECT_FALSE(user.SelectTab(1));
    EXPECT_EQ(dlg.ActivePage(), &dlg.m_Page1);
    EXPECT_EQ(dlg.m_Page2.m_Inits, 0);
    EXPECT_EQ(dlg.m_Page1.FocusedId(), kIdValue);
    EXPECT_EQ(host.Messages().size(), 2u);
}

TEST_F(PropertySheetTest, DeactivateVetoKeepsThePageShown) {
    dlg.m_Page1.m_Locked = true;
    EXPECT_FALSE(user.SelectTab(1));
    EXPECT_FALSE(dlg.m_Sheet.SetActivePage(1));
    EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 0);
    EXPECT_EQ(dlg.m_Page2.m_Inits, 0);
    dlg.m_Page1.m_Locked = false;
    EXPECT_TRUE(user.SelectTab(1));
    EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 1);
}

TEST_F(PropertySheetTest, ControlsOfAHiddenPageCannotBeReached) {
    ASSERT_TRUE(user.SelectTab(1));
    DialogDriver page1(dlg.m_Page1);
    EXPECT_FALSE(page1.Type(kIdValue, QStringLiteral("5")));
    DialogDriver page2(dlg.m_Page2);
    EXPECT_TRUE(page2.Type(kIdValue, QStringLiteral("5")));
    // The dialog's own control of the same id is another control.
    EXPECT_TRUE(user.Click(kIdValue));
    EXPECT_EQ(dlg.GetCheck(kIdValue), 1);
    EXPECT_EQ(dlg.m_Page2.m_Committed, 5);
}

TEST_F(PropertySheetTest, ShowingAPageAgainShowsItsMembers) {
    ASSERT_TRUE(user.SelectTab(1));
    dlg.m_Page1.m_Value = 77;
    ASSERT_TRUE(user.SelectTab(0));
    EXPECT_EQ(dlg.m_Page1.ItemText(kIdValue), "77");
}

// Whatever an edit of a page shows when Enter closes the dialog reaches its working copy first.
TEST_F(PropertySheetTest, EnterInAPageEditCommitsItBeforeOk) {
    TabbedDialog modal;
    host.ExpectDialog<TabbedDialog>([](TabbedDialog& d) {
        DialogDriver user(d);
        ASSERT_TRUE(user.SelectTab(1));
        ASSERT_TRUE(DialogDriver(d.m_Page2).Type(kIdValue, QStringLiteral("42")));
        ASSERT_TRUE(user.PressEnter());
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_EQ(modal.m_Page2.m_Committed, 42);
    EXPECT_EQ(modal.Caption(), "Blind Scores");
}

}  // namespace
