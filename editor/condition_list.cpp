/*
 * Shows a holder's conditions as lines and carries out the add, edit and del commands that several
 * editors share for such lists. Adding makes the entity, links it to its holder and opens its
 * editor in one outcome. Editing and deleting go through the shared templates for numbered lists,
 * which skip null entries just as the lines do, so position N is the Nth line shown.
 */
#include "editor/condition_list.h"

#include <memory>

#include "editor/condition_editor.h"
#include "editor/effect_list.h"
#include "world/condition_text.h"

namespace {

const char* const conditionLabel = "[Add/Del/Edit #](Condition):";

}  // namespace

void addConditionLinesEvenWhenNone(std::vector<std::string>& lines, const std::vector<DungeonCondition*>& list) {
    lines.push_back(conditionLabel);
    for (const DungeonCondition* c : list)
        if (c) lines.push_back("  " + conditionSentence(*c));
}

void addConditionLines(std::vector<std::string>& lines, const std::vector<DungeonCondition*>& list) {
    // A list with nothing but null entries counts as empty too, so not even the label appears.
    if (!shownEntries(list).empty()) addConditionLinesEvenWhenNone(lines, list);
}

Outcome addCondition(Authoring& authoring, DungeonEntity& holder, std::vector<DungeonCondition*>& list,
                     const WordList& words) {
    DungeonCondition* condition = createEntity<DungeonCondition>(authoring.world);
    // A type name may have several words, so all from the third on are joined. Nothing here
    // depends on whether a type matched: the condition is added either way.
    typeIndexOf(conditionTypeNames, joinWords(words, 2, ' '), condition->type);
    return appendAndEdit<ConditionEditor>(authoring, holder, list, *condition);
}

Outcome editCondition(Authoring& authoring, const std::vector<DungeonCondition*>& list, const WordList& words) {
    return editNumbered<ConditionEditor>(authoring, list, words, whichConditionReply);
}

Outcome deleteCondition(Authoring& authoring, const std::vector<DungeonCondition*>& list, const WordList& words) {
    return deleteNumbered(authoring, list, words, whichConditionReply);
}
