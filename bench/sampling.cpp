/*
 * Starts the running program again as a child for each sample and sums up what the children print.
 * A child writes name and value pairs with report to its standard output, which runSample has
 * turned into a pipe, and the parent gathers them by name in order of arrival. The printing
 * helpers work on those lists and pair two of them by position.
 */
#include "bench/sampling.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double timed(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return secondsSince(start);
}

// The name must hold no white space, since runSample splits the output at it.
void report(const char* name, double value) { std::printf("%s %.9g\n", name, value); }

Figures runSample(const std::string& kind, std::vector<std::string> options, const std::vector<int>& cores) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (!cores.empty()) {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int core : cores) CPU_SET(core, &set);
            if (sched_setaffinity(0, sizeof set, &set) != 0) _exit(126);
        }
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        // Goes in front because option returns the first match.
        options.insert(options.begin(), "--sample=" + kind);
        std::vector<char*> argv{const_cast<char*>("bench")};
        for (std::string& option : options) argv.push_back(option.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    // While the parent holds a write end too, the read loop would never see the end of the output.
    close(fds[1]);
    std::string output;
    char buffer[4096];
    // Read to the end before waitpid: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("sample " + kind + " failed");
    Figures figures;
    std::istringstream lines(output);
    std::string name;
    // A repeated name appends: "turn 2 walk 1 turn 3" gives turn {2, 3}.
    for (double value; lines >> name >> value;) figures[name].push_back(value);
    return figures;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An even count takes the mean of the middle two: {1, 2, 4, 9} gives 3.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string spread(const std::vector<double>& values, double scale, const char* unit) {
    if (values.empty()) return "(none)";
    char line[128];
    std::snprintf(line, sizeof line, "%10.3f %s  [%.3f .. %.3f]", median(values) * scale, unit,
                  *std::min_element(values.begin(), values.end()) * scale,
                  *std::max_element(values.begin(), values.end()) * scale);
    return line;
}

void printRatio(const char* what, double ratio, double limit, const std::string& range) {
    if (limit > 0)
        std::printf("  %-32s %7.2f %-16s (goal <= %.2f: %s)\n", what, ratio, range.c_str(), limit,
                    ratio <= limit ? "holds" : "MISSED");
    else
        std::printf("  %-32s %7.2f %s\n", what, ratio, range.c_str());
}

void printRoundRatios(const char* what, const std::vector<double>& over, const std::vector<double>& under,
                      double limit) {
    std::vector<double> ratios;
    // The longer list's surplus is dropped: {2, 9, 5} over {1, 3} gives 2 and 3, so a median of
    // 2.5.
    for (size_t i = 0; i < std::min(over.size(), under.size()); ++i) ratios.push_back(over[i] / under[i]);
    if (ratios.empty()) return;
    char range[64];
    std::snprintf(range, sizeof range, "[%.2f .. %.2f]", *std::min_element(ratios.begin(), ratios.end()),
                  *std::max_element(ratios.begin(), ratios.end()));
    printRatio(what, median(ratios), limit, range);
}

std::string option(int argc, char** argv, const std::string& name, const std::string& fallback) {
    // With the "=" in the prefix, "--text=" cannot match a longer name; "--text=" alone returns an
    // empty string, not the fallback.
    const std::string prefix = "--" + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return argv[i] + prefix.size();
    return fallback;
}
