#pragma once

#include <gtest/gtest.h>

#include "platform/HeadlessHost.h"

// Adds a test failure for every call the host did not expect and every scripted answer left unused.
void ExpectHostScriptDone(const HeadlessHost& host);

// A test with a HeadlessHost installed as the UI host for its whole run; at the end it fails the test
// on any unexpected message, dialog or chooser and on any answer the script still holds.
class HeadlessUiTest : public ::testing::Test {
protected:
    void TearDown() override { ExpectHostScriptDone(host); }

    HeadlessHost host;

private:
    ScopedUiHost m_Install{host};
};
