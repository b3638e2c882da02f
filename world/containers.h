// Walks through the objects inside other objects: deep name lookup,
// gathering, and where an object lies. A walk never enters a container that
// is already being walked through, so a containment loop from a hand-written
// file cannot make it hang, and it keeps its own stack, so deep nesting
// cannot overflow the call stack.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "world/entity.h"
#include "world/world.h"

// Where a deep lookup found its object: the list that holds it directly.
struct ObjectPlace {
    DungeonObject* object = nullptr;
    std::vector<DungeonObject*>* list = nullptr;
};

// Searches the list, then each open container of it in list order, going
// through one container and everything open inside it before the next.
ObjectPlace locateObjectDeep(std::vector<DungeonObject*>& list, const std::string& query,
                             int* outIndex = nullptr);
DungeonObject* findObjectDeep(std::vector<DungeonObject*>& list, const std::string& query,
                              int* outIndex = nullptr);

// The object of the list, or of what lies inside or on top of its objects at
// any depth, open or closed, that carries the name: the nearest level that
// holds one wins, and within a level findByName chooses.
DungeonObject* findObjectAnywhere(const std::vector<DungeonObject*>& list, const std::string& query);

// A gathering stops once it holds this many objects, finishing the list it
// is adding, so it may return somewhat more: four times as many as the world
// holds, and never fewer than 16384.
// Repeats are gathered in full, so a hand-written world of containers that
// each hold the next one twice would double at every level; only such a
// world comes near this.
size_t gatheringLimit(const World& world);

// Gathers the list's objects in order, then for each of them the same
// gathering of its contents, open or closed, appending to a list of the
// caller's. Things on top are not gathered. An object listed twice is
// gathered twice, with its contents; a container is not gathered into again
// below itself. It keeps what it needs for walking for the next gathering,
// so that gathering many lists allocates only while the lists grow.
class ObjectGatherer {
public:
    explicit ObjectGatherer(const World& world) : world_(world) {}
    void gather(const std::vector<DungeonObject*>& list, std::vector<DungeonObject*>& into);

private:
    struct Frame {
        const std::vector<DungeonObject*>* list;
        size_t next;
        const DungeonObject* container;  // null for the list gathered
    };
    bool onPath(const DungeonObject* container) const;
    void enter(const std::vector<DungeonObject*>& contents, const DungeonObject* container);
    void leave();

    const World& world_;
    std::vector<Frame> stack_;
    // The containers on the path below the depth searched along the stack.
    std::unordered_set<const DungeonObject*> deepPath_;
};

// The list, among `list` and the contents (open or closed) and tops of
// everything in it at any depth, that holds `target` at its top level; null
// when none does.
std::vector<DungeonObject*>* findHoldingList(std::vector<DungeonObject*>& list,
                                             const DungeonObject* target);
// The object, at any depth under `list`, whose contents or top `level` is;
// null for `list` itself and when there is none.
const DungeonObject* findHolder(std::vector<DungeonObject*>& list, const std::vector<DungeonObject*>* level);

// Within reach of a list: its objects, what lies inside the open ones and on
// top of any of them, at any depth. A player reaches things on a table as
// readily as things in an open chest; the deep lookups above keep to open
// containers.
ObjectPlace locateWithinReach(std::vector<DungeonObject*>& list, const std::string& query);
DungeonObject* findWithinReach(std::vector<DungeonObject*>& list, const std::string& query);
// Everything within reach, the list's own objects first; each list once.
std::vector<DungeonObject*> gatherWithinReach(std::vector<DungeonObject*>& list);
// The same, each with the list that holds it.
std::vector<ObjectPlace> placesWithinReach(std::vector<DungeonObject*>& list);

// True when `inner` is `outer` or lies anywhere in its contents or on its top.
bool isWithin(const DungeonObject* inner, const DungeonObject* outer);
// Adds `outer` and everything in its contents or on its top, at any depth,
// to `within`; what `within` holds already was added with all it holds, and
// is not walked again, so that adding many objects walks each thing once.
void addWithin(const DungeonObject* outer, std::unordered_set<const DungeonObject*>& within);

// Hands `visit` every list in the world that places objects, with what holds
// it and whether the holder has them on top: the rooms', what lies inside
// and on top of each object, the creatures', and the player's when there is
// one, in that order.
template <class Visit>
void forEachPlacingList(const World& world, DungeonPlayer* player, Visit&& visit) {
    for (DungeonRoom* room : world.rooms)
        if (room) visit(room->objects, *room, false);
    for (DungeonObject* object : world.objects)
        if (object) {
            visit(object->contents, *object, false);
            visit(object->ontops, *object, true);
        }
    for (DungeonCreature* creature : world.creatures)
        if (creature) visit(creature->objects, *creature, false);
    if (player) visit(player->inventory, *player, false);
}

// Where the objects that effects would bring lie: in a room, a container or
// on a surface, in a creature's hands, in the player's inventory. Made with
// one walk over every place in the world and kept up to date by the moves
// made through it, so that a turn in which many transforms fire walks the
// world once. Any other move of such an object makes it stale.
class PlaceIndex {
public:
    PlaceIndex(const World& world, DungeonPlayer* player);
    // Where the objects given lie, and no others.
    PlaceIndex(const World& world, DungeonPlayer* player, const std::vector<DungeonObject*>& wanted);

    // Takes the objects out of every place where they lie, as a change of
    // the world (world/journal.h); the lists of effects that would bring them
    // are left alone.
    void takeOutOfEveryPlace(World& world, const std::vector<DungeonObject*>& moving);
    // The object was appended to the list, or taken out of it.
    void placedIn(const DungeonObject* object, std::vector<DungeonObject*>& list);
    void takenFrom(const DungeonObject* object, std::vector<DungeonObject*>& list);

private:
    using Places = std::vector<std::vector<DungeonObject*>*>;
    // Walks every place in the world for those of the objects indexed.
    void notePlaces(const World& world, DungeonPlayer* player);

    std::unordered_map<const DungeonObject*, Places> places_;
};

// The objects that lie in more than one place (a list that holds one twice
// is two places), as a hand-written file may put them; one that lies inside
// itself lies there and wherever it can be reached from. The lists of
// transforms place nothing.
std::unordered_set<const DungeonObject*> objectsPlacedMoreThanOnce(const World& world, DungeonPlayer* player);
