#include "editor/effect_list.h"

#include "text/words.h"

std::vector<DungeonEffect*> shownEffects(const std::vector<DungeonEntity*>& list) {
    std::vector<DungeonEffect*> shown;
    for (DungeonEntity* e : list)
        if (e && e->kind == KindEffect) shown.push_back(static_cast<DungeonEffect*>(e));
    return shown;
}

std::vector<DungeonEffect*> shownEffects(const std::vector<DungeonEffect*>& list) {
    std::vector<DungeonEffect*> shown;
    for (DungeonEffect* e : list)
        if (e) shown.push_back(e);
    return shown;
}

void addEffectLines(std::vector<std::string>& lines, const std::vector<DungeonEffect*>& shown) {
    for (const DungeonEffect* e : shown) lines.push_back("  " + e->getName());
}

DungeonEffect* effectAtPosition(const std::vector<DungeonEffect*>& shown, const std::string& word) {
    if (word.empty()) return nullptr;
    size_t position = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return nullptr;
        position = position * 10 + static_cast<size_t>(c - '0');
        // Past the end already; stopping here also keeps a long word from overflowing.
        if (position > shown.size()) return nullptr;
    }
    return position == 0 ? nullptr : shown[position - 1];
}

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
