/*
 * Widens a control into the free room beside it and then condenses its font until its one line of
 * text fits; a frame's title steps through shorter forms instead. Both methods measure with the
 * parent's font, not the widget's own, which an earlier call may have condensed, so repeated calls
 * do not build on each other. m_Fitted remembers which widgets were altered, so that a later call
 * restores the font, and in Fit the placement, of those alone.
 */
#include "gui/WidgetTextFitting.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace {

// Pixels a read-only line edit keeps between its frame and its text on each side (its own margin is
// two, which looks cramped beside a button's), and the caret's width.
constexpr int kLineEditTextMargin = 3;
constexpr int kCaretWidth = 1;

// The one line of text a control must show whole, or none.
QString OneLineText(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
    // An editable line yields no text, so Fit restores it if it was fitted while read-only.
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line->isReadOnly() ? line->text() : QString();
    return {};
}

// The pixels such a control keeps between its text and its outer edges: the style's frame and margins
// (without the least width some styles give every button).
int TextPadding(const QWidget* widget) {
    const QStyle* style = widget->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    if (qobject_cast<const QPushButton*>(widget))
        return style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget) + 2 * frame;
    return 2 * (frame + kLineEditTextMargin) + kCaretWidth;
}

// The ampersand that marks a shortcut key takes no width: "&Print" measures as "Print".
int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

}  // namespace

void WidgetTextFitting::Fit(QWidget* widget, const QRect& placed, int gap, int parentWidth) {
    QWidget* container = widget->parentWidget();
    QFont font = container->font();
    const QString text = OneLineText(widget);
    const int textWidth = text.isEmpty() ? 0 : TextWidth(font, text);
    const int needs = textWidth + TextPadding(widget);
    if (text.isEmpty() || needs <= placed.width()) {
        // erase() returns 0 for a widget never fitted, whose geometry and font then stay
        // untouched.
        if (m_Fitted.erase(widget) > 0) {
            widget->setGeometry(placed);
            widget->setFont(font);
        }
        return;
    }
    m_Fitted.insert(widget);
    int left = gap;
    // Both limits are inclusive pixels: with a width of 200 and a gap of 4, left is 4 and right
    // 195, which leaves four pixels free at either edge.
    int right = std::min(container->width(), parentWidth) - 1 - gap;
    // Only siblings sharing a pixel row with the control count, and one that already overlaps it
    // sideways limits neither side. A left neighbour ending at pixel 49 with a gap of 4 moves the
    // limit to 54.
    const auto keepClearOf = [&](const QRect& other) {
        if (other.bottom() < placed.top() || other.top() > placed.bottom()) return;
        if (other.right() < placed.left()) left = std::max(left, other.right() + 1 + gap);
        if (other.left() > placed.right()) right = std::min(right, other.left() - 1 - gap);
    };
    for (const QObject* child : container->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == widget || other->isHidden()) continue;
        const QRect rect = other->geometry();
        if (qobject_cast<const QGroupBox*>(other) && rect.contains(placed)) {
            // A frame around the control: its sides are the edges to keep clear of.
            left = std::max(left, rect.left() + gap);
            right = std::min(right, rect.right() - gap);
            continue;
        }
        keepClearOf(rect);
    }
    const int wanted = needs - placed.width();
    // A neighbour already nearer than the gap gives zero room; a negative value would shrink the
    // control.
    const int roomLeft = std::max(0, placed.left() - left);
    const int roomRight = std::max(0, right - placed.right());
    // Each side is offered half, and what one cannot take goes to the other. With 20 wanted, 30
    // free on the left and 4 on the right, growLeft starts at 10, growRight gets 4, and growLeft
    // ends at 16.
    int growLeft = std::min(roomLeft, wanted / 2);
    const int growRight = std::min(roomRight, wanted - growLeft);
    growLeft = std::min(roomLeft, wanted - growRight);
    const QRect rect = placed.adjusted(-growLeft, 0, growRight, 0);
    if (widget->geometry() != rect) widget->setGeometry(rect);
    const int shortBy = needs - rect.width();
    // A text that takes no width (a zero-width space) has nothing to condense.
    if (shortBy > 0 && textWidth > 0)
        font.setStretch(std::clamp(100 * (textWidth - shortBy) / textWidth, kNarrowestStretch, 100));
    if (widget->font() != font) widget->setFont(font);
}

void WidgetTextFitting::FitTitle(QGroupBox* frame, const QString& text, const QStringList& shorterForms, int gap) {
    QWidget* container = frame->parentWidget();
    QFont font = container->font();
    if (shorterForms.isEmpty()) {
        if (m_Fitted.erase(frame) > 0) frame->setFont(font);
        return;
    }
    m_Fitted.insert(frame);
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = text;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame->alignment();
    option.lineWidth = 1;
    // The style places the label for the full text, which gives the title's start and rows
    // whichever form is shown in the end.
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const QRect geometry = frame->geometry();
    const int left = geometry.left() + label.left();
    const int top = geometry.top() + label.top();
    const int bottom = top + std::max(label.height(), QFontMetrics(font).height()) - 1;
    // Without a neighbour the title may run to the same inset from the right side as it has on the
    // left.
    int right = geometry.right() - label.left();
    for (const QObject* child : container->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == frame || other->isHidden()) continue;
        const QRect rect = other->geometry();
        // Controls below the title's rows, or starting at or left of its first pixel, do not limit
        // it.
        if (rect.bottom() < top || rect.top() > bottom || rect.left() <= left) continue;
        right = std::min(right, rect.left() - 1 - gap);
    }
    const int room = std::max(0, right - left);
    QStringList forms{text};
    forms << shorterForms;
    QString shown;
    int stretch = kNarrowestStretch;
    for (const QString& form : forms) {
        const int width = TextWidth(font, form);
        // Widths are for the uncondensed font. With 100 pixels of room, a form 120 wide needs 90
        // at the narrowest stretch, so it is taken and stretched to 83.
        if (width * kNarrowestStretch / 100 <= room) {
            shown = form;
            stretch = width <= room ? 100 : std::clamp(100 * room / std::max(width, 1), kNarrowestStretch, 100);
            break;
        }
    }
    font.setStretch(stretch);
    // The cut is measured after setStretch, so it uses the condensed width.
    if (shown.isEmpty()) shown = QFontMetrics(font).elidedText(forms.last(), Qt::ElideRight, room);
    if (frame->font() != font) frame->setFont(font);
    if (frame->title() != shown) frame->setTitle(shown);
}
