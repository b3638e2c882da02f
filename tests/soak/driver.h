// Drives the real program through the screen rig one input at a time and
// checks after each input that it did not crash, hang, write to stderr (a
// sanitizer report), end other than through "exit" at the main menu, or
// report a command that failed on an exception.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generator.h"
#include "terminal_rig.h"

namespace soak {

struct Finding {
    std::string what;
    std::string screen;
    // Every input since the program last started, the failing one last.
    std::vector<std::string> inputs;
};

// The fixture world, tests/soak/rich_world.json.
const std::filesystem::path& fixtureWorld();
// The line that loads it, once it lies in the program's working directory.
extern const char* const loadFixtureLine;

class Driver {
public:
    // With loadOnStart, every start of the program is followed by the input
    // loadFixtureLine; without it the inputs must load the world themselves.
    explicit Driver(bool loadOnStart) : loadOnStart_(loadOnStart) {}

    bool running() const { return session_ != nullptr; }
    // Starts the program on a 24 x 80 terminal with the fixture world in its
    // working directory.
    std::optional<Finding> start();
    // Sends one input to the running program. After a finding, or once the
    // program has ended, it is no longer running.
    std::optional<Finding> send(const std::string& input);
    // Leaves every screen with Escape, so that the program ends through the
    // main menu and LeakSanitizer looks at what it still holds.
    std::optional<Finding> stop();

    const View& view() const { return view_; }
    int starts() const { return starts_; }

private:
    std::optional<Finding> deliver(const std::string& input);
    std::optional<Finding> check(const std::string& input, const View& before);
    Finding fail(const std::string& what);

    bool loadOnStart_;
    std::unique_ptr<rig::ScreenSession> session_;
    std::vector<std::string> sinceStart_;
    View view_;
    int starts_ = 0;
};

View readView(const rig::ScreenSession& session);

// Runs the inputs from a fresh start (the first of them must load the world
// if they need it) and returns the first finding, if any.
std::optional<Finding> replay(const std::vector<std::string>& inputs);

}  // namespace soak
