/*
 * Turns a condition into text by handing conditionSentenceFor its names, comparison and number,
 * then prefixing the result if negated.
 */
#include "world/condition_text.h"

#include "text/wording.h"

namespace {

// A null entity and an unnamed one read alike.
std::string shownName(const DungeonEntity* entity) {
    const std::string name = entity ? entity->getName() : std::string();
    return name.empty() ? noneName : name;
}

}  // namespace

std::string conditionSentence(const DungeonCondition& condition) {
    // An index outside the table, such as -1, falls back to entry 0, so comparisonNames must not
    // be empty.
    const bool known = condition.comparison >= 0 && static_cast<size_t>(condition.comparison) < comparisonNames.size();
    const std::string sentence =
        conditionSentenceFor(condition.type, shownName(condition.subject), shownName(condition.place),
                             known ? comparisonNames[static_cast<size_t>(condition.comparison)] : comparisonNames[0],
                             condition.number);
    return condition.negated ? negatedPrefix + sentence : sentence;
}
