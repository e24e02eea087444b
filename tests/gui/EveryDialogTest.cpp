#include <cxxabi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "DialogRegistry.h"
#include "gui/DialogUnits.h"
#include "gui/QtDialogHost.h"
#include "platform/Dialog.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"

namespace {

QString ClassName(const Dialog& dialog) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status);
    const QString result = status == 0 ? QString::fromLatin1(name) : QString::fromLatin1(typeid(dialog).name());
    std::free(name);
    return result;
}

QString Describe(const ControlTemplate& control, const QRect& rect) {
    return QStringLiteral("control %1 \"%2\" at %3,%4 %5x%6")
        .arg(control.id)
        .arg(control.text)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Pixels a button's or a read-only edit's text keeps clear inside the frame on each side: less, and
// the text seems to touch the border.
constexpr int kTextClearance = 3;

// Whether a one-line text stands clear of its widget's frame on both sides.
bool ClearOfFrame(QWidget* widget, const QString& text) {
    const int frame = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    const int textWidth = QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, text).width();
    return textWidth + 2 * (frame + kTextClearance) <= widget->width();
}

// Whether the widget's text shows whole in its rectangle.
bool TextFits(QWidget* widget, ControlKind kind) {
    const QFontMetrics metrics(widget->font());
    const int width = widget->width();
    switch (kind) {
        case ControlKind::Static: {
            auto* label = static_cast<QLabel*>(widget);
            const QString text = label->text();
            if (text.isEmpty()) return true;
            // Lines broken at the label's width, each a full line high: a word wider than the label or
            // a line below its bottom edge is cut off.
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                if (metrics.horizontalAdvance(word) > width) return false;
            }
            const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
            return needed.height() <= widget->height();
        }
        case ControlKind::CheckBox: {
            auto* check = static_cast<QCheckBox*>(widget);
            return check->text().isEmpty() ||
                   (check->sizeHint().width() <= width && metrics.height() <= widget->height());
        }
        case ControlKind::PushButton: {
            auto* button = static_cast<QPushButton*>(widget);
            return ClearOfFrame(button, button->text()) && metrics.height() <= widget->height();
        }
        case ControlKind::Edit: {
            // A read-only edit shows a text the user cannot scroll.
            auto* line = qobject_cast<QLineEdit*>(widget);
            return !line || !line->isReadOnly() || ClearOfFrame(line, line->text());
        }
        case ControlKind::GroupBox: {
            auto* group = static_cast<QGroupBox*>(widget);
            return group->title().isEmpty() ||
                   metrics.horizontalAdvance(group->title()) + 2 * metrics.averageCharWidth() <= width;
        }
        case ControlKind::ListBox: {
            // Rows flowing into columns: each row within its column.
            auto* list = static_cast<QListWidget*>(widget);
            if (!list->isWrapping()) return true;
            for (int row = 0; row < list->count(); ++row) {
                QString text = list->item(row)->text();
                text.replace(u'\t', u' ');
                if (metrics.horizontalAdvance(text) > list->gridSize().width()) return false;
            }
            return true;
        }
        default:
            return true;
    }
}

// Every fault of the geometry rules in the controls of `owner` shown now: a control outside the window
// (or, on a page, outside the page), two controls covering each other (a frame around its members
// aside), a text that does not show whole.
QStringList GeometryFaults(QtDialogHost& host, const Dialog& owner, QWidget* container) {
    QStringList faults;
    QWidget* window = host.Window();
    const QRect windowRect = window->rect();
    const QRect containerRect(container->mapTo(window, QPoint(0, 0)), container->size());
    if (!windowRect.contains(containerRect)) faults << QStringLiteral("the page reaches outside the window");
    struct Shown {
        int index;
        QRect rect;
    };
    std::vector<Shown> shown;
    for (int i = 0; i < owner.ControlCount(); ++i) {
        QWidget* widget = host.WidgetAt(owner, i);
        if (!widget || !widget->isVisibleTo(window)) continue;
        const ControlTemplate& control = owner.ControlTemplateAt(i);
        const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!windowRect.contains(rect) || !containerRect.contains(rect)) {
            faults << Describe(control, rect) + QStringLiteral(" lies outside its window");
        }
        if (!TextFits(widget, control.kind)) {
            faults << Describe(control, rect) + QStringLiteral(" clips its text \"%1\" (wants %2 pixels)")
                                                    .arg(widget->property("text").toString())
                                                    .arg(widget->sizeHint().width());
        }
        if (control.kind != ControlKind::GroupBox) shown.push_back({i, rect});
        const QTabWidget* sheet = host.SheetWidget();
        if (!owner.Parent() && sheet && control.kind != ControlKind::GroupBox && rect.intersects(sheet->geometry())) {
            faults << Describe(control, rect) + QStringLiteral(" lies under the property sheet");
        }
    }
    for (size_t a = 0; a < shown.size(); ++a) {
        for (size_t b = a + 1; b < shown.size(); ++b) {
            if (!shown[a].rect.intersects(shown[b].rect)) continue;
            faults << Describe(owner.ControlTemplateAt(shown[a].index), shown[a].rect) + QStringLiteral(" covers ") +
                          Describe(owner.ControlTemplateAt(shown[b].index), shown[b].rect);
        }
    }
    return faults;
}

// Fails the test with each fault, naming the window's picture, kept under dialogs/ in the build folder
// when it has faults or when the run asks for pages.
void ReportFaults(const QtDialogHost& qtHost, const QStringList& faults, const QString& name) {
    if (faults.isEmpty() && !KeepEveryPage()) return;
    const QString kept = KeepPage(qtHost.Window()->grab().toImage(),
                                  QStringLiteral("dialogs/") + name + QStringLiteral(".png"), !faults.isEmpty());
    for (const QString& fault : faults) ADD_FAILURE() << fault.toStdString() << " (" << kept.toStdString() << ')';
}

class EveryDialogTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { SetDialogFontGrowth(0); }

    // Answers every box as a person closing it would: some dialogs ask their first question on opening
    // (a league without a player database, say), which is no concern of their geometry.
    LenientHost host;
    ScopedUiHost install{host};
};

// Builds every dialog of the program from the registry, shows each (and each page of its sheet) through
// the Qt host at the default dialog font and at that font 2 points larger, checks the geometry rules
// and keeps a PNG of each in the build folder when asked for pages or when it has faults.
// Every tab of a sheet shows whole and unshortened, with no scroll arrows hiding some of them.
QStringList TabFaults(const QTabWidget& tabs) {
    QStringList faults;
    const QTabBar* bar = tabs.tabBar();
    const QWidget* window = tabs.window();
    const QRect visible = bar->rect().intersected(QRect(bar->mapFrom(window, QPoint(0, 0)), window->size()));
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        if (arrow->isVisible()) faults << QStringLiteral("the tab bar shows scroll arrows");
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const int wanted = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i)).width();
        if (!visible.contains(tab))
            faults << QStringLiteral("tab \"%1\" at %2..%3 is not all visible in 0..%4")
                          .arg(bar->tabText(i))
                          .arg(tab.left())
                          .arg(tab.right())
                          .arg(visible.right());
        else if (tab.width() < wanted)
            faults << QStringLiteral("tab \"%1\" is shortened (%2 of %3 pixels)")
                          .arg(bar->tabText(i))
                          .arg(tab.width())
                          .arg(wanted);
    }
    return faults;
}

// Whether the dialog marks a button of its own as the default one.
bool HasDefaultButton(const Dialog& dialog) {
    for (int i = 0; i < dialog.ControlCount(); ++i) {
        const ControlTemplate& control = dialog.ControlTemplateAt(i);
        if (control.kind == ControlKind::PushButton && (control.style & Style::kDefaultButton)) return true;
    }
    return false;
}

TEST_P(EveryDialogTest, EveryDialogAndPageShowsWhole) {
    const int growth = GetParam();
    SetDialogFontGrowth(growth);
    DialogFixture fixture;
    {
        // The first dialog shown pays for loading the fonts, which no later opening does.
        std::unique_ptr<Dialog> first = DialogRegistry().front().make(fixture);
        const QtDialogHost warmUp(*first, nullptr);
    }
    qint64 slowestSheetNs = 0;
    QString slowestSheet;
    for (const DialogEntry& entry : DialogRegistry()) {
        SCOPED_TRACE(entry.name.toStdString());
        std::unique_ptr<Dialog> dialog = entry.make(fixture);
        ASSERT_EQ(ClassName(*dialog), entry.name);
        QElapsedTimer timer;
        timer.start();
        QtDialogHost qtHost(*dialog, nullptr);
        const qint64 buildNs = timer.nsecsElapsed();
        qtHost.Window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
        const QString stem = entry.name + (growth ? QStringLiteral("-larger") : QString());

        PropertySheet* sheet = dialog->Sheet();
        QStringList pages;
        if (!sheet) {
            qtHost.Flush();
            ReportFaults(qtHost, GeometryFaults(qtHost, *dialog, qtHost.Window()), stem);
            EXPECT_TRUE(entry.pages.isEmpty()) << "the dialog has no sheet";
            continue;
        }
        if (buildNs > slowestSheetNs) {
            slowestSheetNs = buildNs;
            slowestSheet = entry.name;
        }
        QTabWidget* tabs = qtHost.SheetWidget();
        ASSERT_NE(tabs, nullptr);
        qtHost.Flush();
        for (const QString& fault : TabFaults(*tabs)) ADD_FAILURE() << fault.toStdString();
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            SCOPED_TRACE(sheet->TabText(i).toStdString());
            tabs->setCurrentIndex(i);
            qtHost.Flush();
            PropertyPage& page = sheet->GetPage(i);
            pages << ClassName(page);
            if (sheet->GetActiveIndex() != i) {
                // A page that would not be left (a value it refuses) keeps the sheet where it is.
                ADD_FAILURE() << "the page before tab " << i << " could not be left";
                continue;
            }
            QStringList faults = GeometryFaults(qtHost, *dialog, qtHost.Window());
            faults += GeometryFaults(qtHost, page, tabs->widget(i));
            ReportFaults(qtHost, faults, stem + u'-' + QString::number(i + 1));
        }
        EXPECT_EQ(pages.join(u' ').toStdString(), entry.pages.join(u' ').toStdString());
    }
    // Opening a dialog must stay instant; the figure is logged, not asserted, as the machine varies.
    std::cout << "[ timing ] building and fitting the slowest sheet (" << slowestSheet.toStdString() << ") took "
              << slowestSheetNs / 1000 << " us at +" << growth << " points\n";
}

// How a dialog's focus is read once it has opened.
using FocusReader = std::function<FocusTarget(const Dialog&)>;

// What the opening-focus rule finds over the dialogs given: every dialog opens with a focus, on a field
// or on its default button (Return on opening presses it, never a button that adds or opens a dialog of
// its own, "Player #1"); a dialog that ends as it opens has no focus to show. A check that read no
// dialog's focus has checked nothing, and says so.
QStringList OpeningFocusFaults(DialogFixture& fixture, const std::vector<DialogEntry>& entries,
                               const FocusReader& focusOf) {
    QStringList faults;
    int read = 0;
    for (const DialogEntry& entry : entries) {
        std::unique_ptr<Dialog> dialog = entry.make(fixture);
        const QtDialogHost qtHost(*dialog, nullptr);
        if (dialog->IsEnded()) continue;
        const FocusTarget focus = focusOf(*dialog);
        if (!focus.owner || (focus.index < 0 && focus.index != FocusTarget::kTabStrip)) {
            faults << entry.name + QStringLiteral(" opens with no focus");
            continue;
        }
        ++read;
        if (focus.index < 0) continue;  // the tab strip of a sheet without a default button
        const ControlTemplate& control = focus.owner->ControlTemplateAt(focus.index);
        if (control.kind != ControlKind::PushButton) continue;
        const bool isDefault = focus.owner == dialog.get() && ((control.style & Style::kDefaultButton) ||
                                                               (control.id == IDOK && !HasDefaultButton(*dialog)));
        if (!isDefault) {
            faults << QStringLiteral("%1 opens on button %2 \"%3\"").arg(entry.name).arg(control.id).arg(control.text);
        }
    }
    if (read == 0) faults << QStringLiteral("no dialog's focus was read");
    return faults;
}

TEST(EveryDialogOpening, EveryDialogOpensOnAFieldOrItsDefaultButton) {
    DialogFixture fixture;
    const QStringList faults =
        OpeningFocusFaults(fixture, DialogRegistry(), [](const Dialog& dialog) { return dialog.Focus(); });
    for (const QString& fault : faults) ADD_FAILURE() << fault.toStdString();
}

// The check itself: a focus model that reported nothing would pass a check that skipped what it could not
// read. Planted on a few dialogs, a blind reader and one that lands on a button other than the default
// are both caught.
TEST(EveryDialogOpening, TheCheckFailsWhenItReadsNoFocusOrTheWrongButton) {
    DialogFixture fixture;
    const std::vector<DialogEntry> some(DialogRegistry().begin(), DialogRegistry().begin() + 3);
    const QStringList blind = OpeningFocusFaults(fixture, some, [](const Dialog&) { return FocusTarget{}; });
    EXPECT_TRUE(blind.contains(QStringLiteral("no dialog's focus was read"))) << blind.join(u'\n').toStdString();
    EXPECT_TRUE(OpeningFocusFaults(fixture, {}, [](const Dialog& dialog) {
                    return dialog.Focus();
                }).contains(QStringLiteral("no dialog's focus was read")));

    // A button that is not the default one: the last button of the first dialog that has two.
    for (const DialogEntry& entry : DialogRegistry()) {
        std::unique_ptr<Dialog> probe = entry.make(fixture);
        int buttons = 0;
        int other = -1;
        for (int i = 0; i < probe->ControlCount(); ++i) {
            const ControlTemplate& control = probe->ControlTemplateAt(i);
            if (control.kind != ControlKind::PushButton) continue;
            ++buttons;
            if (!(control.style & Style::kDefaultButton) && control.id != IDOK) other = i;
        }
        if (buttons < 2 || other < 0 || !HasDefaultButton(*probe)) continue;
        const QStringList faults = OpeningFocusFaults(fixture, {entry}, [other](const Dialog& dialog) {
            return FocusTarget{const_cast<Dialog*>(&dialog), other};
        });
        ASSERT_EQ(faults.size(), 1) << entry.name.toStdString();
        EXPECT_TRUE(faults.front().startsWith(entry.name + QStringLiteral(" opens on button")));
        return;
    }
    FAIL() << "no dialog with a button beside its default one";
}

INSTANTIATE_TEST_SUITE_P(DialogFont, EveryDialogTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param ? std::string("TwoPointsLarger") : std::string("Default");
                         });

}  // namespace
