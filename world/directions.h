// The words that name directions in exit names: the eight of the compass,
// each in a long and a short form (north and n, northeast and ne ...), and
// up and down (u, d), in and out. The map places rooms by them, and the way
// back from an exit is named by them.
#pragma once

#include <optional>
#include <string>

// The compass first, clockwise from north, as the map counts them.
enum class Direction { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest, Up, Down, In, Out };

constexpr bool isCompass(Direction direction) { return direction <= Direction::NorthWest; }

struct DirectionWord {
    Direction direction;
    // The short form (n, ne, u ...); in and out have only one.
    bool isShort;
};

// The direction the lower-case word names, and in which form.
std::optional<DirectionWord> directionNamed(const std::string& lowerWord);

Direction opposite(Direction direction);

// The word for the direction in that form; null when it has none (in and
// out have no short form).
const char* directionWordFor(Direction direction, bool isShort);
