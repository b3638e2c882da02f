#include <curses.h>
#include <gtest/gtest.h>

#include "terminal_rig.h"

namespace {

using rig::Key;
using rig::ScreenSession;

TEST(MainMenuScreen, StartsAndEndsOnEscape) {
    ScreenSession s(24, 80);
    EXPECT_EQ(s.row(3), std::string(29, ' ') + "Vorlenth <-> Pre Alpha");
    s.press(Key::Escape);
    EXPECT_EQ(s.waitExit(), 0);
}

}  // namespace
