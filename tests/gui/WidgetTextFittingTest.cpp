#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <cstdlib>
#include <limits>
#include <memory>

#include "gui/DialogUnits.h"
#include "gui/WidgetTextFitting.h"
#include "platform/DialogTemplate.h"

namespace {

constexpr int kGap = 3;
constexpr int kTop = 20;
constexpr int kHeight = 24;
constexpr int kNoLimit = std::numeric_limits<int>::max();
const QString kLongText = QStringLiteral("Recalculate Every Handicap");

// Controls placed by hand on a parent, as a dialog's template would place them, in the face a dialog is
// shown in.
class WidgetTextFittingTest : public ::testing::Test {
protected:
    WidgetTextFittingTest() {
        m_Parent.setFont(DialogFont(DialogTemplate(1, QStringLiteral("Fitting"), 200, 100)));
        m_Parent.resize(600, 200);
    }

    QPushButton* Button(const QString& text, const QRect& rect) {
        auto* button = new QPushButton(text, &m_Parent);
        button->setGeometry(rect);
        return button;
    }
    // The pixels a button's text wants in all: the text and the style's margins and frame.
    int Needs(const QString& text) const {
        const QFontMetrics metrics(m_Parent.font());
        const QStyle* style = m_Parent.style();
        const QPushButton probe;
        return metrics.size(Qt::TextShowMnemonic, text).width() +
               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &probe) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &probe);
    }
    void Fit(QWidget* widget, const QRect& placed) { m_Fitting.Fit(widget, placed, kGap, kNoLimit); }

    QWidget m_Parent;
    WidgetTextFitting m_Fitting;
};

// Where a control too narrow for its text may grow, and how it shares the growth out.
TEST_F(WidgetTextFittingTest, ATextTooWideTakesTheFreeRoomBesideItsControl) {
    const int needs = Needs(kLongText);
    ASSERT_GT(needs, 60);
    const int placedWidth = needs - 40;
    const QRect placed(250, kTop, placedWidth, kHeight);
    struct Case {
        const char* what;
        QRect neighbour;  // empty: none
        int parentWidth;
        int leftAtLeast;  // the fitted control's edges may reach no further
        int rightAtMost;
        bool bothSides;
    };
    const QRect closeOnTheLeft(200, kTop, 50 - kGap - 1, kHeight);
    const QRect closeOnTheRight(placed.right() + kGap + 1, kTop, 40, kHeight);
    const QRect below(0, kTop + kHeight + 10, 600, kHeight);
    const Case cases[] = {
        {"room on both sides", {}, kNoLimit, 0, 599, true},
        {"a neighbour close on the left", closeOnTheLeft, kNoLimit, closeOnTheLeft.right() + 1 + kGap, 599, false},
        {"a neighbour close on the right", closeOnTheRight, kNoLimit, 0, closeOnTheRight.left() - 1 - kGap, false},
        {"a control on another line blocks nothing", below, kNoLimit, 0, 599, true},
        {"the dialog's width ends at the control", {}, placed.right() + 1 + kGap, 0, placed.right(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget parent;
        parent.setFont(m_Parent.font());
        parent.resize(m_Parent.size());
        auto* button = new QPushButton(kLongText, &parent);
        button->setGeometry(placed);
        if (!c.neighbour.isEmpty()) (new QPushButton(QStringLiteral("x"), &parent))->setGeometry(c.neighbour);
        WidgetTextFitting fitting;
        fitting.Fit(button, placed, kGap, c.parentWidth);

        const QRect fitted = button->geometry();
        EXPECT_EQ(fitted.width(), needs);
        EXPECT_EQ(fitted.top(), placed.top());
        EXPECT_EQ(fitted.height(), placed.height());
        EXPECT_GE(fitted.left(), c.leftAtLeast);
        EXPECT_LE(fitted.right(), c.rightAtMost);
        EXPECT_EQ(button->font().stretch(), parent.font().stretch());
        const int grewLeft = placed.left() - fitted.left();
        const int grewRight = fitted.right() - placed.right();
        EXPECT_GE(grewLeft, 0);
        EXPECT_GE(grewRight, 0);
        if (c.bothSides) {
            EXPECT_LE(std::abs(grewLeft - grewRight), 1);
        }
    }
}

// Wedged in, the text is condensed in place, never below the narrowest stretch.
TEST_F(WidgetTextFittingTest, ATextWithNoRoomIsCondensedInPlaceDownToTheNarrowestStretch) {
    const int needs = Needs(kLongText);
    for (const int shortBy : {needs / 10, needs / 2}) {
        SCOPED_TRACE(shortBy);
        QWidget parent;
        parent.setFont(m_Parent.font());
        parent.resize(m_Parent.size());
        const QRect placed(100, kTop, needs - shortBy, kHeight);
        auto* button = new QPushButton(kLongText, &parent);
        button->setGeometry(placed);
        (new QPushButton(QStringLiteral("<"), &parent))->setGeometry(placed.left() - kGap - 30, kTop, 30, kHeight);
        (new QPushButton(QStringLiteral(">"), &parent))->setGeometry(placed.right() + kGap + 1, kTop, 30, kHeight);
        WidgetTextFitting fitting;
        fitting.Fit(button, placed, kGap, kNoLimit);

        EXPECT_EQ(button->geometry(), placed);
        const int stretch = button->font().stretch();
        EXPECT_GE(stretch, WidgetTextFitting::kNarrowestStretch);
        EXPECT_LT(stretch, 100);
        if (shortBy == needs / 2) {
            EXPECT_EQ(stretch, WidgetTextFitting::kNarrowestStretch);
        }
    }
}

// A frame around the control bounds it as the window's edges do; what the frame cannot give is condensed.
TEST_F(WidgetTextFittingTest, AControlInsideAFrameStaysInsideIt) {
    const int needs = Needs(kLongText);
    const QRect frame(200, 0, needs - 10, 100);
    (new QGroupBox(QStringLiteral("Handicaps"), &m_Parent))->setGeometry(frame);
    const QRect placed(frame.left() + 10, kTop, needs - 40, kHeight);
    QPushButton* button = Button(kLongText, placed);
    Fit(button, placed);
    EXPECT_EQ(button->geometry().left(), frame.left() + kGap);
    EXPECT_EQ(button->geometry().right(), frame.right() - kGap);
    EXPECT_LT(button->font().stretch(), 100);
}

// Only a control fitted before goes back; the dialog may have placed the others itself.
TEST_F(WidgetTextFittingTest, AControlWhoseTextFitsAgainGoesBackToItsPlaceAndFace) {
    const int needs = Needs(kLongText);
    const QRect placed(250, kTop, needs / 2, kHeight);
    QPushButton* button = Button(kLongText, placed);
    Fit(button, placed);
    ASSERT_NE(button->geometry(), placed);

    button->setText(QStringLiteral("OK"));
    Fit(button, placed);
    EXPECT_EQ(button->geometry(), placed);
    EXPECT_EQ(button->font(), m_Parent.font());

    // Never fitted: whatever geometry it has is left alone.
    const QRect elsewhere(10, kTop, 60, kHeight);
    QPushButton* other = Button(QStringLiteral("OK"), elsewhere);
    Fit(other, QRect(300, kTop, 60, kHeight));
    EXPECT_EQ(other->geometry(), elsewhere);
}

// A text the user can scroll, and a text of no width at all, are left as they are.
TEST_F(WidgetTextFittingTest, OnlyTextsThatMustShowWholeAreFitted) {
    const QRect placed(250, kTop, 20, kHeight);
    auto* editable = new QLineEdit(kLongText, &m_Parent);
    editable->setGeometry(placed);
    Fit(editable, placed);
    EXPECT_EQ(editable->geometry(), placed);

    auto* readOnly = new QLineEdit(kLongText, &m_Parent);
    readOnly->setReadOnly(true);
    readOnly->setGeometry(placed);
    Fit(readOnly, placed);
    EXPECT_GT(readOnly->geometry().width(), placed.width());

    // A zero-width space measures nothing: a control too small for even its frame gets room, not a
    // division by the text's width.
    const QRect tiny(250, kTop + 40, 2, kHeight);
    QPushButton* blank = Button(QStringLiteral("\u200B"), tiny);
    (new QPushButton(QStringLiteral("<"), &m_Parent))->setGeometry(tiny.left() - kGap - 30, kTop + 40, 30, kHeight);
    (new QPushButton(QStringLiteral(">"), &m_Parent))->setGeometry(tiny.right() + kGap + 1, kTop + 40, 30, kHeight);
    Fit(blank, tiny);
    EXPECT_EQ(blank->geometry(), tiny);
    EXPECT_EQ(blank->font().stretch(), m_Parent.font().stretch());
}

}  // namespace
