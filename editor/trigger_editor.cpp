#include "editor/trigger_editor.h"

#include "editor/effect_list.h"
#include "ui/window.h"

TriggerEditor::TriggerEditor(DungeonTrigger& trigger) : EffectListEditor(trigger, "Trigger"), trigger_(trigger) {}

// The body keeps the terminal's own colours.
void TriggerEditor::draw() {
    drawHeader();
    paneLines.push_back("[Set](Type):" + trigger_.getName());
    paneLines.push_back("[Set](Output):" + trigger_.output);
    paneLines.push_back(std::string("[Set](Held):") + yesNo(trigger_.needToHold));
    paneLines.push_back("[Set](Magnitude)[#]:" + std::to_string(trigger_.magnitude));
    addEffectLines();
    drawPane();
    refreshWindow(windows.body);
}

std::vector<DungeonEffect*> TriggerEditor::effectsShown() const { return shownEffects(trigger_.effects); }

DungeonEffect& TriggerEditor::appendEffect(const std::string& typeText) {
    return ::appendEffect(trigger_, trigger_.effects, typeText);
}

Outcome TriggerEditor::setField(const std::string& field, const WordList& words) {
    if (field == "output") {
        trigger_.output = joinWords(words, 2, ' ');
    } else if (field == "type") {
        typeIndexOf(triggerTypeNames, joinWords(words, 2, ' '), trigger_.type);
    } else if (field == "magnitude") {
        if (!leadingInteger(words[2], trigger_.magnitude)) return Outcome::reply(badNumberReply);
    } else if (field == "held") {
        trigger_.needToHold = parseBool(words[2]);
    }
    return Outcome::changed();
}
