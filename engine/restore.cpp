/*
 * Puts a saved game's values into the world being visited, which stays in place with its own
 * entities. Pairing comes first: entities of each kind are matched by uid into one map, and a
 * mismatch ends the restore before anything is written. The same map then turns every saved
 * reference into a reference to the visited world, so no pointer into the saved world is kept.
 * Field values go through setField, while the visit's own progress is swapped as a whole, with the
 * old sets handed to the undo record.
 */
#include "engine/restore.h"

#include <type_traits>
#include <unordered_map>

#include "world/containers.h"
#include "world/fields.h"
#include "world/journal.h"

namespace {

// Each entity of the saved world, and the entity of the visited world it
// stands for.
using Counterparts = std::unordered_map<const DungeonEntity*, DungeonEntity*>;

// Fails on differing counts, on a uid that occurs twice here, or on a saved uid unknown here. With
// saved uids 1 and 2 against 1 and 3 the counts agree, but 2 is not found. Pairs added before a
// failure stay in the map, so the caller must drop it.
template <class T>
bool pairKind(const std::vector<T*>& saved, const std::vector<T*>& here, Counterparts& counterparts) {
    if (saved.size() != here.size()) return false;
    std::unordered_map<int32_t, T*> byUid;
    byUid.reserve(here.size());
    for (T* e : here)
        if (!byUid.emplace(e->uid, e).second) return false;
    for (const T* s : saved) {
        const auto found = byUid.find(s->uid);
        if (found == byUid.end()) return false;
        counterparts.emplace(s, found->second);
    }
    return true;
}

bool pairEveryKind(const World& saved, const World& here, Counterparts& counterparts) {
    counterparts.reserve(saved.entities.size());
    bool paired = true;
    forEachRegistry([&](auto registry, EntityKind) {
        // The walk over the registries cannot be stopped from inside, so after one failure the
        // short circuit skips the pairing of the remaining kinds.
        paired = paired && pairKind(saved.*registry, here.*registry, counterparts);
    });
    return paired;
}

// The cast is unchecked: it relies on pairs being made within one registry, so that both sides
// have the same type. A saved entity without a pair gives null.
template <class Target>
Target* counterpartOf(const Counterparts& counterparts, const DungeonEntity* saved) {
    if (!saved) return nullptr;
    const auto found = counterparts.find(saved);
    return found == counterparts.end() ? nullptr : static_cast<Target*>(found->second);
}

// The entity takes its counterpart's values of the fields play may change, or
// of every field; references are to the counterparts' counterparts.
template <class T>
void takeFields(World& world, T& here, const T& saved, const Counterparts& counterparts, bool everyField) {
    forEachField<T>([&](const auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if (!everyField && !field.playChanges) return;
        if constexpr (F::type == FieldType::Link) {
            using Target = typename FieldValue<typename F::Type>::Target;
            setField(world, field.of(here), counterpartOf<Target>(counterparts, field.of(saved)));
        } else if constexpr (F::type == FieldType::LinkList) {
            using Target = typename FieldValue<typename F::Type>::Target;
            typename F::Type list;
            list.reserve(field.of(saved).size());
            // A null or unpaired entry becomes a null entry instead of being left out, so the list
            // keeps its length and order.
            for (const DungeonEntity* s : field.of(saved)) list.push_back(counterpartOf<Target>(counterparts, s));
            setField(world, field.of(here), std::move(list));
        } else {
            setField(world, field.of(here), field.of(saved));
        }
    });
}

template <class T>
void takeKind(World& world, const std::vector<T*>& saved, const Counterparts& counterparts) {
    // The counterpart is dereferenced without a test, so this may run only after pairEveryKind has
    // succeeded.
    for (const T* s : saved) takeFields(world, *counterpartOf<T>(counterparts, s), *s, counterparts, false);
}

}  // namespace

bool restoreGame(PlayState& state, const SavedGame& saved) {
    World& world = state.world;
    Counterparts counterparts;
    // The pairing is tested last but still ahead of the first write, which is what leaves the
    // visit untouched on false.
    if (!state.player || !saved.world.currentPlayer || !pairEveryKind(saved.world, world, counterparts)) return false;
    forEachRegistry([&](auto registry, EntityKind) { takeKind(world, saved.world.*registry, counterparts); });
    takeFields(world, *state.player, *saved.world.currentPlayer, counterparts, true);

    const GameProgress& progress = saved.progress;
    if (state.changes)
        state.changes->replaced =
            VisitChanges::Replaced{std::move(state.visitedRooms), std::move(state.takenExits), std::move(state.placedTwice)};
    // Sets that were moved from hold unspecified contents, and without an undo record nothing was
    // moved at all, so both cases need the clearing.
    state.visitedRooms.clear();
    state.takenExits.clear();
    for (const DungeonRoom* r : progress.visited)
        if (DungeonRoom* room = counterpartOf<DungeonRoom>(counterparts, r)) state.visitedRooms.insert(room);
    for (const auto& [exit, from] : progress.taken)
        if (DungeonExit* way = counterpartOf<DungeonExit>(counterparts, exit))
            state.takenExits.emplace(way, counterpartOf<DungeonRoom>(counterparts, from));
    // Worked out from the object lists just restored, so it must come after the fields are taken.
    state.placedTwice = objectsPlacedMoreThanOnce(world, state.player);
    // When the saved room has no counterpart, the player stays in the room they are in.
    if (DungeonRoom* room = counterpartOf<DungeonRoom>(counterparts, progress.room)) state.currentRoom = room;
    state.turnCount = progress.turns;
    if (state.currentRoom) state.visitedRooms.insert(state.currentRoom);
    return true;
}
