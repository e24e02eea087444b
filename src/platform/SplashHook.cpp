#include "platform/SplashHook.h"

#include <utility>

namespace {

SplashHook& CurrentHook() {
    static SplashHook hook;
    return hook;
}

}  // namespace

SplashHook SetSplashHook(SplashHook hook) {
    return std::exchange(CurrentHook(), std::move(hook));
}

void ShowLoadSplash(const QString& leagueName) {
    // A copy, so a hook that replaces itself while it runs stays alive until it returns.
    const SplashHook hook = CurrentHook();
    if (hook) hook(leagueName);
}
