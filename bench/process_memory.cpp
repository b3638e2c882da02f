/*
 * Reads the kernel's figures for this process from Linux's /proc and converts them to bytes: statm
 * counts in pages, while status counts in kilobytes, hence the factor of 1024.
 */
#include "bench/process_memory.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

double residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Gives 0 when no line starts with "VmHWM:".
double peakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) * 1024.0;
    return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
