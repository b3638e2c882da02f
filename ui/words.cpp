/*
 * Splits, joins and lower-cases text byte by byte without asking the locale; joining all the words
 * with a space restores the split line, less one trailing space.
 */
#include "ui/words.h"

WordList splitWords(const std::string& line) {
    WordList words;
    size_t start = 0;
    while (start < line.size()) {
        size_t space = line.find(' ', start);
        if (space == std::string::npos) {
            words.push_back(line.substr(start));
            break;
        }
        words.push_back(line.substr(start, space - start));
        // For "go  up" the second search starts at 3, finds a space there and adds an empty word.
        start = space + 1;
    }
    return words;
}

// A `first` past the last word gives an empty string.
std::string joinWords(const WordList& words, size_t first, char separator) {
    std::string out;
    for (size_t i = first; i < words.size(); ++i) {
        out += words[i];
        if (i + 1 < words.size()) out += separator;
    }
    return out;
}

void toLower(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string toLowerCopy(const std::string& text) {
    std::string copy = text;
    toLower(copy);
    return copy;
}

bool parseBool(const std::string& text) {
    std::string lower = toLowerCopy(text);
    return lower == "t" || lower == "y" || lower == "yes" || lower == "true";
}
