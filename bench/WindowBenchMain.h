#pragma once
// The main() of a benchmark program that drives the programs' real windows: a Qt application on
// the offscreen platform (unless a platform is named), a registry file of the program's own that
// is removed at the end with what the store keeps beside it, and a responder that answers every
// message box, so that nothing of the user's is touched and nothing waits for a person. Qt is
// given the program's name alone: the programs read their command line, and the benchmark's
// options are not theirs.

// Runs the Google Benchmarks of the program named Name that the command line selects.
int RunWindowBenchmarks(int argc, char** argv, const char* Name);
