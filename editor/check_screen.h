// The dungeon check on the screen: each finding on a row of its own (wrapped
// onto indented rows when wider than the screen), paged like the editors'
// panes and found afresh on every redraw. A uid opens the editor of
// that entity; "del UID" deletes an object or creature that lies nowhere.
#pragma once

#include <optional>

#include "editor/editor_screen.h"

class CheckScreen : public EditorScreen {
public:
    explicit CheckScreen(Authoring& authoring) : EditorScreen(authoring) {}

private:
    void draw() override;
    void fillEditorCommands() override;
    const char* exitHelp() const override;
    std::vector<std::string> otherLinesHelp() const override;
    std::optional<Outcome> interceptLine(const WordList& words) override;

    Outcome handleDel(const WordList& words);
};
