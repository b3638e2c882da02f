#include "world/check.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "text/wording.h"
#include "text/words.h"
#include "world/condition_text.h"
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

// The type of effect brings the objects it lists into the world's places.
bool bringsObjects(int32_t type) {
    return type == EffectTransform || type == EffectMove || type == EffectMoveOnto || type == EffectBring;
}

// What a player can reach from the start room: the rooms, through exits that
// are not locked or whose keys were reached; the objects in reached rooms at
// any depth (inside a locked container only once its key is reached), those
// creatures there hold, what the player starts with, and what the effects of
// reached objects bring; the rooms effects move the player to; and the locks
// those effects unlock. Conditions are not weighed: a thing counts as reached
// when some way could lead to it. One lock may be taken as open, to see what
// lies behind it.
class ReachSearch {
public:
    ReachSearch(const World& world, const DungeonEntity* takenAsOpen = nullptr) : takenAsOpen_(takenAsOpen) {
        if (world.startRoom) reachRoom(world.startRoom);
        for (const DungeonObject* o : world.objects)
            if (o && (o->startCarried || o->startWorn)) reachObject(o);
        drain();
    }

    bool reached(const DungeonEntity* e) const { return reached_.count(e) != 0; }
    bool opened(const DungeonEntity* lock) const { return opened_.count(lock) != 0; }

private:
    void reachRoom(const DungeonRoom* room) {
        if (room && reached_.insert(room).second) pending_.push_back(room);
    }
    void reachObject(const DungeonObject* o) {
        if (o && reached_.insert(o).second) pending_.push_back(o);
    }
    template <class List>
    void reachAll(const List& objects) {
        for (const DungeonObject* o : objects) reachObject(o);
    }

    void drain() {
        while (!pending_.empty()) {
            const DungeonEntity* e = pending_.back();
            pending_.pop_back();
            if (e->kind == KindRoom)
                visitRoom(static_cast<const DungeonRoom&>(*e));
            else
                visitObject(static_cast<const DungeonObject&>(*e));
        }
    }

    void visitRoom(const DungeonRoom& room) {
        for (const DungeonExit* e : room.exits)
            if (e && e->room) passLock(*e, e->isLocked);
        reachAll(room.objects);
        for (const DungeonCreature* c : room.creatures)
            if (c) reachAll(c->objects);
    }

    void visitObject(const DungeonObject& o) {
        const auto waiting = waitingFor_.find(&o);
        if (waiting != waitingFor_.end()) {
            const std::vector<const DungeonEntity*> locks = std::move(waiting->second);
            waitingFor_.erase(waiting);
            for (const DungeonEntity* lock : locks) open(lock);
        }
        reachAll(o.ontops);
        passLock(o, o.isLocked);
        for (const DungeonAction* a : o.actions)
            if (a)
                for (const DungeonEntity* e : a->effects)
                    if (e && e->kind == KindEffect) visitEffect(static_cast<const DungeonEffect&>(*e));
        for (const DungeonTrigger* t : o.triggers)
            if (t)
                for (const DungeonEffect* e : t->effects)
                    if (e) visitEffect(*e);
    }

    void visitEffect(const DungeonEffect& effect) {
        if (bringsObjects(effect.type)) reachAll(effect.transforms);
        if (effect.type == EffectUnlock && effect.target) open(effect.target);
        if (effect.type == EffectMovePlayer && effect.target && effect.target->kind == KindRoom)
            reachRoom(static_cast<const DungeonRoom*>(effect.target));
    }

    // An exit leads on, and a container gives up what it holds, once its
    // lock is open.
    template <class Lock>
    void passLock(const Lock& lock, bool locked) {
        if (!locked || (lock.key && reached(lock.key)) || &lock == takenAsOpen_) return open(&lock);
        if (lock.key) waitingFor_[lock.key].push_back(&lock);
    }

    void open(const DungeonEntity* lock) {
        if (!opened_.insert(lock).second) return;
        if (lock->kind == KindExit) reachRoom(static_cast<const DungeonExit*>(lock)->room);
        if (lock->kind == KindObject) reachAll(static_cast<const DungeonObject*>(lock)->contents);
    }

    const DungeonEntity* takenAsOpen_;
    std::unordered_set<const DungeonEntity*> reached_;
    std::unordered_set<const DungeonEntity*> opened_;
    std::unordered_map<const DungeonEntity*, std::vector<const DungeonEntity*>> waitingFor_;
    std::vector<const DungeonEntity*> pending_;
};

class Check {
public:
    explicit Check(const World& world)
        : world_(world),
          rooms(world.rooms),
          objects(world.objects),
          creatures(world.creatures),
          exits(world.exits),
          effects(world.effects),
          triggers(world.triggers),
          counters(world.counters),
          conditions(world.conditions),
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
        // Only a world with locks or wins is searched.
        std::optional<ReachSearch> reach;
        const bool anyLock = std::any_of(exits.begin(), exits.end(), [](const DungeonExit* e) { return e && e->isLocked; }) ||
                             std::any_of(objects.begin(), objects.end(), [](const DungeonObject* o) { return o && o->isLocked; });
        const bool anyWin = std::any_of(effects.begin(), effects.end(), [](const DungeonEffect* e) { return e && e->type == EffectWin; });
        if (anyLock || anyWin) reach.emplace(world_);
        if (anyLock) locksThatCannotBeOpened(*reach);
        testsNamingNothing();
        countersNothingChanges();
        if (anyWin) winsOutOfReach(*reach);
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

    // Everything that lies in a room, container, surface, creature's hands,
    // the player's inventory or what effects bring.
    EntitySet placedEntities() const {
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
        // What the player starts with comes into their hands.
        for (const DungeonObject* o : objects)
            if (o && (o->startCarried || o->startWorn)) placed.insert(o);
        return placed;
    }

    void entitiesLyingNowhere() {
        const EntitySet placed = placedEntities();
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

    template <class Visit>
    void forEachLock(Visit&& visit) const {
        for (const DungeonExit* e : exits)
            if (e && e->isLocked) visit(*e, e->key);
        for (const DungeonObject* o : objects)
            if (o && o->isLocked) visit(*o, o->key);
    }

    bool anEffectUnlocks(const DungeonEntity& lock) const {
        return std::any_of(effects.begin(), effects.end(),
                           [&](const DungeonEffect* e) { return e && e->type == EffectUnlock && e->target == &lock; });
    }

    // A lock the search from the start room cannot open: its key lies
    // nowhere, lies behind that same lock, or cannot be reached at all.
    void locksThatCannotBeOpened(const ReachSearch& reach) {
        std::optional<EntitySet> placed;
        forEachLock([&](const DungeonEntity& lock, const DungeonObject* key) {
            if (reach.opened(&lock)) return;
            const std::string name = named(lock);
            if (key && !placed) placed = placedEntities();
            if (!key) {
                if (!anEffectUnlocks(lock)) add(lock, name + lockedWithoutKeyFinding);
            } else if (!placed->count(key)) {
                add(lock, name + keyLiesNowhereFinding(named(*key)));
            } else if (ReachSearch(world_, &lock).reached(key)) {
                add(lock, name + keyBehindItsLockFinding(named(*key)));
            } else {
                add(lock, name + keyOutOfReachFinding(named(*key)));
            }
        });
    }

    // A condition or effect that needs something to act on or ask about, and
    // names nothing: what it named was deleted, or nothing was chosen.
    void testsNamingNothing() {
        const auto holderOf = [](const DungeonEntity& e) {
            return e.parent ? " in " + named(*e.parent) : std::string();
        };
        for (const DungeonCondition* c : conditions) {
            if (!c) continue;
            const bool needsSubject = c->type != ConditionTurns && c->type >= 0 &&
                                      static_cast<size_t>(c->type) < conditionTypeNames.size();
            if ((needsSubject && !c->subject) || (c->type == ConditionLiesIn && !c->place))
                add(*c, named(*c) + " (" + conditionSentence(*c) + ")" + holderOf(*c) + namesNothingFinding);
        }
        for (const DungeonEffect* e : effects) {
            if (!e || e->target) continue;
            const bool needsTarget = e->type == EffectAdd || e->type == EffectSet || e->type == EffectMove ||
                                     e->type == EffectMoveOnto || (e->type >= EffectMovePlayer && e->type <= EffectUnlock);
            if (needsTarget) add(*e, named(*e) + holderOf(*e) + namesNothingFinding);
        }
    }

    void countersNothingChanges() {
        for (const DungeonCounter* c : counters) {
            if (!c) continue;
            const bool changed = std::any_of(effects.begin(), effects.end(), [&](const DungeonEffect* e) {
                return e && (e->type == EffectAdd || e->type == EffectSet) && e->target == c;
            });
            if (!changed) add(*c, named(*c) + neverChangedFinding);
        }
    }

    // Reach, cheaply: a win is within reach when an action of an object the
    // search reaches holds it, or a trigger of such an object or of one
    // lying in any room (the world turn visits every room). Its conditions
    // are not weighed.
    void winsOutOfReach(const ReachSearch& reach) {
        EntitySet inReach;
        const auto hold = [&](const auto& list) {
            for (const DungeonEntity* e : list)
                if (e && e->kind == KindEffect) inReach.insert(e);
        };
        EntitySet inRooms;
        for (const DungeonRoom* room : rooms)
            if (room)
                for (const DungeonObject* o : room->objects)
                    if (o) inRooms.insert(o);
        for (const DungeonObject* o : objects) {
            if (!o) continue;
            if (reach.reached(o))
                for (const DungeonAction* a : o->actions)
                    if (a) hold(a->effects);
            if (reach.reached(o) || inRooms.count(o))
                for (const DungeonTrigger* t : o->triggers)
                    if (t) hold(t->effects);
        }
        for (const DungeonEffect* e : effects)
            if (e && e->type == EffectWin && !inReach.count(e)) add(*e, named(*e) + winOutOfReachFinding);
    }

    // What the check reads of the world.
    const World& world_;
    const std::vector<DungeonRoom*>& rooms;
    const std::vector<DungeonObject*>& objects;
    const std::vector<DungeonCreature*>& creatures;
    const std::vector<DungeonExit*>& exits;
    const std::vector<DungeonEffect*>& effects;
    const std::vector<DungeonTrigger*>& triggers;
    const std::vector<DungeonCounter*>& counters;
    const std::vector<DungeonCondition*>& conditions;
    const DungeonRoom* const startRoom;
    const DungeonPlayer* const currentPlayer;
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> checkDungeon(const World& world) { return Check(world).run(); }
