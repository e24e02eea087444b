#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QTest>

#include "admin/CDlg_Junior_Categories.h"
#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Change_Date_Played.h"
#include "gui/QtDialogHost.h"
#include "support/HeadlessUiTest.h"

namespace {

using D = CDlg_Change_Date_Played;

// The date played is a date and a time: the Qt picker must show the time and hand a changed time back,
// not only the day.
TEST(DateTimePicker, ShowsTheTimeOfDayAndHandsAChangedTimeBack) {
    D dlg;
    dlg.m_DatePlayed = CTime(2023, 3, 7, 19, 30, 0);
    QtDialogHost qt(dlg, nullptr);
    auto* picker = qobject_cast<QDateTimeEdit*>(qt.WidgetFor(dlg, D::kIdPicker));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->text(), QStringLiteral("Tue 07-Mar-2023  07:30 PM"));

    picker->setDateTime(QDateTime(QDate(2023, 3, 14), QTime(20, 15)));
    EXPECT_EQ(dlg.Item(D::kIdPicker).GetTime(), CTime(2023, 3, 14, 20, 15, 0));
}

class DateTimePickerKeys : public HeadlessUiTest {
protected:
    // The picker of the dialog shown in an active window, where the keys reach it; null when it is not.
    static QDateTimeEdit* ShownPicker(QtDialogHost& qt, Dialog& dlg, int id) {
        qt.Window()->show();
        qt.Window()->activateWindow();
        if (!QTest::qWaitForWindowActive(qt.Window())) return nullptr;
        return qobject_cast<QDateTimeEdit*>(qt.WidgetFor(dlg, id));
    }
};

// A date typed part by part lands where it is typed: each part, once typed whole, hands the keys on to the
// next, as a desktop date edit does, and a part the dialog took keeps the keys where they were. The
// dialog hears every change at once.
TEST_F(DateTimePickerKeys, EachPartTypedLandsWhereItIsTyped) {
    D dlg;
    dlg.m_DatePlayed = CTime(2023, 3, 7, 19, 30, 0);
    QtDialogHost qt(dlg, nullptr);
    QDateTimeEdit* picker = ShownPicker(qt, dlg, D::kIdPicker);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), picker);
    // Tab goes on from the weekday to the day, as in any date edit.
    QTest::keyClick(picker, Qt::Key_Tab);
    ASSERT_EQ(picker->currentSection(), QDateTimeEdit::DaySection);

    struct Step {
        const char* keys;
        QDateTimeEdit::Section next;
        CTime date;
    };
    const Step steps[] = {
        {"14", QDateTimeEdit::MonthSection, CTime(2023, 3, 14, 19, 30, 0)},
        {"Apr", QDateTimeEdit::YearSection, CTime(2023, 4, 14, 19, 30, 0)},
        {"2024", QDateTimeEdit::HourSection, CTime(2024, 4, 14, 19, 30, 0)},
        {"08", QDateTimeEdit::MinuteSection, CTime(2024, 4, 14, 20, 30, 0)},
        {"45", QDateTimeEdit::AmPmSection, CTime(2024, 4, 14, 20, 45, 0)},
        {"AM", QDateTimeEdit::AmPmSection, CTime(2024, 4, 14, 8, 45, 0)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys);
        QTest::keyClicks(picker, QString::fromLatin1(step.keys));
        qt.Flush();
        EXPECT_EQ(picker->currentSection(), step.next) << picker->text().toStdString();
        EXPECT_EQ(dlg.Item(D::kIdPicker).GetTime(), step.date) << picker->text().toStdString();
    }
    EXPECT_EQ(picker->text(), QStringLiteral("Sun 14-Apr-2024  08:45 AM"));
}

// A picker of a date alone (the juniors' qualifying date, kept at noon) takes its parts as typed too.
TEST_F(DateTimePickerKeys, ADateAloneTakesEachPartAsTyped) {
    using J = CDlg_Junior_Categories;
    CQuorvelDoc doc;
    doc.m_JuniorAgeDate = CTime(2024, 9, 1, 12, 0, 0);
    J dlg;
    dlg.m_League = &doc;
    QtDialogHost qt(dlg, nullptr);
    QDateTimeEdit* picker = ShownPicker(qt, dlg, J::kIdDate);
    ASSERT_NE(picker, nullptr);
    picker->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(picker->currentSection(), QDateTimeEdit::DaySection);
    QTest::keyClicks(picker, QStringLiteral("15"));
    qt.Flush();
    EXPECT_EQ(picker->currentSection(), QDateTimeEdit::MonthSection);
    QTest::keyClicks(picker, QStringLiteral("Oct2025"));
    qt.Flush();
    EXPECT_EQ(picker->text(), QStringLiteral("15-Oct-2025"));
    EXPECT_EQ(dlg.Item(J::kIdDate).GetTime(), CTime(2025, 10, 15, 12, 0, 0));
}

}  // namespace
