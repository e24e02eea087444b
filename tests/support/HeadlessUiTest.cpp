#include "support/HeadlessUiTest.h"

#include <memory>

void ExpectHostScriptDone(const HeadlessHost& host) {
    for (const QString& call : host.Unexpected()) ADD_FAILURE() << "Unexpected: " << call.toStdString();
    for (const QString& entry : host.RemainingScript()) ADD_FAILURE() << "Never asked for: " << entry.toStdString();
    if (host.WaitCursorDepth() != 0) ADD_FAILURE() << "The wait cursor is still shown";
}

namespace {

// Gives each test a fresh strict host, and fails the test on what it did not script before the
// result printer reports it.
class StrictHostListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        DiscardReportNotices();
        m_Host = std::make_unique<HeadlessHost>();
        SetCurrentUiHost(m_Host.get());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        // A host a test installed and left behind is that test's fault, not a reason to crash here.
        if (&CurrentUiHost() == m_Host.get()) {
            for (const QString& call : m_Host->Unexpected())
                ADD_FAILURE() << "Not scripted (the test runs under a strict host): " << call.toStdString();
        }
        SetCurrentUiHost(nullptr);
        m_Host.reset();
    }
    HeadlessHost* Host() const { return m_Host.get(); }

private:
    std::unique_ptr<HeadlessHost> m_Host;
};

StrictHostListener* g_Listener = nullptr;

}  // namespace

HeadlessHost& DefaultTestHost() {
    return *g_Listener->Host();
}

void InstallStrictTestHosts() {
    // Appended last: gtest tells the end of a test to its listeners in reverse order, so this one adds
    // its failures before the result printer reports the test.
    g_Listener = new StrictHostListener;
    ::testing::UnitTest::GetInstance()->listeners().Append(g_Listener);
}
