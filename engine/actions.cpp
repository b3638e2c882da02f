#include "engine/actions.h"

#include <algorithm>

#include "engine/effects.h"
#include "engine/verbs.h"
#include "world/containers.h"
#include "world/lookup.h"

namespace {

bool isOneOf(const std::string& word, std::initializer_list<const char*> choices) {
    const std::string lowered = toLowerCopy(word);
    return std::any_of(choices.begin(), choices.end(),
                       [&](const char* c) { return lowered == c; });
}

WordList slice(const WordList& words, size_t first, size_t last) {
    return WordList(words.begin() + static_cast<std::ptrdiff_t>(first),
                    words.begin() + static_cast<std::ptrdiff_t>(last));
}

std::string joined(const WordList& words) { return joinWords(words, 0, ' '); }

// The creature the target phrase names. The phrase is looked up among the
// things carried, then those in the room, then the room's creatures, so a
// thing of that name is aimed at first; it cannot be attacked.
DungeonCreature* creatureAimedAt(PlayState& state, const std::string& targetPhrase) {
    if (targetPhrase.empty()) return nullptr;
    if (findWithinReach(state.player->inventory, targetPhrase)) return nullptr;
    if (findWithinReach(state.currentRoom->objects, targetPhrase)) return nullptr;
    return findByName(targetPhrase, state.currentRoom->creatures);
}

// Performs the action when the object carries one of that name.
bool perform(PlayState& state, const std::string& key, DungeonObject* object, bool held, DungeonCreature* target) {
    if (!object) return false;
    DungeonAction* action = findByName(key, object->actions);
    if (!action || (!held && action->needToHold)) return false;
    state.named = object;
    TransformPlaces places(state.world, state.player);
    Firing firing(state, places, held);
    firing.aimAt(target);
    for (const DungeonEntity* e : action->effects)
        if (e && e->kind == KindEffect) firing.apply(static_cast<const DungeonEffect&>(*e));
    state.say(action->output);
    return true;
}

// The things within reach, carried or in the room, that carry the name and
// an action of the key's that can be used with them there.
std::vector<const DungeonEntity*> usableNamed(PlayState& state, const std::string& key, const std::string& name) {
    const std::string folded = foldCase(name);
    std::vector<const DungeonEntity*> found;
    const auto addFrom = [&](std::vector<DungeonObject*>& list, bool held) {
        for (const DungeonObject* o : gatherWithinReach(list)) {
            const DungeonAction* action = findByName(key, o->actions);
            if (!action || (!held && action->needToHold) || !hasFoldedName(*o, folded)) continue;
            if (std::find(found.begin(), found.end(), o) == found.end()) found.push_back(o);
        }
    };
    addFrom(state.player->inventory, true);
    addFrom(state.currentRoom->objects, false);
    return found;
}

}  // namespace

WordList dropFillerWords(const WordList& words) {
    WordList kept;
    for (const std::string& w : words)
        if (!isOneOf(w, {"a", "the", "my"})) kept.push_back(w);
    return kept;
}

std::pair<std::string, std::string> splitPhrase(const WordList& words) {
    for (size_t i = 0; i < words.size(); ++i) {
        const WordList before = slice(words, 0, i);
        const WordList after = slice(words, i + 1, words.size());
        if (isOneOf(words[i], {"with", "using"})) return {joined(after), joined(before)};
        if (isOneOf(words[i], {"on", "at", "toward"})) return {joined(before), joined(after)};
    }
    return {};
}

int runAction(PlayState& state, const std::string& key, const std::string& phrase) {
    const WordList words = dropFillerWords(splitWords(phrase));
    if (words.empty()) {
        state.say("I don't understand.");
        return 0;
    }
    auto [objectPhrase, targetPhrase] = splitPhrase(words);
    if (objectPhrase.empty() && targetPhrase.empty()) objectPhrase = joined(words);
    if (asksWhich(state, objectPhrase, usableNamed(state, key, objectPhrase))) return 0;
    DungeonCreature* target = creatureAimedAt(state, targetPhrase);
    if (perform(state, key, findWithinReach(state.player->inventory, objectPhrase), true, target)) return 1;
    if (perform(state, key, findWithinReach(state.currentRoom->objects, objectPhrase), false, target)) return 1;
    state.say("Your attempt amounts to nothing.");
    return 0;
}
