#include "world/lookup.h"

void sortByLength(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

// Same result as sorting a copy by first-name length and taking the first
// match, without the copy: the longest first name wins, the earliest on ties.
DungeonEntity* findEntityByName(const std::string& query, const std::vector<DungeonEntity*>& list,
                                int* outIndex) {
    const std::string lowered = foldCase(query);
    DungeonEntity* best = nullptr;
    size_t bestLength = 0;
    int bestIndex = -1;
    for (DungeonEntity* e : list) {
        if (!e) continue;
        const size_t length = e->getName().size();
        if (best && length <= bestLength) continue;
        const std::vector<std::string> lower = e->getLowerNames();
        for (size_t i = 0; i < lower.size(); ++i) {
            if (lower[i] == lowered) {
                best = e;
                bestLength = length;
                bestIndex = static_cast<int>(i);
                break;
            }
        }
    }
    if (best && outIndex) *outIndex = bestIndex;
    return best;
}

bool hasFoldedName(const DungeonEntity& entity, const std::string& foldedQuery) {
    for (const std::string& name : entity.names)
        if (foldCase(name) == foldedQuery) return true;
    return false;
}

namespace {

// The folded text with one space at each end, so that whole words can be
// found with a plain search.
std::string padded(const std::string& folded) {
    std::string out(1, ' ');
    out.append(folded);
    out.push_back(' ');
    return out;
}

}  // namespace

FoldedPhrase::FoldedPhrase(std::string phrase) : phrase_(std::move(phrase)) {
    // Folding can change how many bytes a character takes, so where a name
    // is cut from the phrase is taken from `origins_`.
    padded_ = padded(foldCase(phrase_, origins_));
}

NameFinder::NameFinder(const std::vector<std::string>& names) {
    names_.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty()) names_.push_back({i, padded(foldCase(names[i]))});
    // By the length of the name as given, as sortByLength orders them.
    std::stable_sort(names_.begin(), names_.end(), [&](const Name& a, const Name& b) {
        return names[a.index].size() > names[b.index].size();
    });
    places_.reserve(names_.size());
    for (size_t k = 0; k < names_.size(); ++k) {
        const std::string& padded = names_[k].padded;
        places_.try_emplace(padded.substr(1, padded.size() - 2), k);
        longest_ = std::max(longest_, padded.size() - 2);
    }
}

std::optional<size_t> NameFinder::firstHeldByStretches(const FoldedPhrase& phrase) const {
    const std::string& padded = phrase.padded_;
    std::vector<size_t> spaces;
    for (size_t i = 0; i < padded.size(); ++i)
        if (padded[i] == ' ') spaces.push_back(i);
    size_t first = names_.size();
    size_t looked = 0;
    for (size_t a = 0; a < spaces.size(); ++a) {
        for (size_t b = a + 1; b < spaces.size() && spaces[b] - spaces[a] - 1 <= longest_; ++b) {
            if (++looked > names_.size()) return std::nullopt;
            const auto found = places_.find(padded.substr(spaces[a] + 1, spaces[b] - spaces[a] - 1));
            if (found != places_.end()) first = std::min(first, found->second);
        }
    }
    return first;
}

size_t NameFinder::firstHeld(const FoldedPhrase& phrase) const {
    if (const std::optional<size_t> first = firstHeldByStretches(phrase)) return *first;
    for (size_t k = 0; k < names_.size(); ++k)
        if (phrase.padded_.find(names_[k].padded) != std::string::npos) return k;
    return names_.size();
}

std::optional<NameFinder::Found> NameFinder::find(const FoldedPhrase& phrase) const {
    const size_t k = firstHeld(phrase);
    if (k == names_.size()) return std::nullopt;
    const Name& name = names_[k];
    const size_t at = phrase.padded_.find(name.padded);
    // The name starts at `at` in the folded phrase (the padding's leading
    // space is one byte before it) and ends where the next character of the
    // phrase, if any, begins.
    const size_t folded = name.padded.size() - 2;
    const std::vector<size_t>& origins = phrase.origins_;
    const size_t begin = origins[at];
    const size_t end = at + folded < origins.size() ? origins[at + folded] : phrase.phrase_.size();
    Found found{name.index, phrase.phrase_, begin, end};
    found.rest.erase(begin, end - begin);
    trim(found.rest);
    return found;
}

std::string extractName(std::string& phrase, std::vector<std::string> names) {
    std::optional<NameFinder::Found> found = NameFinder(names).find(FoldedPhrase(phrase));
    if (!found) return {};
    phrase = std::move(found->rest);
    return names[found->index];
}

bool eraseName(std::vector<std::string>& names, const std::string& name) {
    const std::string lowered = foldCase(name);
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (foldCase(*it) == lowered) {
            names.erase(it);
            return true;
        }
    }
    return false;
}

bool removeNameFrom(std::vector<std::string>& names, const std::string& phrase) {
    if (names.size() < 2) return false;
    std::string copy = phrase;
    const std::string name = extractName(copy, names);
    if (name.empty()) return false;
    return eraseName(names, name);
}
