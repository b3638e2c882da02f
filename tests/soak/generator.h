// The soak's stream of inputs: mostly what a user would type on the screen
// that is showing, some of it wrong, and some plain junk. The same seed and
// the same screens give the same inputs.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace soak {

enum class Screen {
    Menu, Play, Room, Object, Creature, Exit, Action, Trigger, Effect,
    ObjectList, RoomList, ExitRoomList, Map, Check, TextEditor, Unknown,
};

const char* screenName(Screen screen);

// What the soak can tell from the terminal: which screen shows (Unknown when
// the terminal is too small to tell), its size, and the names and uids the
// screen lists.
struct View {
    Screen screen = Screen::Unknown;
    int rows = 24;
    int cols = 80;
    std::vector<std::string> names;
    std::vector<std::string> uids;
};

class Generator {
public:
    explicit Generator(uint64_t seed) : rng_(seed) {}

    // The next input, in the notation of notation.h.
    std::string next(const View& view);
    // The program was started anew: its world holds the fixture only.
    void programStarted() { savedLoads_ = 0; }

private:
    uint64_t below(uint64_t n) { return rng_() % n; }
    bool chance(int percent) { return below(100) < static_cast<uint64_t>(percent); }
    template <typename List>
    const auto& pick(const List& list) { return list[below(std::size(list))]; }

    std::string commandLine(Screen screen, const View& view);
    std::string expand(const std::string& phrase, const View& view);
    std::string placeholder(const std::string& kind, const View& view);
    std::string name(const View& view);
    std::string newName();
    std::string number();
    std::string text(const View& view);
    std::string loadName();
    std::string lineWithEditing(Screen screen, const View& view);
    std::string textEditorInput(const View& view);
    std::string resize(const View& view);
    std::string junk();
    std::string junkWord(size_t length);
    std::string junkBytes(size_t length);

    std::mt19937_64 rng_;
    std::vector<std::string> madeNames_;
    int savedLoads_ = 0;
};

}  // namespace soak
