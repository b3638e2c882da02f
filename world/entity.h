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
    std::vector<DungeonObject*> contents;
    std::vector<DungeonAction*> actions;
    std::vector<DungeonTrigger*> triggers;
    std::vector<DungeonObject*> ontops;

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
    int32_t distance{};
    std::string openingText;
    std::string closingText;
    std::string travelText;
    std::string openText;
    std::string closedText;
    DungeonRoom* room{};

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

    DungeonTrigger();
    std::string getName() const override;
};

struct DungeonEffect : DungeonEntity {
    int32_t type{};
    std::string output;
    int32_t magnitude{};
    int32_t speed{};
    std::vector<DungeonObject*> transforms;

    DungeonEffect();
    std::string getName() const override;
};

enum TriggerType : int32_t { TriggerProximity = 0, TriggerEvil = 1, TriggerAge = 2 };
enum EffectType : int32_t { EffectHeal = 0, EffectDamage = 1, EffectAttack = 2, EffectTransform = 3 };

extern const std::vector<std::string> effectTypeNames;
extern const std::vector<std::string> triggerTypeNames;

// The name shown for a type index outside its table (a hand-written file can
// hold one).
inline const std::string unknownTypeName = "Unknown";

// Healing never lifts hitpoints above the cap.
void heal(DungeonPlayer& player, int32_t amount);
