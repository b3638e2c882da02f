// Name lookup and list helpers. Every lookup is a whole-name match that
// ignores letter case. Lookups that reach into containers are in
// containers.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "text/words.h"
#include "world/entity.h"

template <class T>
T* findByUid(const std::vector<T*>& list, int32_t uid) {
    for (T* e : list)
        if (e && e->uid == uid) return e;
    return nullptr;
}

// Stable: entries of equal length keep their order.
void sortByLength(std::vector<std::string>& names);

template <class T>
void sortByLength(std::vector<T*>& list) {
    std::vector<std::pair<size_t, T*>> keyed;
    keyed.reserve(list.size());
    for (T* e : list) keyed.emplace_back(e ? e->getName().size() : 0, e);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

// The entity with the longest first name among those that carry a name equal
// to the query; `outIndex` receives the position of that name in `names`.
DungeonEntity* findEntityByName(const std::string& query, const std::vector<DungeonEntity*>& list,
                                int* outIndex = nullptr);

template <class T>
T* findByName(const std::string& query, const std::vector<T*>& list, int* outIndex = nullptr) {
    std::vector<DungeonEntity*> base(list.begin(), list.end());
    return static_cast<T*>(findEntityByName(query, base, outIndex));
}

// Whether one of the entity's names equals the query once folded with
// foldCase (text/words.h).
bool hasFoldedName(const DungeonEntity& entity, const std::string& foldedQuery);

// The entities of the list that carry a name equal to the query, in list
// order; the search stops once `enough` of them are found.
template <class T>
std::vector<T*> findAllByName(const std::string& query, const std::vector<T*>& list, size_t enough) {
    const std::string folded = foldCase(query);
    std::vector<T*> found;
    for (T* e : list) {
        if (found.size() >= enough) break;
        if (e && hasFoldedName(*e, folded)) found.push_back(e);
    }
    return found;
}

// Cuts the longest of the names that occurs in the phrase as whole words out
// of it and returns that name as stored; "" and the phrase unchanged if none.
std::string extractName(std::string& phrase, std::vector<std::string> names);

// A phrase folded once, so that many names can be looked for in it.
class FoldedPhrase {
public:
    explicit FoldedPhrase(std::string phrase);

private:
    friend class NameFinder;
    std::string phrase_;
    // For each byte of the folded phrase, where its character starts in the
    // phrase.
    std::vector<size_t> origins_;
    // The folded phrase with one space at each end.
    std::string padded_;
};

// Names to find in phrases as extractName finds them, folded and put in the
// order it tries them once: the longest first, names of equal length in the
// order given. Empty names are never found. Among many names a phrase's own
// stretches of whole words are looked up instead of every name being looked
// for, with the same result.
class NameFinder {
public:
    NameFinder() = default;
    explicit NameFinder(const std::vector<std::string>& names);

    struct Found {
        // The name's place among the names given.
        size_t index = 0;
        // The phrase with the name cut out where it first occurs, trimmed.
        std::string rest;
        // Where in the phrase the name stood: its first byte, and the byte
        // after its last.
        size_t begin = 0;
        size_t end = 0;
    };
    std::optional<Found> find(const FoldedPhrase& phrase) const;

private:
    struct Name {
        size_t index;
        // Folded, with one space at each end.
        std::string padded;
    };
    // The first of the names, in the order tried, that the phrase holds;
    // names_.size() when it holds none.
    size_t firstHeld(const FoldedPhrase& phrase) const;
    // The same by looking up the phrase's stretches between two spaces that
    // are no longer than the longest name; nullopt when there are more of
    // them than names, and looking for each name costs less.
    std::optional<size_t> firstHeldByStretches(const FoldedPhrase& phrase) const;

    std::vector<Name> names_;
    // Each folded name (without its spaces) and its first place in names_.
    std::unordered_map<std::string, size_t> places_;
    size_t longest_ = 0;
};
bool eraseName(std::vector<std::string>& names, const std::string& name);
// Removes the name the phrase holds (as extractName finds it) from the list
// of names; false, and nothing removed, when the phrase holds none of them
// or the list holds only one: an entity keeps at least one name.
bool removeNameFrom(std::vector<std::string>& names, const std::string& phrase);
