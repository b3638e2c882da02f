/*
 * Turns key kinds into their words and typed lines back into kinds, by comparing the whole line
 * with each word; a match is marked as typed, any other line keeps its text.
 */
#include "ui/input.h"

namespace {

constexpr InputKind keyKinds[] = {InputKind::PageUp, InputKind::PageDown, InputKind::Resize, InputKind::Escape};

}  // namespace

const char* keyWord(InputKind key) {
    switch (key) {
        case InputKind::PageUp: return "page_up";
        case InputKind::PageDown: return "page_down";
        case InputKind::Resize: return "curses_resize";
        case InputKind::Escape: return "exit";
        case InputKind::Line: break;
    }
    return "";
}

Input classifyLine(std::string line) {
    for (InputKind key : keyKinds)
        if (line == keyWord(key)) return {key, {}, true};
    return {InputKind::Line, std::move(line)};
}
