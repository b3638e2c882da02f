// The dungeon check on the screen: each finding on a row of its own (wrapped
// onto indented rows when wider than the screen), paged like the editors'
// panes and found afresh once the world has changed. A uid opens the editor
// of that entity; "del UID" deletes an object or creature that lies nowhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_screen.h"
#include "world/check.h"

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

    // The findings of the world as it stands: the check runs again only
    // after something changed it, and the rows are wrapped again only then
    // or at a new width.
    const std::vector<Finding>& findings();
    const std::vector<std::string>& rows(size_t columns);

    std::vector<Finding> findings_;
    std::vector<std::string> rows_;
    std::optional<uint64_t> foundAt_;
    std::optional<uint64_t> rowsFoundAt_;
    size_t rowsColumns_ = 0;
};
