#pragma once

#include <QString>
#include <QStringView>

// A drawn line is read left to right, and each field put into it (a name, a telephone number, a venue, a
// team) keeps its own direction and its place: a Hebrew or Arabic name reads right to left inside its slot,
// and a number or a venue beside it is neither reversed nor drawn into it. The fields of one drawn text are
// isolated from each other with the Unicode isolates; a line with no right-to-left letter needs none and is
// left as it is.

// Whether the text holds a right-to-left letter (Hebrew, Arabic, Syriac, Thaana, ...).
bool HasRightToLeft(QStringView text);

// The field isolated, in the direction of its first strong letter: its neighbours neither take it into
// their run nor are taken into its.
QString Isolated(const QString& field);

// A number (a telephone number, a figure) isolated left to right: it reads as typed whatever stands beside
// it.
QString AsTyped(const QString& number);
