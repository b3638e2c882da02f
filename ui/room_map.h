// Where the rooms of a dungeon stand on a map: laid out on a grid from one
// room by the compass names of their exits, and only within the part of the
// grid asked for, so a map costs what it shows and not what the world holds.
// What is drawn between the rooms, and which exits cannot be drawn and are
// listed instead, is decided here too; no terminal is needed.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "world/entity.h"

enum class Compass { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };
// Ways that lead off the grid: shown as marks on their room's box.
enum class ExitMark { Up, Down, In, Out };

// The direction an exit's names give ("north", "n", "NE" ...), from the first
// of its names that is one.
std::optional<Compass> compassOf(const DungeonExit& exit);
// Only for an exit without a compass direction.
std::optional<ExitMark> markOf(const DungeonExit& exit);

// x grows to the east, y to the south; the map's centre room stands at (0, 0).
struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

GridCell step(GridCell cell, Compass direction);
Compass opposite(Compass direction);
// East, South, SouthEast and SouthWest: a passage is kept once, from the end
// it leaves in one of these.
bool isPassageDirection(Compass direction);

struct GridCellHash {
    size_t operator()(const GridCell& cell) const {
        const unsigned long long x = static_cast<unsigned>(cell.x);
        return std::hash<unsigned long long>()(x << 32 | static_cast<unsigned>(cell.y));
    }
};

// A rectangle of cells, both corners included.
struct GridBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(GridCell cell) const {
        return cell.x >= left && cell.x <= right && cell.y >= top && cell.y <= bottom;
    }
};

// What a map may show. The author's map knows everything; a player's knows
// the rooms visited and the exits taken.
class MapKnowledge {
public:
    // A known exit into a room, with the room it leads out of.
    struct WayIn {
        DungeonRoom* from;
        const DungeonExit* exit;
    };

    virtual ~MapKnowledge() = default;
    virtual bool knowsRoom(const DungeonRoom&) const { return true; }
    // Whether the map may show where the exit leads.
    virtual bool knowsWay(const DungeonExit&) const { return true; }
    // Known exits that lead into the room, which the layout follows back to
    // where they start. The author's map has none: finding every exit into
    // a room would search the whole world, so it follows exits out of rooms
    // only.
    virtual std::vector<WayIn> waysInto(const DungeonRoom&) const { return {}; }
};

// A line between two neighbouring cells, kept from the end it leaves going
// East, South, SouthEast or SouthWest.
struct MapPassage {
    GridCell from;
    Compass direction = Compass::East;
    // A known exit leads from `from` to the other end, or back.
    bool forward = false;
    bool backward = false;
    // An exit whose way is not known points along the passage from that end:
    // it may be the way back, so no arrow claims there is none.
    bool forwardUnknown = false;
    bool backwardUnknown = false;
    bool door = false;
    bool doorClosed = false;
};

// An exit drawn as a short line out of its room towards an empty cell: a way
// not taken yet, or one whose room stands elsewhere or nowhere.
struct MapStub {
    GridCell from;
    Compass direction = Compass::North;
    bool door = false;
    bool doorClosed = false;
};

// An exit the drawing cannot show, to be listed beside it.
struct ListedExit {
    const DungeonRoom* room = nullptr;
    const DungeonExit* exit = nullptr;
    // Whether the map may tell where it leads; the exit's room then (null
    // for an exit that leads nowhere).
    bool known = true;
};

struct PassageKey {
    GridCell from;
    Compass direction;
    bool operator==(const PassageKey&) const = default;
};

struct PassageKeyHash {
    size_t operator()(const PassageKey& key) const {
        return GridCellHash()(key.from) * 8 + static_cast<size_t>(key.direction);
    }
};

struct RoomMapLayout {
    std::unordered_map<GridCell, DungeonRoom*, GridCellHash> roomAt;
    std::unordered_map<const DungeonRoom*, GridCell> cellOf;
    std::unordered_map<PassageKey, MapPassage, PassageKeyHash> passages;
    std::vector<MapStub> stubs;
    // The part of the grid laid out.
    GridBox region;

    DungeonRoom* roomIn(GridCell cell) const;
    // The passage that leaves the cell in the direction, whichever end it
    // is kept from; null when there is none.
    const MapPassage* passageAlong(GridCell cell, Compass direction) const;
};

// Places the centre at (0, 0) and then, breadth first, every room a known
// compass exit leads to (in the order of each room's exits) one cell on in
// its direction, and every room a known way in starts from one cell back,
// as long as that cell lies in the region, is free, and the room stands
// nowhere yet. A room reached only by a way that leaves the region is not
// laid out; the region always holds the centre.
RoomMapLayout layOutRooms(DungeonRoom& centre, GridBox region, const MapKnowledge& knowledge);

// The exits of a laid-out room the drawing does not tell all of, in the
// room's order: other names than the compass ones, marks, compass exits whose
// room stands elsewhere or nowhere, and unknown ways whose cell another room
// holds with no passage drawn to it; then the known ways in from rooms the
// map does not show.
std::vector<ListedExit> listedExits(const RoomMapLayout& layout, const DungeonRoom& room,
                                    const MapKnowledge& knowledge);

// Every exit of the room, as a map too small to draw lists them.
std::vector<ListedExit> allExits(const DungeonRoom& room, const MapKnowledge& knowledge);

// "Hall: oak door » Cellar"; an unknown way shows no room.
std::string listedExitLine(const ListedExit& listed);
