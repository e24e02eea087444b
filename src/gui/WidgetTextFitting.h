#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <set>

class QGroupBox;
class QWidget;

// The dialogs' counterpart of the reports' text fitting: a one-line text that a control must show whole
// (a push button's, a read-only line edit's: the user can scroll neither) and that the template gave too
// little room, because the desktop's face is wider than the one the dialog was drawn for. Such a text
// first takes the free room beside its control, shared out on both sides, and only then is condensed,
// down to the same narrowest stretch the reports' rule allows. Unlike a report's text it is never
// shortened: a control's label is read whole or not understood. Other controls' texts are left alone.
class WidgetTextFitting {
public:
    // Condensing goes no narrower than this stretch, in per cent, as in the reports.
    static constexpr int kNarrowestStretch = 75;

    // Fits the widget's text. `placed` is where its dialog puts it; the widget keeps `gap` pixels from
    // every shown sibling beside it, from a frame around it and from the edges of its parent, of which
    // it uses at most `parentWidth` pixels. A control whose text fits is left as it is, unless it was
    // fitted before: then it goes back to `placed` and to its parent's face.
    void Fit(QWidget* widget, const QRect& placed, int gap, int parentWidth);
    // Fits a frame's title that has shorter forms (a team known by its one bowler's name) into the room
    // its line leaves: up to the first shown control beside it on that line, `gap` pixels clear, or the
    // frame's far side. The first of the text and its forms that holds there, condensed no narrower
    // than kNarrowestStretch, is shown; where none does, the last, condensed so, is cut with "…". A
    // title without forms is left as it is.
    void FitTitle(QGroupBox* frame, const QString& text, const QStringList& shorterForms, int gap);

private:
    // The controls given more room or a condensed face for their text.
    std::set<const QWidget*> m_Fitted;
};
