#pragma once

#include <gtest/gtest.h>

#include "platform/HeadlessHost.h"

// Adds a test failure for every call the host did not expect and every scripted answer left unused.
void ExpectHostScriptDone(const HeadlessHost& host);

// Every test runs under a strict HeadlessHost of its own unless it installs another: a message box,
// dialog or chooser that nothing scripted fails the test, naming what was asked. Installed by the test
// main; its script is the one to fill for a test that does not install a host itself.
HeadlessHost& DefaultTestHost();
void InstallStrictTestHosts();

// For the few tests that exercise code whose questions do not matter to them: answers every box as a
// person closing it would, cancels every dialog and chooser, and fails nothing. Say why where it is used.
class LenientHost : public HeadlessHost {};

// A test with a HeadlessHost installed as the UI host for its whole run; at the end it fails the test
// on any unexpected message, dialog or chooser and on any answer the script still holds.
class HeadlessUiTest : public ::testing::Test {
protected:
    void TearDown() override { ExpectHostScriptDone(host); }

    HeadlessHost host;

private:
    ScopedUiHost m_Install{host};
};
