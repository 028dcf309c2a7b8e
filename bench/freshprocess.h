#pragma once

// Runs a program in a fresh process and measures it from outside: wall
// time from the spawn to its exit, its CPU time (user and system), and its
// peak resident memory. For comparing first runs, which warm-process
// benchmarks flatter.

#include <string>
#include <vector>

namespace civ::bench {

struct ProcessRun {
    double startMs = 0; // when it was spawned, on MonotonicMs()'s clock
    double wallMs = 0;
    double cpuMs = 0;
    long peakKb = 0;
    int status = -1;    // the exit status; -1 when killed or not started
    std::string output; // its standard output
};

// `argv[0]` is the program's path. Killed after `timeoutMs`. With
// `discardOutput` its standard output goes to /dev/null.
ProcessRun RunFresh(const std::vector<std::string>& argv, int timeoutMs = 60000,
                    bool discardOutput = false);

double Median(std::vector<double> values);

// The steady clock, shared by every process of the machine.
double MonotonicMs();

} // namespace civ::bench
