#include "editor/condition_list.h"

#include <memory>

#include "editor/condition_editor.h"
#include "editor/effect_list.h"
#include "world/condition_text.h"

namespace {

const char* const conditionLabel = "[Add/Del/Edit #](Condition):";

// The condition the third word numbers; null when it numbers none.
DungeonCondition* numbered(const std::vector<DungeonCondition*>& list, const WordList& words) {
    return words.size() < 3 ? nullptr : entryAtPosition(shownEntries(list), words[2]);
}

}  // namespace

void addConditionLinesEvenWhenNone(std::vector<std::string>& lines, const std::vector<DungeonCondition*>& list) {
    lines.push_back(conditionLabel);
    for (const DungeonCondition* c : list)
        if (c) lines.push_back("  " + conditionSentence(*c));
}

void addConditionLines(std::vector<std::string>& lines, const std::vector<DungeonCondition*>& list) {
    if (!shownEntries(list).empty()) addConditionLinesEvenWhenNone(lines, list);
}

Outcome addCondition(Authoring& authoring, DungeonEntity& holder, std::vector<DungeonCondition*>& list,
                     const WordList& words) {
    World& world = authoring.world;
    DungeonCondition* condition = createEntity<DungeonCondition>(world);
    typeIndexOf(conditionTypeNames, joinWords(words, 2, ' '), condition->type);
    condition->parent = &holder;
    appendToList(world, list, condition);
    return Outcome::open(std::make_unique<ConditionEditor>(authoring, *condition));
}

Outcome editCondition(Authoring& authoring, const std::vector<DungeonCondition*>& list, const WordList& words) {
    DungeonCondition* condition = numbered(list, words);
    if (!condition) return Outcome::reply(whichConditionReply);
    return Outcome::open(std::make_unique<ConditionEditor>(authoring, *condition));
}

Outcome deleteCondition(Authoring& authoring, const std::vector<DungeonCondition*>& list, const WordList& words) {
    DungeonCondition* condition = numbered(list, words);
    if (!condition) return Outcome::reply(whichConditionReply);
    if (!destroyUnlessOpen(authoring, condition)) return Outcome::reply(openElsewhereReply);
    return Outcome::changed();
}
