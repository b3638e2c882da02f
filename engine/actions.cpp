#include "engine/actions.h"

#include <algorithm>
#include <optional>

#include "engine/conditions.h"
#include "engine/describe.h"
#include "engine/effects.h"
#include "engine/verbs.h"
#include "text/wording.h"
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

// What the target phrase names: a thing carried, then one in the room, then
// a creature of the room. In the dark only what is carried can be told.
DungeonEntity* aimedAt(PlayState& state, const std::string& targetPhrase) {
    if (targetPhrase.empty()) return nullptr;
    if (DungeonObject* carried = findWithinReach(state.player->inventory, targetPhrase)) return carried;
    if (inDarkness(state)) return nullptr;
    if (DungeonObject* near = findWithinReach(state.currentRoom->objects, targetPhrase)) return near;
    return findByName(targetPhrase, state.currentRoom->creatures);
}

// The turns an action takes: it may not be the object's, be refused by its
// conditions, or be tried in the dark on what the player cannot see.
std::optional<int> perform(PlayState& state, const std::string& key, DungeonObject* object, bool held,
                           DungeonEntity* target) {
    if (!object) return std::nullopt;
    DungeonAction* action = findByName(key, object->actions);
    if (!action || (!held && action->needToHold)) return std::nullopt;
    state.named = object;
    if (!held && inDarkness(state)) return blunderInTheDark(state);
    if (!conditionsHold(state, action->conditions, {target})) {
        state.say(action->refusal.empty() ? std::string(attemptFailsReply) : action->refusal);
        return 0;
    }
    TransformPlaces places(state.world, state.player);
    Firing firing(state, places, held);
    firing.aimAt(target);
    for (const DungeonEntity* e : action->effects)
        if (e && e->kind == KindEffect) firing.apply(static_cast<const DungeonEffect&>(*e));
    // No output is no line at all, not an empty one.
    if (!action->output.empty()) state.say(action->output);
    return 1;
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
        if (isOneOf(words[i], {"on", "at", "toward", "to"})) return {joined(before), joined(after)};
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
    DungeonEntity* target = aimedAt(state, targetPhrase);
    DungeonObject* carried = findWithinReach(state.player->inventory, objectPhrase);
    if (const auto turns = perform(state, key, carried, true, target)) return *turns;
    DungeonObject* near = findWithinReach(state.currentRoom->objects, objectPhrase);
    if (const auto turns = perform(state, key, near, false, target)) return *turns;
    if (inDarkness(state)) return blunderInTheDark(state);
    state.say(attemptFailsReply);
    return 0;
}
