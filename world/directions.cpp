/*
 * Translates between direction words and Direction values, and turns a direction round. Both
 * lookups walk one constant table, directionNamed by word and directionWordFor by direction and
 * form, so a word looked up and then asked for again in the same form comes back unchanged.
 * Nothing here keeps state.
 */
#include "world/directions.h"

namespace {

struct Entry {
    const char* word;
    Direction direction;
    bool isShort;
};

// Words are compared exactly as they stand here, so "N" finds nothing.
constexpr Entry directionWords[] = {
    {"north", Direction::North, false},         {"n", Direction::North, true},
    {"northeast", Direction::NorthEast, false}, {"ne", Direction::NorthEast, true},
    {"east", Direction::East, false},           {"e", Direction::East, true},
    {"southeast", Direction::SouthEast, false}, {"se", Direction::SouthEast, true},
    {"south", Direction::South, false},         {"s", Direction::South, true},
    {"southwest", Direction::SouthWest, false}, {"sw", Direction::SouthWest, true},
    {"west", Direction::West, false},           {"w", Direction::West, true},
    {"northwest", Direction::NorthWest, false}, {"nw", Direction::NorthWest, true},
    {"up", Direction::Up, false},               {"u", Direction::Up, true},
    {"down", Direction::Down, false},           {"d", Direction::Down, true},
    {"in", Direction::In, false},               {"out", Direction::Out, false},
};

}  // namespace

std::optional<DirectionWord> directionNamed(const std::string& lowerWord) {
    for (const Entry& entry : directionWords)
        if (lowerWord == entry.word) return DirectionWord{entry.direction, entry.isShort};
    return std::nullopt;
}

Direction opposite(Direction direction) {
    // The compass values run from 0 to 7, so half a turn is four steps: North, 0, gives 4, South;
    // NorthWest, 7, gives 11, which wraps to 3, SouthEast.
    if (isCompass(direction)) return static_cast<Direction>((static_cast<int>(direction) + 4) % 8);
    switch (direction) {
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        case Direction::In: return Direction::Out;
        // Of the named directions only Out gets this far.
        default: return Direction::In;
    }
}

const char* directionWordFor(Direction direction, bool isShort) {
    for (const Entry& entry : directionWords)
        if (entry.direction == direction && entry.isShort == isShort) return entry.word;
    return nullptr;
}
