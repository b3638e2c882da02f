// The entities of a dungeon: plain structs with public fields. getName is the
// one operation that differs by kind (triggers and effects are named by their
// type); code that treats the kinds apart walks their fields in fields.h,
// which also gives a new entity its values. A new entity has uid 0 and no
// place in any world: createEntity (registry.h) gives it a uid and registers
// it. The rest of the world model is free functions (lookup.h, containers.h,
// registry.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum EntityKind : int32_t {
    KindObject = 0,
    KindCreature = 1,
    KindRoom = 2,
    KindExit = 3,
    KindAction = 4,
    KindTrigger = 5,
    KindEffect = 6,
    KindCounter = 7,
    KindCondition = 8,
    KindDescription = 9,
    KindVerb = 10,
    KindPlayer = -1,  // the player has no kind code of its own
    KindNone = -2,    // no entity is of it
};

struct DungeonRoom;
struct DungeonObject;
struct DungeonCreature;
struct DungeonExit;
struct DungeonAction;
struct DungeonTrigger;
struct DungeonEffect;
struct DungeonCounter;
struct DungeonCondition;
struct DungeonDescription;
struct DungeonVerb;

struct DungeonEntity {
    int32_t kind;
    std::vector<std::string> names;
    DungeonEntity* parent = nullptr;
    int32_t uid = 0;
    int32_t age = 0;

    virtual ~DungeonEntity() = default;
    DungeonEntity(const DungeonEntity&) = delete;
    DungeonEntity& operator=(const DungeonEntity&) = delete;

    void addName(const std::string& name);
    void setName(const std::string& name);
    virtual std::string getName() const;
    std::vector<std::string> getNames() const;
    std::vector<std::string> getLowerNames() const;

protected:
    explicit DungeonEntity(int32_t entityKind) : kind(entityKind) {}
};

struct DungeonRoom : DungeonEntity {
    bool hasLight{};
    std::string description;
    std::vector<DungeonExit*> exits;
    std::vector<DungeonObject*> objects;
    std::vector<DungeonCreature*> creatures;
    // Shown in place of the description when their conditions hold: the
    // first that holds.
    std::vector<DungeonDescription*> descriptions;

    DungeonRoom();
};

struct DungeonObject : DungeonEntity {
    std::string description;
    int32_t durability{};
    int32_t mass{};
    int32_t size{};
    bool canOpen{};
    bool isOpen{};
    bool canTake{};
    bool isLight{};
    bool isSurface{};
    // Beside the other flags, where they take no room of their own.
    bool isWearable{};
    bool isWorn{};
    // What the player carries, and wears, when a visit begins.
    bool startCarried{};
    bool startWorn{};
    bool isLocked{};
    std::vector<DungeonObject*> contents;
    std::vector<DungeonAction*> actions;
    std::vector<DungeonTrigger*> triggers;
    std::vector<DungeonObject*> ontops;
    std::vector<DungeonDescription*> descriptions;
    // The object that locks and unlocks it; none for a lock only effects open.
    DungeonObject* key{};
    std::string lockedText;

    DungeonObject();
};

struct DungeonCreature : DungeonEntity {
    std::string description;
    int32_t hitpoints{};
    int32_t alignment{};  // negative marks the creature as evil
    std::vector<DungeonObject*> objects;

    DungeonCreature();
};

struct DungeonExit : DungeonEntity {
    bool isDoor{};
    bool isOpen{};
    bool isLocked{};
    int32_t distance{};
    std::string openingText;
    std::string closingText;
    std::string travelText;
    std::string openText;
    std::string closedText;
    DungeonRoom* room{};
    // It can be passed only while these hold; the refusal is said otherwise.
    std::vector<DungeonCondition*> conditions;
    std::string refusal;
    DungeonObject* key{};
    std::string lockedText;

    DungeonExit();
};

struct DungeonPlayer : DungeonEntity {
    int32_t hitpoints{};
    int32_t maxHitpoints{};
    std::vector<DungeonObject*> inventory;

    DungeonPlayer();
};

struct DungeonAction : DungeonEntity {
    std::string output;
    bool needToHold{};
    std::vector<DungeonEntity*> targets;
    // A file may link any kind here; play applies only the effects among them.
    std::vector<DungeonEntity*> effects;
    // The action is done only while these hold; the refusal is said otherwise.
    std::vector<DungeonCondition*> conditions;
    std::string refusal;

    DungeonAction();
};

struct DungeonTrigger : DungeonEntity {
    int32_t type{};
    bool needToHold{};
    std::string output;
    int32_t magnitude{};
    std::vector<DungeonObject*> objects;
    std::vector<DungeonRoom*> rooms;
    std::vector<DungeonCreature*> creatures;
    std::vector<DungeonEffect*> effects;
    // It fires only while these hold as well as its own condition.
    std::vector<DungeonCondition*> conditions;

    DungeonTrigger();
    std::string getName() const override;
};

struct DungeonEffect : DungeonEntity {
    int32_t type{};
    std::string output;
    int32_t magnitude{};
    int32_t speed{};
    std::vector<DungeonObject*> transforms;
    // Skipped unless these hold when its turn comes.
    std::vector<DungeonCondition*> conditions;
    // What the newer types act on: the counter, the place, the room, the
    // exit or object.
    DungeonEntity* target{};

    DungeonEffect();
    std::string getName() const override;
};

// A whole number of the world's own, which effects change and conditions
// compare; one may be the score.
struct DungeonCounter : DungeonEntity {
    int32_t value{};
    bool isScore{};
    int32_t maximum{};

    DungeonCounter();
};

// One test of the world at play; an action, effect, trigger, exit or
// description holds a list of them, which must all hold.
struct DungeonCondition : DungeonEntity {
    int32_t type{};
    // The test holds when its question is answered no.
    bool negated{};
    // What is asked about: an object, room, exit, creature or counter.
    DungeonEntity* subject{};
    // Where the subject must lie, for the test of lying in a place.
    DungeonEntity* place{};
    int32_t comparison{};
    int32_t number{};

    DungeonCondition();
    std::string getName() const override;
};

// A description of a room or object shown in place of its own while the
// conditions hold.
struct DungeonDescription : DungeonEntity {
    std::string text;
    std::vector<DungeonCondition*> conditions;

    DungeonDescription();
};

// More words of one world for one of play's own verbs: its names stand for
// the verb.
struct DungeonVerb : DungeonEntity {
    std::string verb;

    DungeonVerb();
};

enum TriggerType : int32_t { TriggerProximity = 0, TriggerEvil = 1, TriggerAge = 2, TriggerEveryTurn = 3 };
enum EffectType : int32_t {
    EffectHeal = 0,
    EffectDamage = 1,
    EffectAttack = 2,
    EffectTransform = 3,
    EffectAdd = 4,
    EffectSet = 5,
    EffectMove = 6,
    EffectMoveOnto = 7,
    EffectBring = 8,
    EffectRemove = 9,
    EffectMovePlayer = 10,
    EffectLight = 11,
    EffectDarken = 12,
    EffectOpen = 13,
    EffectClose = 14,
    EffectLock = 15,
    EffectUnlock = 16,
    EffectWin = 17,
    EffectLose = 18,
};
enum ConditionType : int32_t {
    ConditionCarried = 0,
    ConditionWorn = 1,
    ConditionLiesIn = 2,
    ConditionWithinReach = 3,
    ConditionPlayerIn = 4,
    ConditionLit = 5,
    ConditionOpen = 6,
    ConditionLocked = 7,
    ConditionCreatureHere = 8,
    ConditionDefeated = 9,
    ConditionCounter = 10,
    ConditionTurns = 11,
    ConditionTarget = 12,
};
enum Comparison : int32_t { CompareEqual = 0, CompareLess = 1, CompareGreater = 2 };

extern const std::vector<std::string> effectTypeNames;
extern const std::vector<std::string> triggerTypeNames;
extern const std::vector<std::string> conditionTypeNames;
// "=", "<" and ">", by Comparison.
extern const std::vector<std::string> comparisonNames;

// The name shown for a type index outside its table (a hand-written file can
// hold one).
inline const std::string unknownTypeName = "Unknown";

// Healing never lifts hitpoints above the cap.
void heal(DungeonPlayer& player, int32_t amount);
