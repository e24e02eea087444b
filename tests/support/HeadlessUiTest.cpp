#include "support/HeadlessUiTest.h"

void ExpectHostScriptDone(const HeadlessHost& host) {
    for (const QString& call : host.Unexpected()) ADD_FAILURE() << "Unexpected: " << call.toStdString();
    for (const QString& entry : host.RemainingScript()) ADD_FAILURE() << "Never asked for: " << entry.toStdString();
    if (host.WaitCursorDepth() != 0) ADD_FAILURE() << "The wait cursor is still shown";
}
