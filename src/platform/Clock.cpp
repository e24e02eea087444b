/*
 * Gives the fixed second while one is set, else the system clock's; nested fixes must end in
 * reverse order.
 */
#include "platform/Clock.h"

#include <QDateTime>

namespace {
std::optional<std::int64_t> g_FixedNow;
}

std::int64_t ClockNowSeconds() {
    return g_FixedNow ? *g_FixedNow : QDateTime::currentSecsSinceEpoch();
}

ScopedFixedClock::ScopedFixedClock(std::int64_t secondsSince1970) : m_Previous(g_FixedNow) {
    g_FixedNow = secondsSince1970;
}

ScopedFixedClock::~ScopedFixedClock() {
    g_FixedNow = m_Previous;
}
