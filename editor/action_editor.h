// Edits one action of an object: its names, output, whether the object must
// be held, and its effects.
#pragma once

#include "editor/effect_list_editor.h"

class ActionEditor : public EffectListEditor {
public:
    ActionEditor(Authoring& authoring, DungeonAction& action);

private:
    void draw() override;
    Outcome setHolderField(const std::string& field, const WordList& words) override;
    Outcome addOther(const std::string& kind, const WordList& words) override;
    Outcome deleteOther(const std::string& kind, const WordList& words) override;
    std::vector<DungeonEffect*> effectsShown() const override;
    DungeonEffect& appendEffect(const std::string& typeText) override;
    std::string& output() override { return action_.output; }
    std::vector<DungeonCondition*>& conditions() override { return action_.conditions; }
    std::vector<TextField> otherTextFields() override;
    CommandsHelp commandsHelp() const override;

    DungeonAction& action_;
};
