// What the benchmarks that run each sample in a fresh process share: timing,
// starting a sample and reading back its figures, and summing figures up as
// medians with their spread and as ratios taken round by round.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;
// Each figure's values, one or more from every sample.
using Figures = std::map<std::string, std::vector<double>>;

double secondsSince(Clock::time_point start);
double timed(const std::function<void()>& work);

// A sample hands a figure to the parent on its standard output.
void report(const char* name, double value);

// Runs one sample of this program in a fresh process, as `--sample=KIND`
// with the options given ("--text=PATH" and the like), on the cores given
// (all the parent may use when none are), and reads back the figures it
// reports.
Figures runSample(const std::string& kind, std::vector<std::string> options, const std::vector<int>& cores = {});

double median(std::vector<double> values);
// The median and the range, scaled, with the unit: "    12.345 ms  [11.0 .. 13.9]".
std::string spread(const std::vector<double>& values, double scale, const char* unit);

// One line of a ratio, with its goal when the limit is above 0.
void printRatio(const char* what, double ratio, double limit, const std::string& range = "");
// The machine's speed drifts over seconds (other work on the host), and the
// two figures of a ratio move together with it; so a ratio is taken within
// each round, where both ran close together, and the rounds' median
// reported with their spread.
void printRoundRatios(const char* what, const std::vector<double>& over, const std::vector<double>& under,
                      double limit);

// The value of --NAME=VALUE on the command line, or the fallback.
std::string option(int argc, char** argv, const std::string& name, const std::string& fallback);
