// The full-screen, word-wrapping editor for descriptions.
#pragma once

#include <string>

class TextEditor {
public:
    // Runs the editor on the text until Escape and returns the edited text.
    std::string edit(const std::string& heading, const std::string& text);
};
