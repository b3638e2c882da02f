// Fixed lists of inputs, replayed through the soak's driver: each row is one
// input and the screen it must leave showing.
#include <gtest/gtest.h>

#include <vector>

#include "driver.h"

namespace {

using soak::Screen;

struct Step {
    const char* input;
    Screen screen;
};

void replaySteps(const std::vector<Step>& steps) {
    soak::Driver driver(true);
    if (const auto finding = driver.start()) FAIL() << finding->what << "\n" << finding->screen;
    for (const Step& step : steps) {
        if (const auto finding = driver.send(step.input))
            FAIL() << step.input << ": " << finding->what << "\n" << finding->screen;
        EXPECT_STREQ(soak::screenName(driver.view().screen), soak::screenName(step.screen)) << step.input;
    }
    if (const auto finding = driver.stop()) FAIL() << finding->what << "\n" << finding->screen;
}

// Down to two rows and one column and back, with a key in between, on every
// screen: no window fits, and the screens must carry on without them. A
// resize keeps the line being typed, so what Up recalled is taken out again
// with Ctrl-U.
const char* const squeezed = "<resize 2x1><PageDown><resize 3x3><Up><resize 24x80>\x15";

TEST(SoakReplay, EveryScreenSurvivesTwoRowsAndOneColumn) {
    replaySteps({
        {squeezed, Screen::Menu},
        {"create<Enter>", Screen::Room},
        {squeezed, Screen::Room},
        {"edit object lamp<Enter>", Screen::Object},
        {squeezed, Screen::Object},
        {"edit action rub<Enter>", Screen::Action},
        {squeezed, Screen::Action},
        {"edit effect 1<Enter>", Screen::Effect},
        {squeezed, Screen::Effect},
        {"set object<Enter>", Screen::ObjectList},
        {squeezed, Screen::ObjectList},
        // Leaving the list without a choice is refused on the redrawn editor.
        {"<Esc>", Screen::Effect},
        {"set type heal<Enter>", Screen::Effect},
        {"<Esc>", Screen::Action},
        {"<Esc>", Screen::Object},
        {"add trigger<Enter>", Screen::Trigger},
        {squeezed, Screen::Trigger},
        {"<Esc>", Screen::Object},
        {"edit desc<Enter>", Screen::TextEditor},
        {"ab<Enter>c<Tab>d", Screen::TextEditor},
        {squeezed, Screen::TextEditor},
        {"<Esc>", Screen::Object},
        {"<Esc>", Screen::Room},
        {"edit creature troll<Enter>", Screen::Creature},
        {squeezed, Screen::Creature},
        {"<Esc>", Screen::Room},
        {"edit exit north<Enter>", Screen::Exit},
        {squeezed, Screen::Exit},
        {"set room x<Enter>", Screen::ExitRoomList},
        {squeezed, Screen::ExitRoomList},
        {"<Esc>", Screen::Exit},
        {"<Esc>", Screen::Room},
        {"check<Enter>", Screen::Check},
        {squeezed, Screen::Check},
        {"<Esc>", Screen::Room},
        {"go<Enter>", Screen::RoomList},
        {squeezed, Screen::RoomList},
        {"<Esc>", Screen::Room},
        {"<Esc>", Screen::Menu},
        {"enter<Enter>", Screen::Play},
        {squeezed, Screen::Play},
        {"<Esc>", Screen::Menu},
    });
}

}  // namespace
