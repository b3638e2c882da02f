/*
 * Filters, prints and names effects for the editors, with type names matched to their index in a
 * table regardless of letter case.
 */
#include "editor/effect_list.h"

#include "editor/editing.h"
#include "text/words.h"

std::vector<DungeonEffect*> shownEffects(const std::vector<DungeonEntity*>& list) {
    std::vector<DungeonEffect*> shown;
    for (DungeonEntity* e : list)
        if (e && e->kind == KindEffect) shown.push_back(static_cast<DungeonEffect*>(e));
    return shown;
}

std::vector<DungeonEffect*> shownEffects(const std::vector<DungeonEffect*>& list) { return shownEntries(list); }

void addEffectLines(std::vector<std::string>& lines, const std::vector<DungeonEffect*>& shown) {
    for (const DungeonEffect* e : shown) lines.push_back("  " + e->getName());
}

// The index is written only on a match, which appendEffect relies on to keep a new effect's
// default type. If two names differ only in case, the earlier one wins.
bool typeIndexOf(const std::vector<std::string>& names, const std::string& text, int32_t& index) {
    const std::string wanted = toLowerCopy(text);
    for (size_t i = 0; i < names.size(); ++i) {
        if (toLowerCopy(names[i]) == wanted) {
            index = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

void setType(World& world, const std::vector<std::string>& names, const std::string& text, int32_t& type) {
    int32_t index = type;
    // Without a match setField is not called at all, so the type is left untouched.
    if (typeIndexOf(names, text, index)) setField(world, type, index);
}
