#pragma once

// Runs the fuzz target's entry point once on each file of the folders (in name order) or files named by
// argv[1] onwards. Counts the inputs run in `inputs`; returns how many files could not be read.
int ReplayEach(int argc, char** argv, int& inputs);
