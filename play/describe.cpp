/*
 * Turns a room into lines for the player: its description, creatures, objects and open or closed
 * doors, or a single line when there is no light. One ObjectLister serves the whole room, so a
 * container expanded under one object is named but not expanded when met again under another.
 * Nested objects wait on the lister's own stack instead of in recursive calls, so deep nesting
 * cannot exhaust the call stack.
 */
#include "play/describe.h"

#include <algorithm>
#include <unordered_set>

#include "world/lookup.h"

namespace {

// A hand-written file can nest containers thousands deep; past this depth the
// indent stops growing so the listing stays linear in size.
constexpr int maxIndentDepth = 100;

// Two spaces at depth 0 and two more a level: depth 3 gives 8, and depth 100 or more gives 202.
std::string indentFor(int depth) {
    return std::string(static_cast<size_t>(2 + 2 * std::clamp(depth, 0, maxIndentDepth)), ' ');
}

bool showsContents(const DungeonObject& o) { return o.isOpen && !o.contents.empty(); }
bool showsTop(const DungeonObject& o) { return !o.ontops.empty(); }

// Lists objects depth first with its own stack, expanding each container at
// most once for the whole description.
class ObjectLister {
public:
    explicit ObjectLister(PlayState& state) : state_(state) {}

    // False when the object was expanded before in this description.
    bool claim(const DungeonObject* o) { return expanded_.insert(o).second; }

    void list(const std::vector<DungeonObject*>& objects, int depth) {
        pushLevel(objects, depth);
        while (!pending_.empty()) {
            // Moved out before expand() runs, because expand() pushes onto the same vector and may
            // reallocate it.
            Item item = std::move(pending_.back());
            pending_.pop_back();
            if (item.object)
                expand(*item.object, item.depth);
            else
                state_.say(std::move(item.line));
        }
    }

private:
    // An object still to list, or (object null) a line to say in its turn.
    struct Item {
        const DungeonObject* object;
        int depth;
        std::string line;
    };

    void pushLevel(const std::vector<DungeonObject*>& objects, int depth) {
        // Walked backwards, since the last one pushed is listed first. Nulls are dropped here, so
        // an item with a null object can only be a line to say.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            if (*it) pending_.push_back({*it, depth, {}});
    }

    void expand(const DungeonObject& o, int depth) {
        const std::string indent = indentFor(depth);
        const std::string name = o.getName();
        // claim() is tested last, so an object with nothing to show is not recorded. One expanded
        // before gets just its name, which also ends a containment loop.
        if ((!showsContents(o) && !showsTop(o)) || !claim(&o)) {
            state_.say(indent + withArticle(name));
            return;
        }
        // Pushed in reverse: what lies on top comes out after the contents.
        if (showsTop(o)) {
            pushLevel(o.ontops, depth + 1);
            // Pushed after the ontops, so it is said right before them, once the contents and
            // everything nested in them are done.
            pending_.push_back({nullptr, depth, indent + "on top of the " + name + " you see "});
        }
        if (showsContents(o)) {
            pushLevel(o.contents, depth + 1);
            state_.say(indent + withArticle(name) + " which contains ");
        }
    }

    PlayState& state_;
    std::unordered_set<const DungeonObject*> expanded_;
    std::vector<Item> pending_;
};

// Looks at this list alone, not into containers: a lit lamp inside a bag gives no light.
bool anyLight(const std::vector<DungeonObject*>& objects) {
    return std::any_of(objects.begin(), objects.end(),
                       [](const DungeonObject* o) { return o && o->isLight; });
}

void describeObjectInRoom(ObjectLister& lister, PlayState& state, const DungeonObject& o) {
    const std::string name = o.getName();
    std::string line = thereIsHere(name) + ".";
    // Claimed once for both contents and top; claiming again for the top would fail and leave it
    // out.
    const bool expandable = (showsContents(o) || showsTop(o)) && lister.claim(&o);
    bool appended = false;
    if (expandable && showsContents(o)) {
        state.say(line + " Inside it you see ");
        lister.list(o.contents, 0);
        appended = true;
    }
    if (expandable && showsTop(o)) {
        // Without contents, `line` has not been said yet, so it goes out together with this
        // heading.
        state.say(appended ? " On the " + name + " you see" : line + "On it you see");
        lister.list(o.ontops, 0);
        appended = true;
    }
    if (!appended) state.say(line);
}

void describeDoors(PlayState& state, const std::vector<DungeonExit*>& exits) {
    for (const DungeonExit* e : exits)
        if (e && e->isDoor) state.say(e->isOpen ? e->openText : e->closedText);
}

}  // namespace

std::string withArticle(const std::string& noun) {
    // The noun's first letter decides, in either case: "Orb" gives "an Orb", and an empty noun
    // gives "a ".
    const char first = noun.empty() ? '\0' : toLowerCopy(noun.substr(0, 1))[0];
    const bool vowel = first != '\0' && std::string("aeiou").find(first) != std::string::npos;
    return (vowel ? "an " : "a ") + noun;
}

std::string thereIsHere(const std::string& name) { return "There is " + withArticle(name) + " here"; }

bool roomIsLit(const DungeonRoom& room, const DungeonPlayer* player) {
    return room.hasLight || (player && anyLight(player->inventory)) || anyLight(room.objects);
}

int describeRoom(PlayState& state) {
    const DungeonRoom* room = state.currentRoom;
    if (!room) return 0;
    if (!roomIsLit(*room, state.player)) {
        state.say("All you see is darkness....");
        return 0;
    }
    state.say(room->description);
    for (const DungeonCreature* c : room->creatures)
        if (c) state.say(thereIsHere(c->getName()));
    ObjectLister lister(state);
    for (const DungeonObject* o : room->objects)
        if (o) describeObjectInRoom(lister, state, *o);
    describeDoors(state, room->exits);
    return 0;
}

// A new lister for every call, so what an earlier call expanded is expanded again.
void listObjects(PlayState& state, const std::vector<DungeonObject*>& objects, int depth) {
    ObjectLister(state).list(objects, depth);
}
