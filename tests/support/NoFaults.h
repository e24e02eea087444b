#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

// A check that gathers faults (of pages, slots, modes) passes with none, and fails naming each fault once,
// one a line, after their count: `EXPECT_TRUE(NoFaults(faults))`. Compared with "" as one joined string,
// the list was printed over again as the string quoted on one line and as a diff against the empty one;
// the ctest `fault_lists` (tools/check_fault_lists.py) keeps that comparison from coming back.
inline ::testing::AssertionResult NoFaults(const QStringList& faults) {
    if (faults.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.size() << (faults.size() == 1 ? " fault:\n" : " faults:\n")
                                         << faults.join(u'\n').toStdString();
}
