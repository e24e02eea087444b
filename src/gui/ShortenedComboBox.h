#pragma once

#include <QComboBox>
#include <QString>

class QStyleOptionComboBox;

// A drop-down list whose chosen row, where the box is too narrow for it, is shown cut with "…" at the
// box's edge, as the rows of its list are, rather than clipped in the middle of a letter with no sign
// that more follows (a score sheet's row naming three bowlers, say).
class ShortenedComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    // The text the closed box shows: the chosen row's, whole where the field holds it.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The room the closed box gives its text.
    int FieldWidth(const QStyleOptionComboBox& option) const;
};
