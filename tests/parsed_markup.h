// A message's runs all at once, read by MarkupRuns, for tests that look at
// every cell.
#pragma once

#include <string>
#include <vector>

#include "engine/markup.h"

inline std::vector<Run> parseMarkup(const std::string& message) {
    std::vector<Run> runs;
    MarkupRuns reader(message);
    while (reader.next()) {
        Run& run = runs.emplace_back();
        reader.forEachCell([&](const StyledCell& cell) { run.push_back(cell); });
    }
    return runs;
}
