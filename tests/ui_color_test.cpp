#include <curses.h>
#include <gtest/gtest.h>

#include "ui/color.h"

namespace {

// The cache is process-wide, so the whole numbering story is one test.
TEST(ColorPair, NumbersCombinationsFromOneInFirstUseOrder) {
    const struct {
        short foreground, background;
        int pair;
    } draws[] = {
        {COLOR_RED, COLOR_BLACK, 1},  {COLOR_CYAN, COLOR_BLACK, 2}, {COLOR_RED, COLOR_BLACK, 1},
        {COLOR_WHITE, COLOR_RED, 3},  {COLOR_BLACK, COLOR_WHITE, 4}, {COLOR_CYAN, COLOR_BLACK, 2},
        // Same numbers swapped are a different combination.
        {COLOR_BLACK, COLOR_RED, 5},  {COLOR_RED, COLOR_BLACK, 1},
    };
    for (const auto& d : draws)
        EXPECT_EQ(colorPair(d.foreground, d.background), d.pair)
            << d.foreground << " on " << d.background;
}

}  // namespace
