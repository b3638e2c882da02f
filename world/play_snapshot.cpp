/*
 * Copies the fields marked playChanges out of a world's entities and later moves them back. The
 * fields are picked at compile time from each kind's table, so marking another field is enough to
 * have it kept, provided Copies has a member for its kind. The copies refer to entities by plain
 * pointer, so no entity registered at construction may be freed before restore has run.
 */
#include "world/play_snapshot.h"

#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "world/changes.h"
#include "world/fields.h"

namespace {

template <class T>
constexpr size_t playChangedCount() {
    size_t count = 0;
    forEachField<T>([&](const auto& field) { count += field.playChanges ? 1 : 0; });
    return count;
}

// Where in the kind's table the fields play may change stand.
template <class T>
constexpr auto playChangedPositions() {
    // Here `at` counts every field and `found` only the marked ones, so marks of no, yes, no, yes
    // give {1, 3}.
    std::array<size_t, playChangedCount<T>()> positions{};
    size_t at = 0;
    size_t found = 0;
    forEachField<T>([&](const auto& field) {
        if (field.playChanges) positions[found++] = at;
        ++at;
    });
    return positions;
}

template <class T, size_t K>
constexpr const auto& playChangedField() {
    return std::get<playChangedPositions<T>()[K]>(FieldsOf<T>::table);
}

// The values of the fields play may change, for every entity of one kind;
// each entity's values lie together, so that copying and putting back walk
// the entities once.
template <class T, class Changed = std::make_index_sequence<playChangedCount<T>()>>
class KindCopy;

template <class T, size_t... K>
class KindCopy<T, std::index_sequence<K...>> {
public:
    explicit KindCopy(const std::vector<T*>& registry) {
        // A kind with no such field leaves copies_ empty, and restore then has nothing to walk.
        if constexpr (sizeof...(K) == 0) return;
        copies_.reserve(registry.size());
        for (T* e : registry)
            copies_.emplace_back(std::piecewise_construct, std::forward_as_tuple(e),
                                 std::forward_as_tuple(playChangedField<T, K>().of(*e)...));
    }

    void restore() noexcept {
        // K pairs each field with the tuple slot the constructor filled from it.
        for (auto& [e, values] : copies_) ((playChangedField<T, K>().of(*e) = std::move(std::get<K>(values))), ...);
    }

private:
    using Values = std::tuple<typename std::remove_cvref_t<decltype(playChangedField<T, K>())>::Type...>;
    std::vector<std::pair<T*, Values>> copies_;
};

}  // namespace

struct PlaySnapshot::Copies {
    explicit Copies(World& world)
        : rooms(world.rooms),
          objects(world.objects),
          creatures(world.creatures),
          exits(world.exits),
          actions(world.actions),
          triggers(world.triggers),
          effects(world.effects),
          counters(world.counters) {}

    void restore() noexcept {
        rooms.restore();
        objects.restore();
        creatures.restore();
        exits.restore();
        actions.restore();
        triggers.restore();
        effects.restore();
        counters.restore();
    }

    KindCopy<DungeonRoom> rooms;
    KindCopy<DungeonObject> objects;
    KindCopy<DungeonCreature> creatures;
    KindCopy<DungeonExit> exits;
    KindCopy<DungeonAction> actions;
    KindCopy<DungeonTrigger> triggers;
    KindCopy<DungeonEffect> effects;
    KindCopy<DungeonCounter> counters;
};

// The copies are made before currentPlayer is cleared, so a copy that throws leaves the world
// untouched.
PlaySnapshot::PlaySnapshot(World& world)
    : world_(world),
      copies_(std::make_unique<Copies>(world)),
      player_(world.currentPlayer),
      nextUid_(world.nextUid),
      changed_(worldChanged(world)) {
    // The visit's player is its own; the world's stays as it was.
    world.currentPlayer = nullptr;
}

PlaySnapshot::~PlaySnapshot() { restore(); }

void PlaySnapshot::restore() noexcept {
    if (restored_) return;
    // Set first, so that the destructor does nothing after an early restore: a second pass would
    // write moved-from values and free the player just put back.
    restored_ = true;
    copies_->restore();
    // The visit's player is freed before its pointer is overwritten; null is fine when the visit
    // made none.
    delete world_.currentPlayer;
    world_.currentPlayer = player_;
    world_.nextUid = nextUid_;
    if (changed_)
        noteWorldChanged(world_);
    else
        noteWorldKept(world_);
}
