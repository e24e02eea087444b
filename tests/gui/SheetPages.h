#pragma once

#include <gtest/gtest.h>

#include <QTabWidget>

#include "gui/QtDialogHost.h"
#include "platform/PropertySheet.h"

// Shows each page of a sheet on the Qt host in turn, last first, and checks that it has a widget for
// every control of its template.
inline void ExpectEveryPageShown(QtDialogHost& qtHost, PropertySheet& sheet) {
    QTabWidget* tabs = qtHost.SheetWidget();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), sheet.GetPageCount());
    for (int i = tabs->count() - 1; i >= 0; --i) {
        tabs->setCurrentIndex(i);
        qtHost.Flush();
        PropertyPage& page = sheet.GetPage(i);
        for (const ControlTemplate& control : page.Template().Controls()) {
            if (control.id == IDC_STATIC) continue;
            EXPECT_NE(qtHost.WidgetFor(page, control.id), nullptr) << "page " << i << ", control " << control.id;
        }
    }
}
