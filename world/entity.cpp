/*
 * Gives entities their names and starting values, and heals the player. Each constructor hands its
 * kind code to the base, then fills its fields from that kind's table. getName answers with the
 * first name or, for triggers, effects and conditions, with the word at their type number.
 */
#include "world/entity.h"

#include <algorithm>
#include <cstdint>

#include "text/words.h"
#include "world/fields.h"

// Positions must follow EffectType: "Move" stands at 6, the value of EffectMove. A word put in the
// middle would rename every type after it.
const std::vector<std::string> effectTypeNames = {
    "Heal", "Damage", "Attack", "Transform", "Add", "Set", "Move", "Move onto", "Bring", "Remove",
    "Move player", "Light", "Darken", "Open", "Close", "Lock", "Unlock", "Win", "Lose",
};
const std::vector<std::string> triggerTypeNames = {"Proximity", "Evil", "Age", "Every turn"};
const std::vector<std::string> conditionTypeNames = {
    "Carried", "Worn", "In", "Reach", "Player in", "Lit", "Open", "Locked", "Here", "Defeated", "Counter", "Turns", "Target",
};
const std::vector<std::string> comparisonNames = {"=", "<", ">"};

namespace {

// A number outside the table is never used as an index: trigger type 4, with names only at 0 to 3,
// gives unknownTypeName.
const std::string& typeName(const std::vector<std::string>& table, int32_t type) {
    if (type < 0 || static_cast<size_t>(type) >= table.size()) return unknownTypeName;
    return table[static_cast<size_t>(type)];
}

}  // namespace

void DungeonEntity::addName(const std::string& name) { names.push_back(name); }

// Replaces only the first name, the one the base getName returns; the others stay.
void DungeonEntity::setName(const std::string& name) {
    if (names.empty())
        names.push_back(name);
    else
        names.front() = name;
}

std::string DungeonEntity::getName() const { return names.empty() ? std::string() : names.front(); }

std::vector<std::string> DungeonEntity::getNames() const { return names; }

std::vector<std::string> DungeonEntity::getLowerNames() const {
    std::vector<std::string> lower;
    lower.reserve(names.size());
    for (const std::string& name : names) lower.push_back(foldCase(name));
    return lower;
}

// Members are initialised before the body runs, so the table's values replace the {} ones: a new
// room ends with hasLight true.
DungeonRoom::DungeonRoom() : DungeonEntity(KindRoom) { setFreshValues(*this); }
DungeonObject::DungeonObject() : DungeonEntity(KindObject) { setFreshValues(*this); }
DungeonCreature::DungeonCreature() : DungeonEntity(KindCreature) { setFreshValues(*this); }
DungeonExit::DungeonExit() : DungeonEntity(KindExit) { setFreshValues(*this); }
DungeonPlayer::DungeonPlayer() : DungeonEntity(KindPlayer) { setFreshValues(*this); }
DungeonAction::DungeonAction() : DungeonEntity(KindAction) { setFreshValues(*this); }
DungeonTrigger::DungeonTrigger() : DungeonEntity(KindTrigger) { setFreshValues(*this); }
DungeonEffect::DungeonEffect() : DungeonEntity(KindEffect) { setFreshValues(*this); }
DungeonCounter::DungeonCounter() : DungeonEntity(KindCounter) { setFreshValues(*this); }
DungeonCondition::DungeonCondition() : DungeonEntity(KindCondition) { setFreshValues(*this); }
DungeonDescription::DungeonDescription() : DungeonEntity(KindDescription) { setFreshValues(*this); }
DungeonVerb::DungeonVerb() : DungeonEntity(KindVerb) { setFreshValues(*this); }

std::string DungeonTrigger::getName() const { return typeName(triggerTypeNames, type); }
std::string DungeonEffect::getName() const { return typeName(effectTypeNames, type); }
std::string DungeonCondition::getName() const { return typeName(conditionTypeNames, type); }

void heal(DungeonPlayer& player, int32_t amount) {
    // Widened so that a huge magnitude from a file cannot overflow.
    int64_t raised = static_cast<int64_t>(player.hitpoints) + amount;
    // The cap below bounds only the top; the lower limit here keeps a large negative amount within
    // int32_t.
    raised = std::clamp<int64_t>(raised, INT32_MIN, INT32_MAX);
    // With 90 hitpoints and a cap of 100, an amount of 25 makes 115 and ends as 100.
    player.hitpoints = static_cast<int32_t>(std::min<int64_t>(raised, player.maxHitpoints));
}
