#include "gui/ShortenedComboBox.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// The style draws the label a pixel in from each side of its field.
constexpr int kLabelInset = 2;

}  // namespace

int ShortenedComboBox::FieldWidth(const QStyleOptionComboBox& option) const {
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return field.width() - kLabelInset;
}

QString ShortenedComboBox::ShownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // A text field shows its own text and scrolls it.
    if (isEditable()) return option.currentText;
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, FieldWidth(option));
}

void ShortenedComboBox::paintEvent(QPaintEvent* event) {
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
