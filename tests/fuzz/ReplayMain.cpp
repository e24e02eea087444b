// Runs a fuzz target's entry point once on each file of the folders or files named on the command line:
// the everyday build's check that every committed seed passes its target, without clang or libFuzzer.
// A finding aborts, as under the fuzzer.
#include <cstdio>

#include "Replay.h"

int main(int argc, char** argv) {
    int inputs = 0;
    const int failures = ReplayEach(argc, argv, inputs);
    std::printf("%d inputs replayed\n", inputs);
    // A folder without seeds is a seed set that went missing.
    return failures == 0 && inputs > 0 ? 0 : 1;
}
