#include "support/CaseListeners.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/QtReportDc.h"
#include "platform/Settings.h"

namespace {

QString& RunFolder() {
    static QString folder;
    return folder;
}

void SetVariable(const char* name, const QString& value) {
    setenv(name, QDir::toNativeSeparators(value).toLocal8Bit().constData(), 1);
}

// Names the user folders under `folder` (made where missing) and forgets the settings read from others.
void UseFolders(const QString& folder) {
    const QString home = folder + QStringLiteral("/home");
    const QString settings = folder + QStringLiteral("/settings");
    QDir().mkpath(home);
    QDir().mkpath(settings);
    SetVariable("HOME", home);
    SetVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    SetVariable("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    SetVariable("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
    SetVariable("QUORVEL_SETTINGS_DIR", settings);
    ReloadSettings();
}

class CaseNames : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& info) override {
        // The full output names every case as it starts already.
        if (!GTEST_FLAG_GET(brief)) return;
        std::printf("[ RUN      ] %s.%s\n", info.test_suite_name(), info.name());
        std::fflush(stdout);
    }

    void OnTestProgramEnd(const ::testing::UnitTest& run) override {
        if (!run.Passed() || run.skipped_test_count() == 0) return;
        std::printf("%s %d of %d cases:", kSkippedNoneFailed, run.skipped_test_count(), run.test_to_run_count());
        for (int s = 0; s < run.total_test_suite_count(); ++s) {
            const ::testing::TestSuite& suite = *run.GetTestSuite(s);
            for (int c = 0; c < suite.total_test_count(); ++c) {
                const ::testing::TestInfo& info = *suite.GetTestInfo(c);
                if (info.result()->Skipped()) std::printf(" %s.%s", suite.name(), info.name());
            }
        }
        std::printf("\n");
        std::fflush(stdout);
    }
};

// The working folder by its bytes, as the system names it; empty when it has none (deleted under the process).
std::string WorkingFolder() {
    char* named = ::getcwd(nullptr, 0);
    if (!named) return {};
    std::string folder(named);
    std::free(named);
    return folder;
}

class CaseFolders : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        m_Working = WorkingFolder();
        m_Folder.emplace();
        if (!m_Folder->isValid()) {
            ADD_FAILURE() << "No folder for the case: " << m_Folder->errorString().toStdString();
            return;
        }
        UseFolders(m_Folder->path());
    }

    // A case may leave the working folder anywhere, a folder it deleted among them, an assertion having
    // ended it before it went back: the next case starts where this one did.
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (!m_Working.empty() && WorkingFolder() != m_Working && ::chdir(m_Working.c_str()) != 0)
            ADD_FAILURE() << "Cannot go back to the working folder " << m_Working;
        UseFolders(RunFolder());
        m_Folder.reset();
    }

private:
    std::string m_Working;
    std::optional<QTemporaryDir> m_Folder;
};

// Each case starts with the fonts of a process that has drawn nothing: what one case drew cannot change the
// faces another draws in, so a page that comes out otherwise after other pages fails in the case that drew it.
class FreshFonts : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { QtReportDc::ForgetFonts(); }
};

}  // namespace

void UseRunFolders(const QString& folder) {
    RunFolder() = folder;
    UseFolders(folder);
}

void InstallCaseListeners() {
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    // First, so that a case is named before anything else is done for it.
    listeners.Append(new CaseNames);
    listeners.Append(new CaseFolders);
    listeners.Append(new FreshFonts);
}
