#include <gtest/gtest.h>

#include <QDateTimeEdit>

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

}  // namespace
