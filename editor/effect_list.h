// The effects of an action or a trigger as their editors list, number and
// add them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/entity.h"
#include "world/journal.h"
#include "world/registry.h"

// The effects shown, in order: null entries (uids a file could not match) are
// skipped, and so are entries that are not effects, which a file can put into
// an action's list.
std::vector<DungeonEffect*> shownEffects(const std::vector<DungeonEntity*>& list);
std::vector<DungeonEffect*> shownEffects(const std::vector<DungeonEffect*>& list);

// The pane lines under the effect label: two spaces and the type name each.
void addEffectLines(std::vector<std::string>& lines, const std::vector<DungeonEffect*>& shown);

// The index of the first name equal to the text, letter case ignored; false
// when none is.
bool typeIndexOf(const std::vector<std::string>& names, const std::string& text, int32_t& index);

// Sets the type to the index of the name the text gives, letter case
// ignored; a text that names none leaves it.
void setType(World& world, const std::vector<std::string>& names, const std::string& text, int32_t& type);

// A new effect of the world of the type the text names (the default type
// when it names none), appended to the holder's list with the holder as its
// parent.
template <class T>
DungeonEffect& appendEffect(World& world, DungeonEntity& holder, std::vector<T*>& list, const std::string& typeText) {
    DungeonEffect* effect = createEntity<DungeonEffect>(world);
    typeIndexOf(effectTypeNames, typeText, effect->type);
    effect->parent = &holder;
    appendToList(world, list, static_cast<T*>(effect));
    return *effect;
}
