#include "support/CaseListeners.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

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

}  // namespace

void InstallCaseListeners() {
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    // First, so that a case is named before anything else is done for it.
    listeners.Append(new CaseNames);
}
