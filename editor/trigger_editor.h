// Edits one trigger of an object: its type, output, held flag, magnitude and
// effects.
#pragma once

#include "editor/effect_list_editor.h"

class TriggerEditor : public EffectListEditor {
public:
    TriggerEditor(Authoring& authoring, DungeonTrigger& trigger);

private:
    void draw() override;
    Outcome setHolderField(const std::string& field, const WordList& words) override;
    std::vector<DungeonEffect*> effectsShown() const override;
    DungeonEffect& appendEffect(const std::string& typeText) override;
    std::string& output() override { return trigger_.output; }
    std::vector<DungeonCondition*>& conditions() override { return trigger_.conditions; }
    CommandsHelp commandsHelp() const override;

    DungeonTrigger& trigger_;
};
