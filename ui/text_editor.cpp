#include "ui/text_editor.h"

std::string TextEditor::edit(const std::string&, const std::string& text) { return text; }
