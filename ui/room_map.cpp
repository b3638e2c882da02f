/*
 * Lays out the rooms around a centre on a grid and sorts their exits into passages, stubs and
 * exits to be listed. layOutRooms widens the region and hands over to LayoutBuilder, which places
 * rooms breadth first and only then records what runs between them. shapeOf judges an exit against
 * the placed rooms, both during the build and later in listedExits, so the drawing and the list
 * follow the same rules. The layout holds pointers to the rooms and does not own them.
 */
#include "ui/room_map.h"

#include <algorithm>
#include <deque>

#include "text/wording.h"
#include "ui/draw.h"
#include "world/directions.h"
#include "world/doors.h"

namespace {

// compassOf casts a Direction straight to a Compass, so both enums must keep the eight compass
// points in the same order; only the two ends are checked here.
static_assert(static_cast<int>(Direction::North) == static_cast<int>(Compass::North) &&
                  static_cast<int>(Direction::NorthWest) == static_cast<int>(Compass::NorthWest),
              "the compass of the map counts as the directions do");

// The first of the exit's names that names a direction of which `wanted`
// tells.
template <class Wanted>
std::optional<Direction> firstDirection(const DungeonExit& exit, Wanted&& wanted) {
    // Names the filter refuses are passed over rather than ending the search: an exit named "up"
    // and then "north" gives North when compass directions are wanted.
    for (const std::string& name : exit.getLowerNames())
        if (const std::optional<DirectionWord> named = directionNamed(name); named && wanted(named->direction))
            return named->direction;
    return std::nullopt;
}

// Where the exit leads on this map: the room, or null for an exit whose way
// is not known or that leads nowhere.
DungeonRoom* knownDestination(const DungeonExit& exit, const MapKnowledge& knowledge) {
    // The null test on the room must come before knowsRoom, which takes a reference.
    if (!knowledge.knowsWay(exit) || !exit.room || !knowledge.knowsRoom(*exit.room)) return nullptr;
    return exit.room;
}

// Whether the door has its other side, which play opens and closes with it,
// so that the passage leads back whatever that side is called.
bool hasOtherSide(const DungeonExit& door, const DungeonRoom& from) {
    return door.isDoor && otherSide(door, &from) != nullptr;
}

// An exit gets exactly one shape. Along and Hidden exits never reach the list, while a Stub whose
// way is known is both drawn and listed.
enum class ExitShape { Passage, Stub, Along, Listed, Hidden };

// How the map shows an exit of a room standing at `cell`, once the known
// passages are in the layout.
ExitShape shapeOf(const RoomMapLayout& layout, GridCell cell, const DungeonExit& exit,
                  const MapKnowledge& knowledge) {
    const std::optional<Compass> direction = compassOf(exit);
    if (!direction) return ExitShape::Listed;
    const GridCell next = step(cell, *direction);
    // Beyond the laid-out part nothing is known, nor shown.
    if (!layout.region.contains(next)) return ExitShape::Hidden;
    const DungeonRoom* there = layout.roomIn(next);
    if (!there) return ExitShape::Stub;
    // `there` is not null here, so an unknown way, for which knownDestination gives null, can
    // never count as a passage.
    if (there == knownDestination(exit, knowledge)) return ExitShape::Passage;
    // An unknown way along a drawn passage may be that passage.
    const MapPassage* passage = layout.passageAlong(cell, *direction);
    // A passage entry may hold nothing but unknown marks; without a known way in either direction
    // it is not a drawn line, and the exit has to be listed.
    if (!knowledge.knowsWay(exit) && passage && (passage->forward || passage->backward)) return ExitShape::Along;
    return ExitShape::Listed;
}

class LayoutBuilder {
public:
    LayoutBuilder(const MapKnowledge& knowledge, GridBox region) : knowledge_(knowledge) {
        layout_.region = region;
    }

    RoomMapLayout build(DungeonRoom& centre) {
        placeRooms(centre);
        // Every room must be placed before this point: shapeOf looks up who stands in the
        // neighbouring cell, and these loops walk cellOf, which must not grow meanwhile.
        for (const auto& [room, cell] : layout_.cellOf) addKnownWaysOf(*room, cell);
        for (const auto& [room, cell] : layout_.cellOf) addOtherWaysOf(*room, cell);
        // The layout is moved out, so a builder serves for one build only.
        return std::move(layout_);
    }

private:
    // Keeps roomAt and cellOf mirror images of each other. emplace does not overwrite, so the
    // caller must know that both the room and the cell are still free.
    void place(DungeonRoom& room, GridCell cell) {
        layout_.roomAt.emplace(cell, &room);
        layout_.cellOf.emplace(&room, cell);
        waiting_.push_back(&room);
    }

    // Places the room one step from `cell` unless it or that cell is taken.
    void placeNear(DungeonRoom& room, GridCell cell, Compass direction) {
        const GridCell next = step(cell, direction);
        // First come, first placed: a room keeps its first cell. One refused here is not queued,
        // but another way may still place it later.
        if (layout_.cellOf.count(&room) || !layout_.region.contains(next) || layout_.roomAt.count(next)) return;
        place(room, next);
    }

    void placeRooms(DungeonRoom& centre) {
        place(centre, {});
        // Ends even when exits run in circles, since a room is queued only when placed and is
        // placed at most once.
        while (!waiting_.empty()) {
            const DungeonRoom& room = *waiting_.front();
            waiting_.pop_front();
            const GridCell cell = layout_.cellOf.at(&room);
            for (const DungeonExit* exit : room.exits) {
                const std::optional<Compass> direction = exit ? compassOf(*exit) : std::nullopt;
                if (DungeonRoom* destination = direction ? knownDestination(*exit, knowledge_) : nullptr)
                    placeNear(*destination, cell, *direction);
            }
            // The room at the far end lies against the exit's direction: if its exit leads East
            // into a room at (2, 0), it goes to (1, 0).
            for (const MapKnowledge::WayIn& way : knowledge_.waysInto(room))
                if (const std::optional<Compass> direction = compassOf(*way.exit))
                    placeNear(*way.from, cell, opposite(*direction));
        }
    }

    void addKnownWaysOf(const DungeonRoom& room, GridCell cell) {
        for (const DungeonExit* exit : room.exits)
            if (exit && shapeOf(layout_, cell, *exit, knowledge_) == ExitShape::Passage)
                addWay(cell, *compassOf(*exit), *exit, room);
    }

    // Stubs, and the unknown ways that keep an arrow off a passage.
    void addOtherWaysOf(const DungeonRoom& room, GridCell cell) {
        for (const DungeonExit* exit : room.exits) {
            if (!exit) continue;
            const ExitShape shape = shapeOf(layout_, cell, *exit, knowledge_);
            const std::optional<Compass> direction = compassOf(*exit);
            const bool unknown = direction && !knowledge_.knowsWay(*exit);
            // A Stub always has a direction, so reading it is sound. Known ways that are Listed
            // leave no mark, because they lead elsewhere and cannot be the way back.
            if (shape == ExitShape::Stub)
                layout_.stubs.push_back({cell, *direction, exit->isDoor, exit->isDoor && !exit->isOpen});
            else if (unknown && (shape == ExitShape::Along || shape == ExitShape::Listed))
                noteUnknownWay(cell, *direction);
        }
    }

    void addWay(GridCell cell, Compass direction, const DungeonExit& exit, const DungeonRoom& room) {
        // Seen from the western room at (0, 0), an East exit sets forward; the West exit of the
        // room at (1, 0) reaches the same entry and sets backward.
        const bool forward = isPassageDirection(direction);
        MapPassage& passage = passageFrom(cell, direction);
        (forward ? passage.forward : passage.backward) = true;
        if (exit.isDoor) {
            // Door marks are only ever set, so where several exits share a passage, one closed
            // door shows it closed whatever order they come in.
            passage.door = true;
            if (!exit.isOpen) passage.doorClosed = true;
            // A door with another side counts as a way back even if the exit over there has no
            // compass name and would never set the flag itself.
            if (hasOtherSide(exit, room)) passage.forward = passage.backward = true;
        }
    }

    void noteUnknownWay(GridCell cell, Compass direction) {
        MapPassage& passage = passageFrom(cell, direction);
        (isPassageDirection(direction) ? passage.forwardUnknown : passage.backwardUnknown) = true;
    }

    // The passage leaving the cell in the direction, made when there is none.
    MapPassage& passageFrom(GridCell cell, Compass direction) {
        const bool forward = isPassageDirection(direction);
        // Both ends must arrive at one key: West from (3, 1) becomes East from (2, 1).
        const PassageKey key{forward ? cell : step(cell, direction), forward ? direction : opposite(direction)};
        auto found = layout_.passages.find(key);
        if (found == layout_.passages.end()) {
            MapPassage passage;
            passage.from = key.from;
            passage.direction = key.direction;
            found = layout_.passages.emplace(key, passage).first;
        }
        return found->second;
    }

    const MapKnowledge& knowledge_;
    RoomMapLayout layout_;
    std::deque<DungeonRoom*> waiting_;
};

}  // namespace

std::optional<Compass> compassOf(const DungeonExit& exit) {
    const std::optional<Direction> direction = firstDirection(exit, isCompass);
    if (!direction) return std::nullopt;
    return static_cast<Compass>(*direction);
}

std::optional<ExitMark> markOf(const DungeonExit& exit) {
    // Compass names win over marks: an exit named both "up" and "north" is placed on the grid and
    // gets no mark.
    if (compassOf(exit)) return std::nullopt;
    const std::optional<Direction> direction = firstDirection(exit, [](Direction d) { return !isCompass(d); });
    if (!direction) return std::nullopt;
    switch (*direction) {
        case Direction::Up: return ExitMark::Up;
        case Direction::Down: return ExitMark::Down;
        case Direction::In: return ExitMark::In;
        default: return ExitMark::Out;
    }
}

// Opposite points are four apart in the enum: NorthWest, 7, gives 11 % 8 = 3, SouthEast.
Compass opposite(Compass direction) { return static_cast<Compass>((static_cast<int>(direction) + 4) % 8); }

// Holds for exactly one of each opposite pair, which is what lets both ends of a passage agree on
// its key.
bool isPassageDirection(Compass direction) {
    return direction == Compass::East || direction == Compass::South || direction == Compass::SouthEast ||
           direction == Compass::SouthWest;
}

GridCell step(GridCell cell, Compass direction) {
    // Both tables are indexed in the order of Compass: SouthWest, 5, gives (-1, 1), one cell west
    // and one south.
    static constexpr int dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
    const auto i = static_cast<size_t>(direction);
    return {cell.x + dx[i], cell.y + dy[i]};
}

DungeonRoom* RoomMapLayout::roomIn(GridCell cell) const {
    const auto found = roomAt.find(cell);
    return found == roomAt.end() ? nullptr : found->second;
}

// Turns the direction round just as passageFrom does. The result points into the layout, and its
// entry may carry unknown marks only.
const MapPassage* RoomMapLayout::passageAlong(GridCell cell, Compass direction) const {
    const bool forward = isPassageDirection(direction);
    const auto found =
        passages.find({forward ? cell : step(cell, direction), forward ? direction : opposite(direction)});
    return found == passages.end() ? nullptr : &found->second;
}

RoomMapLayout layOutRooms(DungeonRoom& centre, GridBox region, const MapKnowledge& knowledge) {
    // Stretches the region to take in (0, 0), where the centre is placed without a check: columns
    // 2 to 5 become 0 to 5.
    region.left = std::min(region.left, 0);
    region.top = std::min(region.top, 0);
    region.right = std::max(region.right, 0);
    region.bottom = std::max(region.bottom, 0);
    return LayoutBuilder(knowledge, region).build(centre);
}

std::vector<ListedExit> listedExits(const RoomMapLayout& layout, const DungeonRoom& room,
                                    const MapKnowledge& knowledge) {
    std::vector<ListedExit> listed;
    const auto found = layout.cellOf.find(&room);
    // A room that was not laid out has no cell to judge its exits from, so its list is empty.
    if (found == layout.cellOf.end()) return listed;
    for (const DungeonExit* exit : room.exits) {
        if (!exit) continue;
        const ExitShape shape = shapeOf(layout, found->second, *exit, knowledge);
        // A stub says where an unknown way points; a known one is named too.
        const bool named = shape == ExitShape::Listed || (shape == ExitShape::Stub && knowledge.knowsWay(*exit));
        if (named) listed.push_back({&room, exit, knowledge.knowsWay(*exit)});
    }
    // A known way in from a room not on the map is all that tells of it.
    for (const MapKnowledge::WayIn& way : knowledge.waysInto(room))
        if (!layout.cellOf.count(way.from)) listed.push_back({way.from, way.exit, true});
    return listed;
}

std::vector<ListedExit> allExits(const DungeonRoom& room, const MapKnowledge& knowledge) {
    std::vector<ListedExit> listed;
    for (const DungeonExit* exit : room.exits)
        if (exit) listed.push_back({&room, exit, knowledge.knowsWay(*exit)});
    return listed;
}

// Both the room and the exit must be set, though ListedExit starts them as null. Only a known way
// reads the exit's destination, where null means it leads nowhere.
std::string listedExitLine(const ListedExit& listed) {
    std::string destination = unknownWayName;
    if (listed.known) destination = listed.exit->room ? listed.exit->room->getName() : nowhereName;
    return listed.room->getName() + ": " + listed.exit->getName() + crumbSeparator + destination;
}
