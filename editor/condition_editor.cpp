/*
 * Shows and edits a single condition, whose type decides which rows appear and what its subject
 * may be. draw and handleSet both consult subjectOf, so the label on the screen and the kinds of
 * entity accepted come from the same place. Set the type before the subject, because the subject
 * is looked up among the kinds that the current type allows. Changes go straight into the
 * referenced condition, which must outlive the editor.
 */
#include "editor/condition_editor.h"

#include <curses.h>

#include "editor/effect_list.h"
#include "world/condition_text.h"

namespace {

// How many type names the first line of the menu holds.
constexpr size_t firstMenuLine = 7;

// What a test of the type asks about.
ReferenceLine subjectOf(int32_t type) {
    switch (type) {
        case ConditionCarried:
        case ConditionWorn:
        case ConditionLiesIn:
        case ConditionWithinReach: return {"[Set](Object):", {KindObject}};
        case ConditionPlayerIn:
        case ConditionLit: return {"[Set](Room):", {KindRoom}};
        case ConditionOpen:
        case ConditionLocked: return {"[Set](Thing):", {KindExit, KindObject}};
        case ConditionCreatureHere:
        case ConditionDefeated: return {"[Set](Creature):", {KindCreature}};
        case ConditionCounter: return {"[Set](Counter):", {KindCounter}};
        case ConditionTarget: return {"[Set](Thing):", {KindObject, KindCreature}};
        // A null label marks a type that asks about no entity, such as ConditionTurns: draw then
        // leaves out the subject row and handleSet refuses to set one.
        default: return {nullptr, {}};
    }
}

// Decides only whether the comparison and number rows are drawn; handleSet accepts both fields
// whatever the type.
bool comparesNumbers(int32_t type) { return type == ConditionCounter || type == ConditionTurns; }

// The words that name what the test asks about, after "set".
bool namesSubject(const std::string& field) {
    // The five words are interchangeable, as the type alone picks the kinds: "set room" on a
    // ConditionCarried test still looks among objects.
    return field == "object" || field == "room" || field == "thing" || field == "creature" || field == "counter";
}

// A stored value outside the table, such as -1 or the table's size, is shown as the first name.
// The sign is tested before the cast, which would turn -1 into a huge index.
std::string comparisonShown(int32_t comparison) {
    const bool known = comparison >= 0 && static_cast<size_t>(comparison) < comparisonNames.size();
    return known ? comparisonNames[static_cast<size_t>(comparison)] : comparisonNames[0];
}

}  // namespace

ConditionEditor::ConditionEditor(Authoring& authoring, DungeonCondition& condition)
    : EditorScreen(authoring), condition_(condition), editing_(authoring, condition) {}

void ConditionEditor::fillEditorCommands() {
    addCommand("set", &ConditionEditor::handleSet, commandHelp::conditionSet);
}

void ConditionEditor::draw() {
    beginDraw();
    const DungeonEntity* holder = condition_.parent;
    // A condition may have no holder, so the holder's parent is read only when there is one.
    breadcrumbHeader(3, "Condition", nameOf(holder ? holder->parent : nullptr), nameOf(holder),
                         condition_.getName());
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    addTypeMenuLines(paneLines, conditionTypeNames, 0, firstMenuLine);
    // Starts where the line above stops, so type names added at the end of the table appear here
    // without further change.
    addTypeMenuLines(paneLines, conditionTypeNames, firstMenuLine, conditionTypeNames.size());
    paneLines.push_back("[Set](Type):" + condition_.getName());
    paneLines.push_back(std::string("[Set](Not)[T/F]:") + yesNo(condition_.negated));
    if (const char* label = subjectOf(condition_.type).label)
        paneLines.push_back(label + referenceName(condition_.subject));
    if (condition_.type == ConditionLiesIn) paneLines.push_back("[Set](Place):" + referenceName(condition_.place));
    if (comparesNumbers(condition_.type)) {
        paneLines.push_back("[Set](Compare)[= < >]:" + comparisonShown(condition_.comparison));
        paneLines.push_back("[Set](Number)[#]:" + std::to_string(condition_.number));
    }
    paneLines.push_back(holdsWhenLabel + conditionSentence(condition_));
}

Outcome ConditionEditor::handleSet(const WordList& words) {
    // After these two checks words[1] and words[2] exist, which the branches below depend on.
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    if (words.size() < 3) return Outcome::reply(valueInLineStopReply);
    const std::string field = toLowerCopy(words[1]);
    const std::string text = joinWords(words, 2, ' ');
    if (field == "type") {
        setType(world, conditionTypeNames, text, condition_.type);
        return Outcome::changed();
    }
    if (field == "not") return setFlag(world, condition_.negated, words[2]);
    if (field == "number") return setNumber(world, condition_.number, words[2]);
    if (field == "compare") {
        // The lookup writes into a copy, so text that matches no comparison leaves the condition
        // untouched, and a real change goes through setField.
        int32_t comparison = condition_.comparison;
        if (!typeIndexOf(comparisonNames, text, comparison)) return Outcome::reply(needsComparisonReply);
        setField(world, condition_.comparison, comparison);
        return Outcome::changed();
    }
    if (field == "place")
        return setReferenceFrom(world, condition_.place, words,
                                entitiesOfKinds(world, {KindRoom, KindObject, KindCreature}));
    if (namesSubject(field)) {
        // The subject's kinds limit the search: for ConditionOpen the words can name an exit or an
        // object, but not a creature.
        const ReferenceLine subject = subjectOf(condition_.type);
        if (!subject.label) return Outcome::reply(asksAboutNothingReply);
        return setReferenceFrom(world, condition_.subject, words, entitiesOfKinds(world, subject.kinds));
    }
    return Outcome::reply(cannotSetStopReply);
}
