// Every field of every kind, walked from the field tables: set to a value no
// new entity and no file without it has, it is saved, read back, undone,
// made again and kept through a play-test, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/play_session.h"
#include "persist/load.h"
#include "persist/save.h"
#include "world/fields.h"
#include "world/journal.h"
#include "world/lookup.h"
#include "world/play_snapshot.h"
#include "world/registry.h"

namespace {

// One entity of every kind at least, linked every way play can reach: a
// lamp that can be rubbed while a counter is below 100 (an attack on the
// troll, a transform into a chick, and one more on the counter), a chest
// with a coin, an egg that ages, a troll with a club, a trapdoor down to a
// dark cellar and back, a further description of the hall while the player
// is in it, and "polish" for rub.
const char* const everyKind = R"({
"rooms":[{"uid":0,"names":["Hall"],"hasLight":true,"objects":[2,3,8],"creatures":[5],"exits":[10],"descriptions":[70]},
         {"uid":1,"names":["Cellar"],"hasLight":false,"objects":[],"creatures":[],"exits":[11]}],
"objects":[{"uid":2,"parent":0,"names":["lamp"],"isLight":true,"canTake":true,"actions":[20]},
           {"uid":3,"parent":0,"names":["chest"],"canOpen":true,"isSurface":true,"contents":[4],"canTake":true},
           {"uid":4,"parent":3,"names":["coin"],"canTake":true},
           {"uid":6,"parent":31,"names":["chick"],"canTake":true},
           {"uid":7,"parent":5,"names":["club"],"canTake":true},
           {"uid":8,"parent":0,"names":["egg"],"canTake":true,"triggers":[40]}],
"creatures":[{"uid":5,"parent":0,"names":["troll"],"hitpoints":9,"alignment":-1,"objects":[7]}],
"exits":[{"uid":10,"parent":0,"names":["trapdoor"],"isDoor":true,"isOpen":false,"room":1},
         {"uid":11,"parent":1,"names":["up"],"isDoor":true,"isOpen":false,"room":0}],
"actions":[{"uid":20,"parent":2,"names":["rub"],"needToHold":true,"effects":[30,31,33],"targets":[5],
            "conditions":[60]}],
"effects":[{"uid":30,"parent":20,"type":2,"magnitude":4},
           {"uid":31,"parent":20,"type":3,"transforms":[6]},
           {"uid":32,"parent":40,"type":0,"magnitude":1},
           {"uid":33,"parent":20,"type":4,"magnitude":1,"target":50}],
"triggers":[{"uid":40,"parent":8,"type":2,"magnitude":2,"effects":[32],"objects":[4],"rooms":[1],"creatures":[5]}],
"counters":[{"uid":50,"names":["score"],"value":0,"isScore":true,"maximum":10}],
"conditions":[{"uid":60,"parent":20,"type":10,"subject":50,"comparison":1,"number":100},
              {"uid":61,"parent":70,"type":4,"subject":0}],
"descriptions":[{"uid":70,"parent":0,"text":"A hall, seen.","conditions":[61]}],
"verbs":[{"uid":80,"names":["polish"],"verb":"rub"}]
})";

// What a visit does with the world above: moves, opens, takes, puts,
// actions, and the turns that age things and fire triggers.
const char* const visit[] = {
    "take lamp", "rub lamp at troll", "open chest", "take coin", "put coin on chest", "take egg",
    "open trapdoor", "trapdoor", "drop egg", "open up", "up", "rub lamp", "polish lamp", "i",
};

// The registry the field's references are looked up in.
std::vector<DungeonEntity*> candidates(const World& world, Registry in) {
    switch (in) {
        case Registry::Rooms: return {world.rooms.begin(), world.rooms.end()};
        case Registry::Objects: return {world.objects.begin(), world.objects.end()};
        case Registry::Creatures: return {world.creatures.begin(), world.creatures.end()};
        case Registry::Exits: return {world.exits.begin(), world.exits.end()};
        case Registry::Actions: return {world.actions.begin(), world.actions.end()};
        case Registry::Triggers: return {world.triggers.begin(), world.triggers.end()};
        case Registry::Effects: return {world.effects.begin(), world.effects.end()};
        case Registry::Counters: return {world.counters.begin(), world.counters.end()};
        case Registry::Conditions: return {world.conditions.begin(), world.conditions.end()};
        case Registry::Descriptions: return {world.descriptions.begin(), world.descriptions.end()};
        case Registry::Verbs: return {world.verbs.begin(), world.verbs.end()};
        default: return world.entities;
    }
}

// A value the field holds neither in a new entity nor in a file without it,
// nor now.
template <class F>
typename F::Type otherValue(const World& world, const F& field, const typename F::Type& now) {
    if constexpr (F::type == FieldType::Int) {
        if (field.key == "uid") return world.nextUid + 100;
        return now == 12345 ? 54321 : 12345;
    }
    if constexpr (F::type == FieldType::Bool) return !now;
    if constexpr (F::type == FieldType::String) return now + "Changed \"text\"\xaa with a break";
    if constexpr (F::type == FieldType::StringList) return {"changed", "Names"};
    if constexpr (F::type == FieldType::Link || F::type == FieldType::LinkList) {
        using Target = typename FieldValue<typename F::Type>::Target;
        std::vector<Target*> targets;
        for (DungeonEntity* e : candidates(world, field.in)) targets.push_back(static_cast<Target*>(e));
        if constexpr (F::type == FieldType::Link) {
            for (auto it = targets.rbegin(); it != targets.rend(); ++it)
                if (*it != now) return *it;
            return nullptr;
        } else {
            typename F::Type longer = now;
            longer.push_back(targets.front());
            return longer;
        }
    }
}

std::vector<int32_t> ages(const World& world) {
    std::vector<int32_t> out;
    for (const DungeonObject* o : world.objects) out.push_back(o->age);
    return out;
}

template <class T>
void checkEveryField(const std::vector<T*>& (*registry)(const World&), const char* array) {
    forEachField<T>([&](const auto& field) {
        if (field.written == Written::Never) return;
        SCOPED_TRACE(std::string(array) + " " + std::string(field.key));
        World world;
        ASSERT_TRUE(loadText(world, everyKind, "every_kind.json").ok);
        T& entity = *registry(world).front();
        const std::string before = saveText(world);

        openChange(world, "set");
        setField(world, field.of(entity), otherValue(world, field, field.of(entity)));
        closeChange(world);
        const std::string after = saveText(world);
        EXPECT_NE(after, before) << "the field is saved";

        World loaded;
        ASSERT_TRUE(loadText(loaded, after, "changed.json").ok);
        EXPECT_EQ(saveText(loaded), after) << "the field is read back";

        ASSERT_TRUE(undoChange(world));
        EXPECT_EQ(saveText(world), before) << "undone";
        ASSERT_TRUE(redoChange(world));
        EXPECT_EQ(saveText(world), after) << "made again";

        const std::vector<int32_t> agesBefore = ages(world);
        {
            PlaySnapshot snapshot(world);
            PlaySession session(world);
            session.begin(world.startRoom, startNewPlayer(world));
            for (const char* line : visit) session.command(line);
            EXPECT_GT(session.state().turnCount, 5);
            EXPECT_NE(saveText(world), after) << "the visit changed the world";
        }
        EXPECT_EQ(saveText(world), after) << "kept through a play-test";
        EXPECT_EQ(ages(world), agesBefore);
    });
}

TEST(EveryField, IsSavedReadBackUndoneRedoneAndKeptThroughAPlayTest) {
    checkEveryField<DungeonRoom>([](const World& w) -> const auto& { return w.rooms; }, "rooms");
    checkEveryField<DungeonObject>([](const World& w) -> const auto& { return w.objects; }, "objects");
    checkEveryField<DungeonCreature>([](const World& w) -> const auto& { return w.creatures; }, "creatures");
    checkEveryField<DungeonExit>([](const World& w) -> const auto& { return w.exits; }, "exits");
    checkEveryField<DungeonAction>([](const World& w) -> const auto& { return w.actions; }, "actions");
    checkEveryField<DungeonTrigger>([](const World& w) -> const auto& { return w.triggers; }, "triggers");
    checkEveryField<DungeonEffect>([](const World& w) -> const auto& { return w.effects; }, "effects");
    checkEveryField<DungeonCounter>([](const World& w) -> const auto& { return w.counters; }, "counters");
    checkEveryField<DungeonCondition>([](const World& w) -> const auto& { return w.conditions; }, "conditions");
    checkEveryField<DungeonDescription>([](const World& w) -> const auto& { return w.descriptions; },
                                        "descriptions");
    checkEveryField<DungeonVerb>([](const World& w) -> const auto& { return w.verbs; }, "verbs");
}

}  // namespace
