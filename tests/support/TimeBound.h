#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <chrono>

// The bound of a case that promises its work ends in a bounded time (a name of nothing but direction
// controls fitted, every page of such a league drawn): a timer started where the work starts and a limit
// stated beside it, far above what the work takes on the slowest run of the tests (the sanitizer build on a
// busy machine), so that only work that has run away passes it, never a slow machine. Where ctest's timeout
// would end the whole program after ten minutes and name the test, the bound names the work and how long
// it took. It measures, it never waits: nothing sleeps or polls against it.
class TimeBound {
public:
    explicit TimeBound(std::chrono::seconds limit) : m_Limit(limit) { m_Timer.start(); }

    // Whether the work since the bound was made took no longer than its limit.
    ::testing::AssertionResult Kept() const {
        const auto taken = std::chrono::milliseconds(m_Timer.elapsed());
        if (taken <= m_Limit) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "took " << taken.count() << " ms, over its bound of " << m_Limit.count() << " s";
    }

private:
    std::chrono::seconds m_Limit;
    QElapsedTimer m_Timer;
};
