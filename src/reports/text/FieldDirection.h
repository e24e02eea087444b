#pragma once

#include <QString>
#include <QStringView>

// A drawn line is read left to right, and each field put into it (a name, a telephone number, a venue, a
// team) keeps its own direction and its place: a Hebrew or Arabic name reads right to left inside its slot,
// and a number or a venue beside it is neither reversed nor drawn into it. The fields of one drawn text are
// isolated from each other with the Unicode isolates, the first field too; a line with nothing that could
// move its neighbours (no right-to-left letter, no Arabic figure, no direction control) needs none and is
// left as it is.

// Whether the text holds a right-to-left letter (Hebrew, Arabic, Syriac, Thaana, ...).
bool HasRightToLeft(QStringView text);

// Whether a field could change the order of what stands beside it on a line: it holds a right-to-left
// letter, an Arabic figure (which runs with its neighbours right to left) or a direction control someone
// typed into it (an override, an embedding, an isolate or a direction mark).
bool NeedsIsolating(QStringView text);

// The field isolated, in the direction of its first strong letter: its neighbours neither take it into
// their run nor are taken into its. A direction control typed into the field stays inside it: an isolate
// it opens is closed at its end and one it closes without having opened it is left out, so the field's
// own isolate ends where the field does; an override or embedding ends with it.
QString Isolated(const QString& field);

// A number (a telephone number, a figure) isolated left to right: it reads as typed whatever stands beside
// it, its controls kept inside it as Isolated keeps them.
QString AsTyped(const QString& number);

// The field isolated where `isolate` (the line needs its fields isolated), else as it is but for the direction
// controls it leaves open, closed at its end (a cut may take a control's end).
QString FieldOfLine(const QString& field, bool isolate);

// Whether the field from `at`, `length` characters long, of a text is to be isolated in it: it could move its
// neighbours, and the text does not isolate it already. A field alone in its text is isolated too, so that
// it reads in its own direction rather than the line's, as it does beside a mark. For a name found in the
// text drawn for it: a rule that cuts the name puts what it keeps back in its place through FieldOfLine.
bool IsolatesField(const QString& text, qsizetype at, qsizetype length);

// The text with every isolate, embedding or override it opens and does not close closed at its end: for what
// is left of a text cut short, so that a control whose end the cut took does not run on over what follows.
QString WithIsolatesClosed(const QString& text);

// What a cut keeps of a text, to be followed by its "…": the overrides and embeddings it leaves open inside
// the field the cut ends in (the isolate it stands in, or the whole text) closed. The "…" then reads in that
// field's direction and stands at its reading end, not at the end of a control someone typed into it.
QString WithEmbeddingsClosed(const QString& kept);

// A text cut short, holding its "…", isolated in the direction its first strong letter reads: each letter
// by its own direction, whatever override or embedding someone typed before it.
QString CutIsolated(const QString& cut);

// A text cut short, `cut` holding its "…", as drawn between `before` and `after` on its line: isolated in the
// direction of its first strong letter where it could move its neighbours (unless `before` and `after`
// isolate it already), so that its "…" stands at its reading end, at the left of a right-to-left text where
// the cut is, and a mark after it stays out of it. A line read left to right would otherwise take the "…"
// into its own direction and show it at the right, before the text's first word.
QString WithCutField(const QString& before, const QString& cut, const QString& after = QString());
