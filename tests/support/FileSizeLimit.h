#pragma once

#include <sys/resource.h>

#include <csignal>

// A disk that fills at `bytes`, for this process only: no file can grow past that size while the
// object lives, for root too. The signal the kernel sends on the refused write is ignored, so the
// write fails with "File too large" as it would on a full disk. The limit and the signal's handling
// go back to what they were when the object goes, so no other test sees them.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_Previous);
        m_PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_Previous;
        limit.rlim_cur =
            m_Previous.rlim_max == RLIM_INFINITY || bytes < m_Previous.rlim_max ? bytes : m_Previous.rlim_max;
        m_Set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_Previous);
        std::signal(SIGXFSZ, m_PreviousHandler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    // Whether the limit holds; a test that cannot set it has nothing to show.
    bool IsSet() const { return m_Set; }

    // For a child process, between its fork and its start: the same limit, for good.
    static void ApplyInChild(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    rlimit m_Previous{};
    void (*m_PreviousHandler)(int) = SIG_DFL;
    bool m_Set = false;
};
