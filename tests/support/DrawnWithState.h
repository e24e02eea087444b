#pragma once

#include <QString>
#include <QStringList>

class RecordingDc;

// What reached the page: each drawing call with the state it drew in. Which fonts were selected on the
// way (measuring a font selects it, once) is the context's business, not the page's.
QStringList DrawnWithState(const RecordingDc& dc);

// The first line where two drawings part, with its neighbours, for a message that shows what changed.
QString FirstDifference(const QStringList& alone, const QStringList& after);
