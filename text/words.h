// Word utilities shared by every command handler.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using WordList = std::vector<std::string>;

// Cuts the line at its spaces: a run of spaces separates two words as one
// space does, and spaces at either end make no word. Tabs and every other
// character belong to the words.
WordList splitWords(const std::string& line);
// Words from `first` to the end with `separator` between neighbours.
std::string joinWords(const WordList& words, size_t first, char separator);
// Only A to Z change; every other byte is left as it is.
void toLower(std::string& text);
std::string toLowerCopy(const std::string& text);
// The text with its letter case folded, for comparing names: each whole
// character is lower-cased by the locale's case mapping, and A to Z always
// become a to z. Bytes that form no character are kept as they are, so any
// byte string still compares byte for byte where it is not text.
std::string foldCase(const std::string& text);
// As foldCase; `origins` receives, for each byte of the result, the offset in
// `text` of the character that byte comes from.
std::string foldCase(const std::string& text, std::vector<size_t>& origins);
// True for "t", "y", "yes" and "true", false for "f", "n", "no" and "false",
// in any letter case; nothing for any other word.
std::optional<bool> parseBool(const std::string& text);

// Removes leading and trailing white space (space, tab, line feed, vertical
// tab, form feed, carriage return) in place.
void trim(std::string& text);

// The decimal integer at the start of the word (an optional sign and digits;
// anything after the digits is ignored). False when the word does not begin
// with one or it does not fit a signed 32-bit integer.
bool leadingInteger(const std::string& word, int32_t& value);

// An optional sign followed by one or more digits, and nothing else.
bool isDecimalInteger(const std::string& word);
