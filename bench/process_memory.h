// The memory this process holds, as the system counts it, for benchmarks
// that report what a piece of work needs besides how long it takes.
#pragma once

// Resident memory now, in bytes.
double residentBytes();
// The most resident memory since the last resetPeak, in bytes.
double peakBytes();
void resetPeak();
