#include "world/check.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "text/wording.h"
#include "text/words.h"
#include "world/condition_text.h"
#include "world/containers.h"
#include "world/doors.h"
#include "world/pointer_table.h"
#include "world/world.h"

namespace {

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
    // Without this test a nameless entity would get two spaces before its uid.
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

// A list an object can lie in: what is in a room, inside or on top of an
// object, held by a creature, or carried.
struct Place {
    enum Kind : uint8_t { InRoom, Inside, OnTop, HeldBy, Carried };
    Kind kind = InRoom;
    const DungeonEntity* holder = nullptr;
};

Place placeHeldBy(const DungeonEntity& holder, bool onTop) {
    switch (holder.kind) {
        case KindRoom: return {Place::InRoom, &holder};
        case KindObject: return {onTop ? Place::OnTop : Place::Inside, &holder};
        case KindCreature: return {Place::HeldBy, &holder};
        default: return {Place::Carried, &holder};
    }
}

std::string placeText(const Place& place) {
    switch (place.kind) {
        case Place::InRoom: return "in " + named(*place.holder);
        case Place::Inside: return "inside " + named(*place.holder);
        case Place::OnTop: return "on " + named(*place.holder);
        case Place::HeldBy: return "held by " + named(*place.holder);
        default: return carriedPlaceText;
    }
}

// Where an object lies: how many times a list of its places holds it, and
// whether an effect would bring it. Kept small, since there is one for every
// object of the world.
struct Placing {
    uint32_t count = 0;
    bool transformed = false;
    // Inside or on top of an object.
    bool heldByObject = false;
};


// The first exit of a room to carry each folded name, for one room after
// another: one flat table, emptied for each room by starting a new
// generation of it, so that a room of many exits costs no more than as many
// exits in rooms of their own.
class FirstNamed {
public:
    void startRoom() {
        names_.clear();
        if (++generation_ == 0) {
            slots_.assign(slots_.size(), Slot{});
            generation_ = 1;
        }
    }

    // The first exit of the room that carried the name; `e` when none had
    // (it is then the first).
    const DungeonExit* firstWith(std::string folded, const DungeonExit* e) {
        if (2 * (names_.size() + 1) > slots_.size()) grow();
        const size_t hash = std::hash<std::string>()(folded);
        Slot& slot = slots_[slotFor(hash, folded)];
        if (slot.generation == generation_) return names_[slot.name].second;
        slot = {hash, static_cast<uint32_t>(names_.size()), generation_};
        names_.emplace_back(std::move(folded), e);
        return e;
    }

private:
    struct Slot {
        size_t hash = 0;
        uint32_t name = 0;
        uint32_t generation = 0;
    };

    size_t slotFor(size_t hash, const std::string& folded) const {
        const size_t mask = slots_.size() - 1;
        size_t at = hash & mask;
        while (slots_[at].generation == generation_ &&
               (slots_[at].hash != hash || names_[slots_[at].name].first != folded))
            at = (at + 1) & mask;
        return at;
    }

    void grow() {
        slots_.assign(std::max<size_t>(16, 2 * slots_.size()), Slot{});
        for (uint32_t i = 0; i < names_.size(); ++i) {
            const size_t hash = std::hash<std::string>()(names_[i].first);
            slots_[slotFor(hash, names_[i].first)] = {hash, i, generation_};
        }
    }

    std::vector<std::pair<std::string, const DungeonExit*>> names_;
    std::vector<Slot> slots_;
    uint32_t generation_ = 0;
};

// Visits the entities of a registry in order, asking for the next ones early
// so that, lying all over memory, they arrive while this one is looked at:
// the whole of each (a few cache lines) and the first of its names.
template <class Entity, class Visit>
void visitAhead(const std::vector<Entity*>& registry, Visit&& visit) {
    constexpr size_t ahead = 16;
    const size_t count = registry.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + ahead < count && registry[i + ahead]) {
            const char* far = reinterpret_cast<const char*>(registry[i + ahead]);
            for (size_t line = 0; line < sizeof(Entity); line += 64) __builtin_prefetch(far + line);
        }
        if (i + ahead / 2 < count && registry[i + ahead / 2]) __builtin_prefetch(registry[i + ahead / 2]->names.data());
        if (registry[i]) visit(*registry[i]);
    }
}

// An entity without a name; a trigger's or an effect's is its type.
bool lacksName(const DungeonEntity& e) { return e.names.empty() || e.names.front().empty(); }

size_t heldCount(const DungeonObject& o) { return o.contents.size() + o.ontops.size(); }

// What the object holds, inside it and then on top of it, by place.
const DungeonObject* held(const DungeonObject& o, size_t i) {
    return i < o.contents.size() ? o.contents[i] : o.ontops[i - o.contents.size()];
}

bool holdsDirectly(const DungeonObject& holder, const DungeonObject& o) {
    for (const std::vector<DungeonObject*>* list : {&holder.contents, &holder.ontops})
        if (std::find(list->begin(), list->end(), &o) != list->end()) return true;
    return false;
}

// An object lies inside itself when it lies on a loop of objects each inside
// or on top of the next: the loops are the strongly connected parts of what
// holds what, found as Tarjan does, with a stack of its own so that deep
// nesting cannot overflow the call stack, among the objects that may lie on
// one.
class LoopFinder {
public:
    explicit LoopFinder(const PointerTable<Placing>& placings) : placings_(placings) {}

    // Only an object that holds something and is held by an object can lie
    // on a loop.
    static bool mayLieOnALoop(const DungeonObject& o, const Placing* placing) {
        return placing && placing->heldByObject && heldCount(o) > 0;
    }

    // Searches what the object holds, unless an earlier search met it.
    void searchFrom(const DungeonObject& root) {
        if (visits_.contains(&root)) return;
        meet(&root);
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            const DungeonObject& o = *frame.object;
            if (frame.next < heldCount(o)) {
                const DungeonObject* inner = held(o, frame.next++);
                if (!inner || heldCount(*inner) == 0 || !mayLieOnALoop(*inner, placings_.find(inner))) continue;
                const Visit* seen = visits_.find(inner);
                if (!seen) {
                    meet(inner);
                } else if (seen->onStack) {
                    const uint32_t order = seen->order;
                    Visit& v = visits_.at(&o);
                    v.lowest = std::min(v.lowest, order);
                }
                continue;
            }
            const Visit done = *visits_.find(&o);
            frames_.pop_back();
            if (!frames_.empty()) {
                Visit& outer = visits_.at(frames_.back().object);
                outer.lowest = std::min(outer.lowest, done.lowest);
            }
            if (done.lowest == done.order) closePart(o);
        }
    }

    bool found() const { return loops_ > 0; }
    // The loop the object lies on, from 1; 0 for none.
    uint32_t loopOf(const DungeonObject* o) const {
        const Visit* v = o ? visits_.find(o) : nullptr;
        return v ? v->loop : 0;
    }

private:
    struct Visit {
        uint32_t order = 0;   // from 1, in the order first met
        uint32_t lowest = 0;  // the first met that it reaches on the stack
        uint32_t loop = 0;
        bool onStack = false;
    };
    struct Frame {
        const DungeonObject* object;
        size_t next;  // over the contents, then the tops
    };

    void meet(const DungeonObject* o) {
        Visit& v = visits_.at(o);
        v.order = v.lowest = ++met_;
        v.onStack = true;
        stack_.push_back(o);
        frames_.push_back({o, 0});
    }

    // `head` heads a strongly connected part: it and what lies above it on
    // the stack. One object alone is a loop only when it holds itself.
    void closePart(const DungeonObject& head) {
        const bool loop = stack_.back() != &head || holdsDirectly(head, head);
        if (loop) ++loops_;
        const DungeonObject* member = nullptr;
        do {
            member = stack_.back();
            stack_.pop_back();
            Visit& v = visits_.at(member);
            v.onStack = false;
            if (loop) v.loop = loops_;
        } while (member != &head);
    }

    const PointerTable<Placing>& placings_;
    PointerTable<Visit> visits_;
    std::vector<const DungeonObject*> stack_;
    std::vector<Frame> frames_;
    uint32_t met_ = 0;
    uint32_t loops_ = 0;
};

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
// when some way could lead to it. Each room and object is visited once.
class ReachSearch {
public:
    explicit ReachSearch(const World& world) {
        if (world.startRoom) reachRoom(world.startRoom);
        for (const DungeonObject* o : world.objects)
            if (o && (o->startCarried || o->startWorn)) reachObject(o);
        drain();
    }

    bool reached(const DungeonEntity* e) const { return reached_.contains(e); }
    bool opened(const DungeonEntity* lock) const { return opened_.contains(lock); }

private:
    void reach(const DungeonEntity* e) {
        bool isNew = false;
        if (e) reached_.at(e, &isNew);
        if (isNew) pending_.push_back(e);
    }
    void reachRoom(const DungeonRoom* room) { reach(room); }
    void reachObject(const DungeonObject* o) { reach(o); }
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
        if (const std::vector<const DungeonEntity*>* waiting = waitingFor_.find(&o)) {
            const std::vector<const DungeonEntity*> locks = *waiting;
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
        if (!locked || (lock.key && reached(lock.key))) return open(&lock);
        if (lock.key) waitingFor_.at(lock.key).push_back(&lock);
    }

    void open(const DungeonEntity* lock) {
        bool isNew = false;
        opened_.at(lock, &isNew);
        if (!isNew) return;
        if (lock->kind == KindExit) reachRoom(static_cast<const DungeonExit*>(lock)->room);
        if (lock->kind == KindObject) reachAll(static_cast<const DungeonObject*>(lock)->contents);
    }

    PointerTable<bool> reached_;
    PointerTable<bool> opened_;
    PointerTable<std::vector<const DungeonEntity*>> waitingFor_;
    std::vector<const DungeonEntity*> pending_;
};

// The groups of findings, in the order the check lists them.
enum Group {
    ExitsLeadingNowhere,
    UnreachableRooms,
    DoorsWithoutOneOtherSide,
    DarkRooms,
    ObjectsLyingNowhere,
    CreaturesLyingNowhere,
    ObjectsInSeveralPlaces,
    ObjectsInsideThemselves,
    ObjectsWithoutAName,
    CreaturesWithoutAName,
    ExitsWithoutAName,
    ExitsSharingAName,
    AgeTriggersOnNothing,
    EvilTriggersWithoutEvil,
    ActionsNeverHeld,
    LocksThatCannotBeOpened,
    TestsNamingNothing,
    CountersNothingChanges,
    WinsOutOfReach,
    groupCount
};

// The world is looked at in as few walks as can be, each kind's registry
// once where that is enough, since at a million entities it is reaching
// each entity that takes the time; each finding goes to its group.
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
        lookAtEffects();
        lookAtRooms();
        lookAtObjects();
        lookAtCreatures();
        lookAtTheRest();
        unreachableRooms();
        reportObjects();
        testsNamingNothing();
        // Only a world with locks or wins is searched for what can be reached.
        if (!locks_.empty() || !wins_.empty()) {
            const ReachSearch reach(world_);
            locksThatCannotBeOpened(reach);
            winsOutOfReach(reach);
        }
        std::vector<Finding> all;
        for (std::vector<Finding>& group : groups_) {
            all.insert(all.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
            group.clear();
        }
        return all;
    }

private:
    // Every place of every object, in the order the check names them.
    template <class Visit>
    void forEachPlace(Visit&& visit) const {
        forEachPlacingList(world_, world_.currentPlayer,
                           [&](const std::vector<DungeonObject*>& list, const DungeonEntity& holder, bool onTop) {
                               visit(list, placeHeldBy(holder, onTop));
                           });
    }

    void add(Group group, const DungeonEntity& e, std::string text) { groups_[group].push_back({&e, std::move(text)}); }

    // With the check screen's hint for deleting it.
    void addLyingNowhere(Group group, const DungeonEntity& e) {
        std::string text = named(e) + liesNowhereFinding;
        const size_t hintAt = text.size();
        groups_[group].push_back({&e, text + deleteHint, true, hintAt});
    }

    // The places are counted on the walks that look at their holders; the
    // few objects found in more than one have their places named afterwards.
    void place(const std::vector<DungeonObject*>& list, bool byObject = false) {
        for (const DungeonObject* o : list) {
            if (!o) continue;
            Placing& placing = placings_.at(o);
            if (++placing.count == 2) inSeveralPlaces_ = true;
            placing.heldByObject = placing.heldByObject || byObject;
        }
    }

    // Exits and what lies in each room; dark rooms are told once it is known
    // whether anything gives light.
    void lookAtRooms() {
        // The other sides as play finds them, with the doors of the rooms
        // with many exits indexed once, so that many doors into one room
        // cost no more than doors apart.
        const DoorIndex doors(rooms);
        for (const DungeonRoom* room : rooms)
            if (room) roomPlaces_.at(room) = static_cast<uint32_t>(roomPlaces_.size());
        visitAhead(rooms, [&](const DungeonRoom& room) {
            ways_.startRoom();
            for (const DungeonExit* e : room.exits)
                if (e) {
                    lookAtExit(*e, room, doors);
                    if (e->room) ways_.leadTo(roomPlaces_.find(e->room));
                }
            exitsSharingAName(room);
            place(room.objects);
            for (const DungeonCreature* c : room.creatures)
                if (c) creaturesPlaced_.at(c);
            if (!room.hasLight && !litByEffects_.contains(&room)) darkRooms_.push_back(&room);
        });
    }

    void lookAtExit(const DungeonExit& e, const DungeonRoom& room, const DoorIndex& doors) {
        if (!e.room) add(ExitsLeadingNowhere, e, namedExit(e, room) + leadsNowhereFinding);
        if (e.isLocked) locks_.push_back(&e);
        if (!e.isDoor || !e.room) return;
        const size_t sides = otherSidesOf(e, &room, &doors).count;
        if (sides == 0) add(DoorsWithoutOneOtherSide, e, namedExit(e, room) + noOtherSideFinding);
        if (sides > 1) add(DoorsWithoutOneOtherSide, e, namedExit(e, room) + severalOtherSidesFinding);
    }

    // Play takes only one exit by a name its room's exits share.
    void exitsSharingAName(const DungeonRoom& room) {
        // One exit alone shares its names with no other.
        if (room.exits.size() < 2) return;
        firstNamed_.startRoom();
        for (const DungeonExit* e : room.exits) {
            if (!e) continue;
            for (const std::string& name : e->names) {
                if (name.empty()) continue;
                const DungeonExit* first = firstNamed_.firstWith(foldCase(name), e);
                if (first == e) continue;
                add(ExitsSharingAName, *e, namedExit(*e, room) + sharedNameFinding(name, named(*first)));
                break;
            }
        }
    }

    void lookAtObjects() {
        bool light = false;
        visitAhead(objects, [&](const DungeonObject& o) {
            place(o.contents, true);
            place(o.ontops, true);
            light = light || o.isLight;
            // What the player starts with lies in their hands once a visit begins.
            if (o.startCarried || o.startWorn) placings_.at(&o);
            if (o.isLocked) locks_.push_back(&o);
            if (lacksName(o)) add(ObjectsWithoutAName, o, named(o) + noNameFinding);
            // Play uses an action that needs holding only while the object
            // is carried, which one that cannot be taken never is.
            if (!o.canTake)
                for (const DungeonAction* a : o.actions)
                    if (a && a->needToHold) add(ActionsNeverHeld, *a, named(*a) + " on " + named(o) + neverHeldFinding);
            for (const DungeonTrigger* t : o.triggers) {
                if (!t) continue;
                const DungeonObject*& holder = triggerHolders_.at(t);
                if (!holder) holder = &o;
            }
        });
        if (!light)
            for (const DungeonRoom* room : darkRooms_) add(DarkRooms, *room, named(*room) + darkRoomFinding);
    }

    void lookAtCreatures() {
        visitAhead(creatures, [&](const DungeonCreature& c) {
            place(c.objects);
            evil_ = evil_ || c.alignment < 0;
            if (lacksName(c)) add(CreaturesWithoutAName, c, named(c) + noNameFinding);
            if (!creaturesPlaced_.contains(&c)) addLyingNowhere(CreaturesLyingNowhere, c);
        });
    }

    void lookAtTheRest() {
        if (currentPlayer) place(currentPlayer->inventory);
        // What an effect would bring lies somewhere, but in no place of its own.
        for (const DungeonEffect* e : effects)
            if (e)
                for (const DungeonObject* o : e->transforms)
                    if (o) placings_.at(o).transformed = true;
        visitAhead(exits, [&](const DungeonExit& e) {
            if (lacksName(e)) add(ExitsWithoutAName, e, named(e) + noNameFinding);
        });
        for (const DungeonTrigger* t : triggers) {
            if (!t) continue;
            const DungeonObject* const* holder = triggerHolders_.find(t);
            if (t->type == TriggerAge && !holder) add(AgeTriggersOnNothing, *t, namedTrigger(*t, nullptr) + cannotAgeFinding);
            if (t->type == TriggerEvil && !evil_)
                add(EvilTriggersWithoutEvil, *t, namedTrigger(*t, holder ? *holder : nullptr) + noEvilFinding);
        }
    }

    // The effects, before the rooms: which rooms they light, which counters
    // they change, and the wins.
    void lookAtEffects() {
        for (const DungeonEffect* e : effects) {
            if (!e) continue;
            if (e->type == EffectLight && e->target) litByEffects_.at(e->target);
            if ((e->type == EffectAdd || e->type == EffectSet) && e->target) counted_.at(e->target);
            if (e->type == EffectUnlock && e->target) unlockedByEffects_.at(e->target);
            if (e->type == EffectWin) wins_.push_back(e);
            const bool needsTarget = e->type == EffectAdd || e->type == EffectSet || e->type == EffectMove ||
                                     e->type == EffectMoveOnto ||
                                     (e->type >= EffectMovePlayer && e->type <= EffectUnlock);
            if (needsTarget && !e->target) targetless_.push_back(e);
        }
    }

    // " in Action read (uid 20)": what holds a condition or an effect.
    static std::string heldIn(const DungeonEntity& e) { return e.parent ? " in " + named(*e.parent) : std::string(); }

    // A condition or effect that needs something to ask about or act on and
    // names nothing: what it named was deleted, or nothing was chosen; and
    // the counters that no effect changes.
    void testsNamingNothing() {
        for (const DungeonCondition* c : conditions) {
            if (!c) continue;
            const bool known = c->type >= 0 && static_cast<size_t>(c->type) < conditionTypeNames.size();
            if ((known && c->type != ConditionTurns && !c->subject) || (c->type == ConditionLiesIn && !c->place))
                add(TestsNamingNothing, *c,
                    named(*c) + " (" + conditionSentence(*c) + ")" + heldIn(*c) + namesNothingFinding);
        }
        for (const DungeonEffect* e : targetless_)
            add(TestsNamingNothing, *e, named(*e) + heldIn(*e) + namesNothingFinding);
        for (const DungeonCounter* c : counters)
            if (c && !counted_.contains(c)) add(CountersNothingChanges, *c, named(*c) + neverChangedFinding);
    }

    // A lock the search from the start room cannot open: it has no key and
    // no effect unlocks it, or its key lies nowhere, lies behind that same
    // lock (inside the locked object, or in the room the locked exit leads
    // to), or cannot be reached.
    void locksThatCannotBeOpened(const ReachSearch& reach) {
        std::optional<PointerTable<const DungeonEntity*>> holders;
        for (const DungeonEntity* lock : locks_) {
            if (reach.opened(lock)) continue;
            const DungeonObject* key = lock->kind == KindExit ? static_cast<const DungeonExit*>(lock)->key
                                                              : static_cast<const DungeonObject*>(lock)->key;
            const std::string name = named(*lock);
            if (!key) {
                if (!unlockedByEffects_.contains(lock))
                    add(LocksThatCannotBeOpened, *lock, name + lockedWithoutKeyFinding);
                continue;
            }
            if (!placings_.contains(key)) {
                add(LocksThatCannotBeOpened, *lock, name + keyLiesNowhereFinding(named(*key)));
                continue;
            }
            if (!holders) holders = holdersOfObjects();
            const bool behind = liesBehind(*key, *lock, *holders);
            add(LocksThatCannotBeOpened, *lock,
                name + (behind ? keyBehindItsLockFinding(named(*key)) : keyOutOfReachFinding(named(*key))));
        }
    }

    // Where each object lies: the room, object or creature whose list holds
    // it (the first such, for one that lies in more than one place).
    PointerTable<const DungeonEntity*> holdersOfObjects() const {
        PointerTable<const DungeonEntity*> holders(objects.size());
        forEachPlace([&](const std::vector<DungeonObject*>& list, Place where) {
            for (const DungeonObject* o : list)
                if (o) {
                    const DungeonEntity*& holder = holders.at(o);
                    if (!holder) holder = where.holder;
                }
        });
        return holders;
    }

    // Whether the key lies inside the locked object at any depth, or in the
    // room the locked exit leads to, through what holds it.
    static bool liesBehind(const DungeonObject& key, const DungeonEntity& lock,
                           const PointerTable<const DungeonEntity*>& holders) {
        const DungeonEntity* behind = lock.kind == KindExit ? static_cast<const DungeonExit&>(lock).room : &lock;
        const DungeonEntity* at = &key;
        for (size_t steps = 0; at && steps <= holders.size(); ++steps) {
            const DungeonEntity* const* holder = holders.find(at);
            at = holder ? *holder : nullptr;
            if (at == behind) return true;
        }
        return false;
    }

    // Reach, cheaply: a win is within reach when an action of an object the
    // search reaches holds it, or a trigger of such an object or of one
    // lying directly in any room (the world turn visits every room). Its
    // conditions are not weighed.
    void winsOutOfReach(const ReachSearch& reach) {
        PointerTable<bool> inRooms;
        for (const DungeonRoom* room : rooms)
            if (room)
                for (const DungeonObject* o : room->objects)
                    if (o) inRooms.at(o);
        PointerTable<bool> held;
        const auto hold = [&](const auto& list) {
            for (const DungeonEntity* e : list)
                if (e && e->kind == KindEffect) held.at(e);
        };
        for (const DungeonEffect* win : wins_) {
            const DungeonEntity* holder = win->parent;
            const DungeonEntity* object = holder ? holder->parent : nullptr;
            if (!object || object->kind != KindObject) continue;
            const auto& o = static_cast<const DungeonObject&>(*object);
            if (reach.reached(&o))
                for (const DungeonAction* a : o.actions)
                    if (a) hold(a->effects);
            if (reach.reached(&o) || inRooms.contains(&o))
                for (const DungeonTrigger* t : o.triggers)
                    if (t) hold(t->effects);
        }
        for (const DungeonEffect* win : wins_)
            if (!held.contains(win)) add(WinsOutOfReach, *win, named(*win) + winOutOfReachFinding);
    }

    // Searched over the ways gathered on the rooms' walk, which lie close
    // together in memory, unlike the rooms and exits themselves.
    void unreachableRooms() {
        if (!startRoom) return;
        const uint32_t* start = roomPlaces_.find(startRoom);
        if (!start || !ways_.complete()) return unreachableRoomsByTheirExits();
        std::vector<bool> reached(roomPlaces_.size());
        reached[*start] = true;
        std::vector<uint32_t> pending{*start};
        while (!pending.empty()) {
            const uint32_t room = pending.back();
            pending.pop_back();
            for (const uint32_t next : ways_.from(room))
                if (!reached[next]) {
                    reached[next] = true;
                    pending.push_back(next);
                }
        }
        for (const DungeonRoom* room : rooms)
            if (room && !reached[*roomPlaces_.find(room)]) add(UnreachableRooms, *room, named(*room) + unreachableFinding);
    }

    // For a world whose exits lead to rooms outside the registry.
    void unreachableRoomsByTheirExits() {
        PointerTable<bool> reached(rooms.size());
        reached.at(startRoom);
        std::vector<const DungeonRoom*> pending{startRoom};
        while (!pending.empty()) {
            const DungeonRoom* room = pending.back();
            pending.pop_back();
            for (const DungeonExit* e : room->exits) {
                bool isNew = false;
                if (e && e->room) reached.at(e->room, &isNew);
                if (isNew) pending.push_back(e->room);
            }
        }
        for (const DungeonRoom* room : rooms)
            if (room && !reached.contains(room)) add(UnreachableRooms, *room, named(*room) + unreachableFinding);
    }

    // Every object once more, now that its places are counted: those that
    // lie nowhere or in more than one place, and the loops of what holds
    // what begun from each that may lie on one.
    void reportObjects() {
        std::unordered_map<const DungeonObject*, std::vector<Place>> firstPlaces;
        if (inSeveralPlaces_)
            forEachPlace([&](const std::vector<DungeonObject*>& list, Place where) {
                for (const DungeonObject* o : list) {
                    if (!o || placings_.find(o)->count < 2) continue;
                    std::vector<Place>& places = firstPlaces[o];
                    if (places.size() < 2) places.push_back(where);
                }
            });
        LoopFinder loops(placings_);
        visitAhead(objects, [&](const DungeonObject& o) {
            const Placing* placing = placings_.find(&o);
            if (!placing) {
                addLyingNowhere(ObjectsLyingNowhere, o);
                return;
            }
            if (placing->count >= 2) {
                const std::vector<Place>& places = firstPlaces.at(&o);
                add(ObjectsInSeveralPlaces, o,
                    named(o) + severalPlacesFinding(placing->count, placeText(places[0]), placeText(places[1])));
            }
            if (LoopFinder::mayLieOnALoop(o, placing)) loops.searchFrom(o);
        });
        if (loops.found()) reportLoops(loops);
    }

    // Each object on a loop is named with one that holds it on its loop.
    void reportLoops(const LoopFinder& loops) {
        PointerTable<const DungeonObject*> holderOnLoop;
        for (const DungeonObject* o : objects) {
            const uint32_t loop = loops.loopOf(o);
            if (loop == 0) continue;
            for (size_t i = 0; i < heldCount(*o); ++i) {
                const DungeonObject* inner = held(*o, i);
                if (!inner || loops.loopOf(inner) != loop) continue;
                const DungeonObject*& holder = holderOnLoop.at(inner);
                if (!holder) holder = o;
            }
        }
        for (const DungeonObject* o : objects) {
            if (loops.loopOf(o) == 0) continue;
            const DungeonObject* holder = *holderOnLoop.find(o);
            add(ObjectsInsideThemselves, *o,
                named(*o) + (holder == o ? std::string(insideItselfFinding) : insideItselfByWayOfFinding(named(*holder))));
        }
    }

    // Where the exits of each room lead, by the rooms' places in the
    // registry: one list for the whole world, each room's part in turn.
    class Ways {
    public:
        void startRoom() { starts_.push_back(static_cast<uint32_t>(to_.size())); }
        void leadTo(const uint32_t* place) {
            if (place)
                to_.push_back(*place);
            else
                complete_ = false;
        }
        bool complete() const { return complete_; }
        std::span<const uint32_t> from(uint32_t room) const {
            const uint32_t end = room + 1 < starts_.size() ? starts_[room + 1] : static_cast<uint32_t>(to_.size());
            return {to_.data() + starts_[room], end - starts_[room]};
        }

    private:
        std::vector<uint32_t> starts_;
        std::vector<uint32_t> to_;
        bool complete_ = true;
    };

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

    std::vector<Finding> groups_[groupCount];
    FirstNamed firstNamed_;
    PointerTable<uint32_t> roomPlaces_{rooms.size()};
    Ways ways_;
    PointerTable<Placing> placings_{objects.size()};
    PointerTable<bool> creaturesPlaced_{creatures.size()};
    bool inSeveralPlaces_ = false;
    // The first object whose triggers list each trigger.
    PointerTable<const DungeonObject*> triggerHolders_{triggers.size()};
    std::vector<const DungeonRoom*> darkRooms_;
    bool evil_ = false;
    // What effects light, count and unlock; the wins, the effects that act
    // on nothing, and the locks.
    PointerTable<bool> litByEffects_;
    PointerTable<bool> counted_;
    PointerTable<bool> unlockedByEffects_;
    std::vector<const DungeonEffect*> wins_;
    std::vector<const DungeonEffect*> targetless_;
    std::vector<const DungeonEntity*> locks_;
};

}  // namespace

std::string plainText(const Finding& finding) {
    if (finding.hintAt >= finding.text.size()) return finding.text;
    return finding.text.substr(0, finding.hintAt) + ".";
}

std::vector<Finding> checkDungeon(const World& world) { return Check(world).run(); }
