/*
 * Checks that QtDialogHost keeps a Dialog and its Qt widgets in step, using one dialog that has
 * every control kind under test and writes what its handlers hear to a log. The fixture shows that
 * dialog in an active window and empties the log, then each test acts on one side and reads the
 * other: widget input must reach the handlers in the right order, while changes made by code must
 * reach the widgets and leave the log empty. Closing, page vetoes and the scaling of dialog units
 * are covered as well.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "gui/QtDialogHost.h"
#include "platform/DataExchange.h"
#include "platform/DialogDriver.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"
#include "support/HeadlessUiTest.h"

namespace {

// The ids double as the widgets' object names. Both sheet pages use kPageEdit, so an id is unique
// only within its owning dialog or page.
enum Id {
    kLeftLabel = 100,
    kCentreLabel,
    kRightLabel,
    kFrame,
    kName,
    kDigits,
    kReadOnly,
    kRightEdit,
    kNote,
    kPlainNote,
    kCheck,
    kLeftCheck,
    kButton,
    kDropList,
    kEditableCombo,
    kSortedCombo,
    kSingleList,
    kMultipleList,
    kExtendedList,
    kColumnList,
    kTabbedList,
    kReport,
    kProgress,
    kDate,
    kPageEdit = 200,
};

class NamePage : public PropertyPage {
public:
    NamePage(int templateId)
        : PropertyPage(DialogTemplate(templateId, QStringLiteral("Page"), 150, 60).Edit(kPageEdit, 7, 7, 60, 12)) {}
    // While this is true the page refuses to be left, because OnKillActive returns false.
    bool m_Locked = false;

protected:
    bool OnKillActive() override { return !m_Locked; }
};

// Every control kind, a sheet of two pages, and handlers that log what reaches them.
class EveryControlDialog : public Dialog {
public:
    EveryControlDialog() : Dialog(Template()) {
        // The text is read back from the dialog and not from the widget, so the entry proves that
        // the dialog was updated before its handler ran.
        OnChanged(kName, [this] { m_Log << QStringLiteral("change %1").arg(ItemText(kName)); });
        OnKillFocus(kName, [this] {
            // UpdateData(true) runs DoDataExchange, which copies the edit into m_Name. The entry
            // logged next therefore shows the exchanged value, not the raw control text.
            UpdateData(true);
            m_Log << QStringLiteral("kill %1").arg(m_Name);
        });
        OnClicked(kCheck, [this] { m_Log << QStringLiteral("check %1").arg(GetCheck(kCheck)); });
        OnClicked(kButton, [this] { m_Log << QStringLiteral("button"); });
        OnSelChange(kSingleList, [this] { m_Log << QStringLiteral("select %1").arg(Item(kSingleList).GetCurSel()); });
        OnSelChange(kDropList, [this] { m_Log << QStringLiteral("drop %1").arg(Item(kDropList).GetCurSel()); });
    }

    QStringList m_Log;
    QString m_Name;
    NamePage m_Page1{183};
    NamePage m_Page2{184};
    // The sheet is given the pages by reference, so it is declared after them and destroyed before
    // them.
    PropertySheet m_Sheet;

    static const DialogTemplate& Template() {
        // Being static, the template can be built before any dialog exists, as the constructor's
        // base initialiser needs, and a test can walk its controls without a dialog. Positions and
        // sizes are in dialog units, not pixels.
        static const DialogTemplate t =
            DialogTemplate(999, QStringLiteral("Template caption"), 400, 330)
                .Label(kLeftLabel, QStringLiteral("&Left"), 7, 7, 60, 8)
                .Label(kCentreLabel, QStringLiteral("Centre"), 70, 7, 60, 8, Style::kCenter)
                .Label(kRightLabel, QStringLiteral("Right"), 140, 7, 60, 8, Style::kRight)
                .GroupBox(kFrame, QStringLiteral("Frame"), 4, 20, 200, 120)
                .Edit(kName, 7, 30, 80, 12)
                .Edit(kDigits, 90, 30, 40, 12, Style::kDigitsOnly)
                .Edit(kReadOnly, 7, 45, 80, 12, Style::kReadOnly)
                .Edit(kRightEdit, 90, 45, 40, 12, Style::kRight)
                .Edit(kNote, 7, 60, 120, 30, Style::kMultiLine | Style::kWantReturn)
                .Edit(kPlainNote, 7, 95, 120, 30, Style::kMultiLine)
                .CheckBox(kCheck, QStringLiteral("Played"), 210, 30, 60, 10)
                .CheckBox(kLeftCheck, QStringLiteral("Hcp"), 210, 45, 60, 10, Style::kLeftText)
                .Button(kButton, QStringLiteral("Random"), 210, 60, 50, 14)
                .Combo(kDropList, 210, 80, 80, 60)
                .Combo(kEditableCombo, 210, 95, 80, 60, Style::kEditable)
                .Combo(kSortedCombo, 210, 110, 80, 60, Style::kSorted)
                .ListBox(kSingleList, 300, 7, 90, 40)
                .ListBox(kMultipleList, 300, 50, 90, 40, Style::kMultipleSel)
                .ListBox(kExtendedList, 300, 95, 90, 40, Style::kExtendedSel)
                .ListBox(kColumnList, 300, 140, 90, 40, Style::kMultiColumn)
                .ListBox(kTabbedList, 300, 185, 90, 40, Style::kSorted)
                .ListView(kReport, 210, 140, 80, 60)
                .Progress(kProgress, 210, 205, 80, 10)
                .DatePicker(kDate, 210, 220, 80, 12)
                .DefButton(IDOK, QStringLiteral("Finished"), 7, 310, 50, 14);
        return t;
    }

protected:
    void OnInitDialog() override {
        Dialog::OnInitDialog();
        // This differs from the template's caption on purpose: the window title must follow the
        // caption set at run time.
        SetCaption(QStringLiteral("Every Control"));
        for (int id :
             {kDropList, kEditableCombo, kSortedCombo, kSingleList, kMultipleList, kExtendedList, kColumnList}) {
            // Sorted and unsorted controls get the same strings in the same order, so row 0 tells
            // them apart: "Alpha" where kSorted is set on the combo, "beta" in the plain drop
            // list.
            for (const char* text : {"beta", "Alpha", "gamma"}) Item(id).AddString(QString::fromLatin1(text));
        }
        Item(kColumnList).SetColumnWidth(40);
        Item(kTabbedList).SetTabStops({35, 70});
        Item(kTabbedList).AddString(QStringLiteral(" 8\t11\tCadets"));
        Item(kReport).InsertColumn(0, QStringLiteral("Name"), 60);
        Item(kReport).InsertColumn(1, QStringLiteral("Avg"), 30, Style::kRight);
        // AddString returns the new row's index, which SetItemText needs to fill column 1, the
        // second column, of that same row.
        Item(kReport).SetItemText(Item(kReport).AddString(QStringLiteral("Anne")), 1, QStringLiteral("171"));
        Item(kProgress).SetRange(0, 100);
        Item(kProgress).SetPos(40);
        Item(kDate).SetFormat(QStringLiteral("dd-MMM-yyyy"));
        Item(kDate).SetTime(CTime(2024, 3, 5, 12, 0, 0));
        SetCheck(kLeftCheck, 1);
        m_Sheet.AddPage(m_Page1);
        m_Sheet.AddPage(m_Page2);
        m_Sheet.Create(*this, 4, 140);
        // Both page templates are captioned "Page", so the tabs are given their own names once the
        // sheet has been created.
        m_Sheet.SetTabText(0, QStringLiteral("Player"));
        m_Sheet.SetTabText(1, QStringLiteral("Contact Details"));
        // Starting in the name edit matters to the tests: the first move of the focus elsewhere is
        // what logs a "kill" entry.
        SetFocus(kName);
    }
    void DoDataExchange(DataExchange& dx) override { dx.Text(kName, m_Name); }
};

class QtDialogHostTest : public HeadlessUiTest {
protected:
    void SetUp() override {
        qtHost = std::make_unique<QtDialogHost>(dlg, nullptr);
        qtHost->Window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost->Window()));
        qtHost->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(qtHost->Window()));
        // Filling the dialog and activating its window may already have reached handlers, so the
        // log is emptied last and holds only what the test itself causes.
        dlg.m_Log.clear();
    }
    void TearDown() override {
        // The host works on dlg, so it goes first, before the base class takes down the headless
        // set-up.
        qtHost.reset();
        HeadlessUiTest::TearDown();
    }

    // Returns null both when the id has no widget and when the widget is of another class, so a
    // non-null result also proves the class. Pass a page as owner to reach a control inside the
    // sheet; without one the id is looked up in dlg.
    template <typename T>
    T* Widget(int id, const Dialog* owner = nullptr) {
        QWidget* widget = qtHost->WidgetFor(owner ? *owner : dlg, id);
        return qobject_cast<T*>(widget);
    }

    EveryControlDialog dlg;
    std::unique_ptr<QtDialogHost> qtHost;
};

TEST_F(QtDialogHostTest, EveryControlKindRendersWithItsId) {
    EXPECT_EQ(qtHost->Window()->windowTitle(), "Every Control");
    for (const ControlTemplate& control : EveryControlDialog::Template().Controls()) {
        QWidget* widget = qtHost->WidgetFor(dlg, control.id);
        ASSERT_NE(widget, nullptr) << control.id;
        // The object name is the id in decimal, "104" for kName, which is also how Control in
        // ModalScript.h finds a widget.
        EXPECT_EQ(widget->objectName(), QString::number(control.id));
    }
    EXPECT_NE(Widget<QLabel>(kLeftLabel), nullptr);
    EXPECT_NE(Widget<QGroupBox>(kFrame), nullptr);
    EXPECT_NE(Widget<QLineEdit>(kName), nullptr);
    EXPECT_NE(Widget<QPlainTextEdit>(kNote), nullptr);
    EXPECT_NE(Widget<QCheckBox>(kCheck), nullptr);
    EXPECT_NE(Widget<QPushButton>(kButton), nullptr);
    EXPECT_NE(Widget<QComboBox>(kDropList), nullptr);
    EXPECT_NE(Widget<QListWidget>(kSingleList), nullptr);
    EXPECT_NE(Widget<QTreeWidget>(kReport), nullptr);
    EXPECT_NE(Widget<QProgressBar>(kProgress), nullptr);
    EXPECT_NE(Widget<QDateTimeEdit>(kDate), nullptr);
    // The same id must give a widget for each page, which only the owner argument can tell apart.
    EXPECT_NE(Widget<QLineEdit>(kPageEdit, &dlg.m_Page1), nullptr);
    EXPECT_NE(Widget<QLineEdit>(kPageEdit, &dlg.m_Page2), nullptr);
}

TEST_F(QtDialogHostTest, WidgetsShowTheTemplateAndTheDialogState) {
    // Base units depend on the font in use, so expected pixels are computed from them. With units
    // of 6 by 13, for example, the name edit {7, 30, 80, 12} would be 11, 49, 120 by 20 pixels.
    const DialogBaseUnits& units = qtHost->BaseUnits();
    EXPECT_GT(units.x, 0);
    EXPECT_GT(units.y, units.x);
    EXPECT_EQ(Widget<QLineEdit>(kName)->geometry(), ToPixels({7, 30, 80, 12}, units));
    EXPECT_EQ(qtHost->Window()->size(), QSize(HorizontalPixels(400, units), VerticalPixels(330, units)));

    // The ampersand in "&Left" marks a keyboard mnemonic and must not appear in the label.
    EXPECT_EQ(Widget<QLabel>(kLeftLabel)->text(), "Left");
    EXPECT_TRUE(Widget<QLabel>(kCentreLabel)->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(Widget<QLabel>(kRightLabel)->alignment() & Qt::AlignRight);
    EXPECT_EQ(Widget<QGroupBox>(kFrame)->title(), "Frame");
    EXPECT_TRUE(Widget<QLineEdit>(kReadOnly)->isReadOnly());
    EXPECT_NE(Widget<QLineEdit>(kDigits)->validator(), nullptr);
    EXPECT_TRUE(Widget<QLineEdit>(kRightEdit)->alignment() & Qt::AlignRight);
    // Text to the left of the box is done by reversing the layout direction, since a QCheckBox
    // draws its box first.
    EXPECT_EQ(Widget<QCheckBox>(kLeftCheck)->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(Widget<QCheckBox>(kLeftCheck)->isChecked());
    EXPECT_TRUE(qtHost->WidgetFor(dlg, IDOK)->property("default").toBool());
    EXPECT_EQ(Widget<QPushButton>(IDOK)->text(), "Finished");
    EXPECT_FALSE(Widget<QComboBox>(kDropList)->isEditable());
    EXPECT_TRUE(Widget<QComboBox>(kEditableCombo)->isEditable());
    EXPECT_EQ(Widget<QComboBox>(kSortedCombo)->itemText(0), "Alpha");
    EXPECT_EQ(Widget<QComboBox>(kDropList)->itemText(0), "beta");
    EXPECT_EQ(Widget<QListWidget>(kMultipleList)->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_EQ(Widget<QListWidget>(kExtendedList)->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(Widget<QListWidget>(kColumnList)->isWrapping());
    // The tabs stay in the item's text, so the columns are a matter of drawing and the string
    // survives whole.
    EXPECT_EQ(Widget<QListWidget>(kTabbedList)->item(0)->text(), " 8\t11\tCadets");
    QTreeWidget* report = Widget<QTreeWidget>(kReport);
    EXPECT_EQ(report->headerItem()->text(1), "Avg");
    EXPECT_EQ(report->topLevelItem(0)->text(1), "171");
    EXPECT_EQ(Widget<QProgressBar>(kProgress)->value(), 40);
    EXPECT_EQ(Widget<QDateTimeEdit>(kDate)->text(), "05-Mar-2024");

    QTabWidget* tabs = qtHost->SheetWidget();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), "Contact Details");
    EXPECT_EQ(tabs->pos(), QPoint(HorizontalPixels(4, units), VerticalPixels(140, units)));
}

// The same handler hears the same thing whether a person types into the widget or a test drives it.
TEST_F(QtDialogHostTest, TypedValueReachesTheSameHandlerAsInTheHeadlessHost) {
    // Real keys arrive one at a time and each changes the text, giving two entries. The driver
    // below sets the whole text at once and gives one.
    QTest::keyClicks(Widget<QLineEdit>(kName), QStringLiteral("12"));
    EXPECT_EQ(dlg.m_Log, QStringList({"change 1", "change 12"}));
    EXPECT_EQ(dlg.ItemText(kName), "12");

    EveryControlDialog headless;
    headless.StartModal(nullptr);
    DialogDriver(headless).Type(kName, QStringLiteral("12"));
    EXPECT_EQ(headless.m_Log, QStringList({"change 12"}));
    headless.FinishModal();

    // The validator drops the "x", leaving "42". This edit has no handler, so nothing is added to
    // the log.
    QTest::keyClicks(Widget<QLineEdit>(kDigits), QStringLiteral("4x2"));
    EXPECT_EQ(dlg.ItemText(kDigits), "42");
    QTest::mouseClick(Widget<QCheckBox>(kCheck), Qt::LeftButton);
    QTest::mouseClick(Widget<QPushButton>(kButton), Qt::LeftButton);
    Widget<QComboBox>(kDropList)->activated(2);  // as the drop-down list does when a row is chosen
    // mid(2) skips the two "change" entries. The name edit's loss of focus must be logged ahead of
    // the check box's click, so a click handler can count on the value already being exchanged.
    EXPECT_EQ(dlg.m_Log.mid(2), QStringList({"kill 12", "check 1", "button", "drop 2"}));
    EXPECT_EQ(dlg.Item(kDropList).GetCurSel(), 2);
}

TEST_F(QtDialogHostTest, ClickingAnotherControlDeliversTheFocusLoss) {
    QTest::keyClicks(Widget<QLineEdit>(kName), QStringLiteral("Ann"));
    QTest::mouseClick(Widget<QLineEdit>(kRightEdit), Qt::LeftButton);
    // Queued events are run first, so a focus change delivered late is still seen. The edit
    // clicked has no handlers, which leaves "kill Ann" as the last entry.
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.m_Log.back(), "kill Ann");
    EXPECT_EQ(dlg.FocusedId(), kRightEdit);
}

TEST_F(QtDialogHostTest, ProgrammaticChangesFireNoHandler) {
    dlg.SetItemText(kName, QStringLiteral("77"));
    dlg.SetCheck(kCheck, 1);
    dlg.Item(kSingleList).SetCurSel(1);
    dlg.Item(kDropList).SetCurSel(0);
    // Dialog text separates lines with "\r\n" while QPlainTextEdit uses "\n", so the host has to
    // convert on the way to the widget.
    dlg.SetItemText(kNote, QStringLiteral("a\r\nb"));
    dlg.ShowItem(kButton, false);
    // This takes the focus from the name edit, yet the log must stay empty: a focus move made by
    // code is no more reported than a changed value.
    dlg.SetFocus(kDigits);
    QCoreApplication::processEvents();
    EXPECT_EQ(Widget<QLineEdit>(kName)->text(), "77");
    EXPECT_TRUE(Widget<QCheckBox>(kCheck)->isChecked());
    EXPECT_TRUE(Widget<QListWidget>(kSingleList)->item(1)->isSelected());
    EXPECT_EQ(Widget<QComboBox>(kDropList)->currentIndex(), 0);
    EXPECT_EQ(Widget<QPlainTextEdit>(kNote)->toPlainText(), "a\nb");
    EXPECT_FALSE(Widget<QPushButton>(kButton)->isVisible());
    EXPECT_TRUE(Widget<QLineEdit>(kDigits)->hasFocus());
    EXPECT_TRUE(dlg.m_Log.isEmpty());
}

TEST_F(QtDialogHostTest, EnterInAnEditDeliversItsFocusLossBeforeOk) {
    QTest::keyClicks(Widget<QLineEdit>(kName), QStringLiteral("Bo"));
    QTest::keyClick(Widget<QLineEdit>(kName), Qt::Key_Return);
    // Enter presses the default button without moving the focus, so the focus loss has to be
    // delivered explicitly. Without it the dialog would end before the typed text was copied into
    // m_Name.
    EXPECT_EQ(dlg.m_Log.back(), "kill Bo");
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_FALSE(qtHost->Window()->isVisible());
}

TEST_F(QtDialogHostTest, EnterInAMultiLineEditFollowsItsStyle) {
    QPlainTextEdit* note = Widget<QPlainTextEdit>(kNote);
    QTest::keyClicks(note, QStringLiteral("a"));
    // kNote has kWantReturn, so Enter starts a new line here and the dialog stays open. kPlainNote
    // lacks it, and there Enter counts as OK.
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("b"));
    // The conversion of line ends also runs the other way: the widget's "\n" comes back as "\r\n".
    EXPECT_EQ(dlg.ItemText(kNote), "a\r\nb");
    EXPECT_FALSE(dlg.IsEnded());
    // The click goes to the viewport, which takes the mouse events of a text edit, and moves the
    // focus before Enter is sent.
    QTest::mouseClick(Widget<QPlainTextEdit>(kPlainNote)->viewport(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::keyClick(Widget<QPlainTextEdit>(kPlainNote), Qt::Key_Return);
    EXPECT_EQ(dlg.Result(), IDOK);
}

TEST_F(QtDialogHostTest, EscapeAndTheCloseBoxCancel) {
    QTest::keyClick(Widget<QLineEdit>(kName), Qt::Key_Escape);
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    EXPECT_FALSE(qtHost->Window()->isVisible());

    // The first dialog has already ended, so closing the window is tried on a second one with its
    // own host.
    EveryControlDialog other;
    QtDialogHost otherHost(other, nullptr);
    otherHost.Window()->show();
    otherHost.Window()->close();
    EXPECT_TRUE(other.IsEnded());
    EXPECT_EQ(other.Result(), IDCANCEL);
}

TEST_F(QtDialogHostTest, TabClickFollowsThePagesVeto) {
    QTabWidget* tabs = qtHost->SheetWidget();
    QTabBar* bar = tabs->tabBar();
    dlg.m_Page1.m_Locked = true;
    // A tab bar switches by itself when clicked, so after a veto both the sheet's index and the
    // visible tab are checked: the two must still agree on page 0.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    dlg.m_Page1.m_Locked = false;
    // With the lock off the same click must succeed, which shows that the veto, and not a missed
    // click, kept the page before.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClicks(Widget<QLineEdit>(kPageEdit, &dlg.m_Page2), QStringLiteral("x"));
    EXPECT_EQ(dlg.m_Page2.ItemText(kPageEdit), "x");
    // Nothing was typed into the name edit, so the entry ends after the space.
    EXPECT_EQ(dlg.m_Log.back(), "kill ");  // the focus left the dialog's name edit for the tab
}

TEST(DialogUnitsTest, ScaleRoundsToTheNearestPixel) {
    const DialogBaseUnits units{6, 13};
    // Horizontal units scale by 6/4 and vertical ones by 13/8: x 10.5 becomes 11, y 11.375 becomes
    // 11, width is exactly 75 and height 22.75 becomes 23.
    EXPECT_EQ(ToPixels({7, 7, 50, 14}, units), QRect(11, 11, 75, 23));
    // Halves round away from zero on both sides: -42/4 is -10.5 and gives -11, and 5/2 is 2.5 and
    // gives 3. Plain integer division would cut these to -10 and 2.
    EXPECT_EQ(MulDivRound(-7, 6, 4), -11);
    EXPECT_EQ(MulDivRound(5, 1, 2), 3);
}

}  // namespace
