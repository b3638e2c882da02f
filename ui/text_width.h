// Widths of texts in terminal cells rather than bytes.
#pragma once

#include <cstddef>
#include <string>

// Cells the UTF-8 text takes: one per character (as the locale counts wide and
// combining ones); a byte that is not part of a valid sequence counts as
// one cell on its own.
size_t cellWidth(const std::string& text);
