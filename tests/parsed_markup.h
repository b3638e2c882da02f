// A message's runs all at once, read by MarkupCells, for tests that look at
// every cell.
#pragma once

#include <string>
#include <vector>

#include "engine/markup.h"

inline std::vector<Run> parseMarkup(const std::string& message) {
    std::vector<Run> runs;
    MarkupCells reader(message);
    for (MarkupCells::Step step; (step = reader.next()) != MarkupCells::Step::End;) {
        if (step == MarkupCells::Step::RunBegins)
            runs.emplace_back();
        else
            runs.back().push_back(reader.cell());
    }
    return runs;
}
