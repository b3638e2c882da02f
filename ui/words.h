// Word utilities shared by every command handler.
#pragma once

#include <string>
#include <vector>

using WordList = std::vector<std::string>;

// Cuts the line at every single space: two spaces give an empty word between
// them, one space at the very end gives no extra word.
WordList splitWords(const std::string& line);
// Words from `first` to the end with `separator` between neighbours.
std::string joinWords(const WordList& words, size_t first, char separator);
// Only A to Z change; every other byte is left as it is.
void toLower(std::string& text);
std::string toLowerCopy(const std::string& text);
// True for "t", "y", "yes" and "true" in any letter case.
bool parseBool(const std::string& text);
