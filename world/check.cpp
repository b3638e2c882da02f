#include "world/check.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "text/wording.h"
#include "text/words.h"
#include "world/world.h"

namespace {

using EntitySet = std::unordered_set<const DungeonEntity*>;

const char* kindWord(const DungeonEntity& e) {
    switch (e.kind) {
        case KindRoom: return "Room";
        case KindObject: return "Object";
        case KindCreature: return "Creature";
        case KindExit: return "Exit";
        case KindAction: return "Action";
        case KindEffect: return "Effect";
        case KindCounter: return "Counter";
        case KindCondition: return "Condition";
        case KindDescription: return "Description";
        case KindVerb: return "Word";
        default: return "Trigger";
    }
}

// "Object lamp (uid 7)": the kind, the name when there is one, the uid.
std::string named(const DungeonEntity& e) {
    std::string text = kindWord(e);
    const std::string name = e.getName();
    if (!name.empty()) text += " " + name;
    return text + " (uid " + std::to_string(e.uid) + ")";
}

std::string namedExit(const DungeonExit& exit, const DungeonRoom& room) {
    return named(exit) + " in " + named(room);
}

// "Age trigger (uid 9) on Object egg (uid 8)".
std::string namedTrigger(const DungeonTrigger& trigger, const DungeonObject* holder) {
    std::string text = trigger.getName() + " trigger (uid " + std::to_string(trigger.uid) + ")";
    if (holder) text += " on " + named(*holder);
    return text;
}

class Check {
public:
    explicit Check(const World& world)
        : rooms(world.rooms),
          objects(world.objects),
          creatures(world.creatures),
          exits(world.exits),
          effects(world.effects),
          triggers(world.triggers),
          startRoom(world.startRoom),
          currentPlayer(world.currentPlayer) {}

    std::vector<Finding> run() {
        exitsLeadingNowhere();
        unreachableRooms();
        doorsWithoutOneOtherSide();
        darkRooms();
        entitiesLyingNowhere();
        entitiesWithoutAName();
        exitsSharingAName();
        ageTriggersOnNothing();
        evilTriggersWithoutEvil();
        actionsNeverHeld();
        return std::move(findings_);
    }

private:
    void add(const DungeonEntity& e, std::string text, bool liesNowhere = false) {
        findings_.push_back({&e, std::move(text), liesNowhere});
    }

    template <class Visit>
    void forEachExit(Visit&& visit) const {
        for (const DungeonRoom* room : rooms)
            if (room)
                for (const DungeonExit* e : room->exits)
                    if (e) visit(*e, *room);
    }

    void exitsLeadingNowhere() {
        forEachExit([&](const DungeonExit& e, const DungeonRoom& room) {
            if (!e.room) add(e, namedExit(e, room) + leadsNowhereFinding);
        });
    }

    void unreachableRooms() {
        if (!startRoom) return;
        EntitySet reached{startRoom};
        std::vector<const DungeonRoom*> pending{startRoom};
        while (!pending.empty()) {
            const DungeonRoom* room = pending.back();
            pending.pop_back();
            for (const DungeonExit* e : room->exits)
                if (e && e->room && reached.insert(e->room).second) pending.push_back(e->room);
        }
        for (const DungeonRoom* room : rooms)
            if (room && !reached.count(room)) add(*room, named(*room) + unreachableFinding);
    }

    // The door exits of the destination that lead back, as play counts them.
    void doorsWithoutOneOtherSide() {
        forEachExit([&](const DungeonExit& door, const DungeonRoom& room) {
            if (!door.isDoor || !door.room) return;
            const auto& far = door.room->exits;
            const auto sides = std::count_if(far.begin(), far.end(), [&](const DungeonExit* e) {
                return e && e != &door && e->isDoor && e->room == &room;
            });
            if (sides == 0) add(door, namedExit(door, room) + noOtherSideFinding);
            if (sides > 1) add(door, namedExit(door, room) + severalOtherSidesFinding);
        });
    }

    void darkRooms() {
        if (std::any_of(objects.begin(), objects.end(), [](const DungeonObject* o) { return o && o->isLight; }))
            return;
        for (const DungeonRoom* room : rooms)
            if (room && !room->hasLight) add(*room, named(*room) + darkRoomFinding);
    }

    void entitiesLyingNowhere() {
        EntitySet placed;
        const auto place = [&](const auto& list) {
            for (const DungeonEntity* e : list)
                if (e) placed.insert(e);
        };
        for (const DungeonRoom* room : rooms)
            if (room) {
                place(room->objects);
                place(room->creatures);
            }
        for (const DungeonObject* o : objects)
            if (o) {
                place(o->contents);
                place(o->ontops);
            }
        for (const DungeonCreature* c : creatures)
            if (c) place(c->objects);
        for (const DungeonEffect* e : effects)
            if (e) place(e->transforms);
        if (currentPlayer) place(currentPlayer->inventory);
        const auto report = [&](const auto& registry) {
            for (const DungeonEntity* e : registry)
                if (e && !placed.count(e)) add(*e, named(*e) + liesNowhereFinding, true);
        };
        report(objects);
        report(creatures);
    }

    void entitiesWithoutAName() {
        const auto report = [&](const auto& registry) {
            for (const DungeonEntity* e : registry)
                if (e && e->getName().empty()) add(*e, named(*e) + noNameFinding);
        };
        report(objects);
        report(creatures);
        report(exits);
    }

    // Play takes only one exit by a name its room's exits share.
    void exitsSharingAName() {
        for (const DungeonRoom* room : rooms) {
            if (!room) continue;
            std::unordered_map<std::string, const DungeonExit*> firstNamed;
            for (const DungeonExit* e : room->exits) {
                if (!e) continue;
                for (const std::string& name : e->names) {
                    if (name.empty()) continue;
                    const auto [first, isNew] = firstNamed.emplace(foldCase(name), e);
                    if (isNew || first->second == e) continue;
                    add(*e, namedExit(*e, *room) + sharedNameFinding(name, named(*first->second)));
                    break;
                }
            }
        }
    }

    std::unordered_map<const DungeonTrigger*, const DungeonObject*> triggerHolders() const {
        std::unordered_map<const DungeonTrigger*, const DungeonObject*> holders;
        for (const DungeonObject* o : objects)
            if (o)
                for (const DungeonTrigger* t : o->triggers)
                    if (t) holders.emplace(t, o);
        return holders;
    }

    void ageTriggersOnNothing() {
        const auto holders = triggerHolders();
        for (const DungeonTrigger* t : triggers)
            if (t && t->type == TriggerAge && !holders.count(t)) add(*t, namedTrigger(*t, nullptr) + cannotAgeFinding);
    }

    void evilTriggersWithoutEvil() {
        if (std::any_of(creatures.begin(), creatures.end(),
                        [](const DungeonCreature* c) { return c && c->alignment < 0; }))
            return;
        const auto holders = triggerHolders();
        for (const DungeonTrigger* t : triggers) {
            if (!t || t->type != TriggerEvil) continue;
            const auto holder = holders.find(t);
            add(*t, namedTrigger(*t, holder == holders.end() ? nullptr : holder->second) + noEvilFinding);
        }
    }

    // Play uses an action that needs holding only while the object is
    // carried, which one that cannot be taken never is.
    void actionsNeverHeld() {
        for (const DungeonObject* o : objects) {
            if (!o || o->canTake) continue;
            for (const DungeonAction* a : o->actions)
                if (a && a->needToHold) add(*a, named(*a) + " on " + named(*o) + neverHeldFinding);
        }
    }

    // What the check reads of the world.
    const std::vector<DungeonRoom*>& rooms;
    const std::vector<DungeonObject*>& objects;
    const std::vector<DungeonCreature*>& creatures;
    const std::vector<DungeonExit*>& exits;
    const std::vector<DungeonEffect*>& effects;
    const std::vector<DungeonTrigger*>& triggers;
    const DungeonRoom* const startRoom;
    const DungeonPlayer* const currentPlayer;
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> checkDungeon(const World& world) { return Check(world).run(); }
