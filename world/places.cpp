/*
 * Answers which list holds an object and which room an entity ends up in. The parent of an object,
 * creature or exit is taken only when that parent's own list still names it; otherwise the world's
 * lists are searched. roomOf climbs from holder to holder, asking the PlaceFinder at each object,
 * until a room, exit, creature or player ends the climb. The finder's index is built once and not
 * refreshed, so a finder must not be kept across moves of objects.
 */
#include "world/places.h"

#include <algorithm>
#include <unordered_set>

#include "world/containers.h"


namespace {

template <class T>
bool holds(const std::vector<T*>& list, const DungeonEntity* entity) {
    return std::find(list.begin(), list.end(), entity) != list.end();
}

// The placement the parent gives, when it still holds the object.
std::optional<Placement> placementByParent(const DungeonObject& object) {
    DungeonEntity* parent = object.parent;
    if (!parent) return std::nullopt;
    if (parent->kind == KindRoom && holds(static_cast<DungeonRoom*>(parent)->objects, &object))
        return Placement{parent, false};
    if (parent->kind == KindCreature && holds(static_cast<DungeonCreature*>(parent)->objects, &object))
        return Placement{parent, false};
    if (parent->kind == KindObject) {
        const auto* holder = static_cast<DungeonObject*>(parent);
        // Contents are asked first, so an object listed both inside and on top counts as inside.
        if (holds(holder->contents, &object)) return Placement{parent, false};
        if (holds(holder->ontops, &object)) return Placement{parent, true};
    }
    // Empty means only that the parent cannot confirm the object; another list may still hold it.
    return std::nullopt;
}

DungeonRoom* roomHoldingCreature(const World& world, const DungeonCreature& creature) {
    if (creature.parent && creature.parent->kind == KindRoom &&
        holds(static_cast<DungeonRoom*>(creature.parent)->creatures, &creature))
        return static_cast<DungeonRoom*>(creature.parent);
    for (DungeonRoom* room : world.rooms)
        if (room && holds(room->creatures, &creature)) return room;
    return nullptr;
}

}  // namespace

Placement PlaceFinder::placementOf(const DungeonObject& object) {
    if (const std::optional<Placement> byParent = placementByParent(object)) return *byParent;
    if (!everyPlace_) indexEveryPlace();
    const auto found = everyPlace_->find(&object);
    return found == everyPlace_->end() ? Placement{} : found->second;
}

// The first place that holds an object counts, as a file may place one twice.
void PlaceFinder::indexEveryPlace() {
    // Made before the walk, so a world that places nothing still counts as indexed and is not
    // walked again.
    everyPlace_.emplace();
    forEachPlacingList(world_, world_.currentPlayer,
                       [this](const std::vector<DungeonObject*>& list, DungeonEntity& holder, bool onTop) {
                           for (const DungeonObject* o : list)
                               if (o) everyPlace_->emplace(o, Placement{&holder, onTop});
                       });
}

DungeonRoom* roomHoldingExit(const World& world, const DungeonExit& exit) {
    if (exit.parent && exit.parent->kind == KindRoom && holds(static_cast<DungeonRoom*>(exit.parent)->exits, &exit))
        return static_cast<DungeonRoom*>(exit.parent);
    for (DungeonRoom* room : world.rooms)
        if (room && holds(room->exits, &exit)) return room;
    return nullptr;
}

DungeonRoom* roomOf(const DungeonEntity& entity, PlaceFinder& places) {
    // Each entity is passed once: with a bag in a box and the box in that bag, the third step
    // meets the bag again and the result is null.
    std::unordered_set<const DungeonEntity*> passed;
    const DungeonEntity* at = &entity;
    while (at && passed.insert(at).second) {
        switch (at->kind) {
            case KindRoom: return const_cast<DungeonRoom*>(static_cast<const DungeonRoom*>(at));
            case KindExit: return roomHoldingExit(places.world(), static_cast<const DungeonExit&>(*at));
            case KindCreature: return roomHoldingCreature(places.world(), static_cast<const DungeonCreature&>(*at));
            case KindObject: {
                const Placement placed = places.placementOf(static_cast<const DungeonObject&>(*at));
                // An object that no list holds goes on from its parent, and a null parent ends the
                // loop.
                at = placed.holder ? placed.holder : at->parent;
                break;
            }
            case KindPlayer: return nullptr;
            default: at = at->parent; break;
        }
    }
    return nullptr;
}
