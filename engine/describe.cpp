#include "engine/describe.h"

#include <algorithm>
#include <unordered_set>

#include "engine/conditions.h"
#include "text/wording.h"
#include "world/lookup.h"

namespace {

// A hand-written file can nest containers thousands deep; past this depth the
// indent stops growing so the listing stays linear in size.
constexpr int maxIndentDepth = 100;

std::string indentFor(int depth) {
    return std::string(static_cast<size_t>(2 + 2 * std::clamp(depth, 0, maxIndentDepth)), ' ');
}

bool showsContents(const DungeonObject& o) { return o.isOpen && !o.contents.empty(); }
bool showsTop(const DungeonObject& o) { return !o.ontops.empty(); }

// Lists objects depth first with its own stack. An object listed twice is
// listed in full both times; only an object that is its own ancestor in the
// listing is shown bare, which is where a containment loop would begin.
class ObjectLister {
public:
    explicit ObjectLister(PlayState& state) : state_(state) {}

    // Lists the objects under the ancestors on the path so far, then leaves
    // the path as it was.
    void list(const std::vector<DungeonObject*>& objects, int depth) {
        const size_t bottom = pending_.size();
        pushLevel(objects, depth);
        while (pending_.size() > bottom) {
            Item item = std::move(pending_.back());
            pending_.pop_back();
            if (item.leave)
                path_.erase(item.leave);
            else if (item.object)
                expand(*item.object, item.depth);
            else
                say(std::move(item.line));
        }
    }

    // False when the object is already an ancestor on the path; otherwise it
    // becomes one until leave.
    bool enter(const DungeonObject* o) { return path_.insert(o).second; }
    void leave(const DungeonObject* o) { path_.erase(o); }

private:
    // An object still to list, a line to say in its turn (object null), or
    // the end of an ancestor's listing (leave set).
    struct Item {
        const DungeonObject* object;
        int depth;
        std::string line;
        const DungeonObject* leave = nullptr;
    };

    void say(std::string line) {
        if (said_ < maxListedLines) state_.say(std::move(line));
        ++said_;
    }

    void pushLevel(const std::vector<DungeonObject*>& objects, int depth) {
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            if (*it) pending_.push_back({*it, depth, {}});
    }

    void expand(const DungeonObject& o, int depth) {
        const std::string indent = indentFor(depth);
        const std::string name = o.getName();
        // Past the limit nothing more is said, so nothing more is walked.
        const std::string shown = withArticle(name) + (o.isWorn ? wornMark : "");
        if ((!showsContents(o) && !showsTop(o)) || said_ >= maxListedLines || !enter(&o)) {
            say(indent + shown);
            return;
        }
        // Pushed in reverse: what lies on top comes out after the contents,
        // and the object leaves the path after both.
        pending_.push_back({nullptr, depth, {}, &o});
        if (showsTop(o)) {
            pushLevel(o.ontops, depth + 1);
            pending_.push_back({nullptr, depth, indent + "on top of the " + name + " you see "});
        }
        if (showsContents(o)) {
            pushLevel(o.contents, depth + 1);
            say(indent + shown + " which contains ");
        }
    }

    PlayState& state_;
    std::unordered_set<const DungeonObject*> path_;
    std::vector<Item> pending_;
    size_t said_ = 0;
};

bool anyLight(const std::vector<DungeonObject*>& objects) {
    return std::any_of(objects.begin(), objects.end(),
                       [](const DungeonObject* o) { return o && o->isLight; });
}

void describeObjectInRoom(ObjectLister& lister, PlayState& state, const DungeonObject& o) {
    const std::string name = o.getName();
    std::string line = thereIsHere(name) + ".";
    bool appended = false;
    lister.enter(&o);
    if (showsContents(o)) {
        state.say(line + " Inside it you see ");
        lister.list(o.contents, 0);
        appended = true;
    }
    if (showsTop(o)) {
        state.say(appended ? " On the " + name + " you see" : line + "On it you see");
        lister.list(o.ontops, 0);
        appended = true;
    }
    lister.leave(&o);
    if (!appended) state.say(line);
}

void describeDoors(PlayState& state, const std::vector<DungeonExit*>& exits) {
    for (const DungeonExit* e : exits)
        if (e && e->isDoor) state.say(e->isOpen ? e->openText : e->closedText);
}

}  // namespace

std::string withArticle(const std::string& noun) {
    const char first = noun.empty() ? '\0' : toLowerCopy(noun.substr(0, 1))[0];
    const bool vowel = first != '\0' && std::string("aeiou").find(first) != std::string::npos;
    return (vowel ? "an " : "a ") + noun;
}

std::string thereIsHere(const std::string& name) { return "There is " + withArticle(name) + " here"; }

bool roomIsLit(const DungeonRoom& room, const DungeonPlayer* player) {
    return room.hasLight || (player && anyLight(player->inventory)) || anyLight(room.objects);
}

bool inDarkness(const PlayState& state) {
    return state.currentRoom && !roomIsLit(*state.currentRoom, state.player);
}

int blunderInTheDark(PlayState& state) {
    state.say(tooDarkReply);
    return 1;
}

const std::string& shownDescription(PlayState& state, const std::string& own,
                                    const std::vector<DungeonDescription*>& descriptions) {
    for (const DungeonDescription* d : descriptions)
        if (d && d->kind == KindDescription && conditionsHold(state, d->conditions)) return d->text;
    return own;
}

int describeRoom(PlayState& state) {
    const DungeonRoom* room = state.currentRoom;
    if (!room) return 0;
    if (!roomIsLit(*room, state.player)) {
        state.say("All you see is darkness....");
        return 0;
    }
    state.say(shownDescription(state, room->description, room->descriptions));
    for (const DungeonCreature* c : room->creatures)
        if (c) state.say(thereIsHere(c->getName()));
    ObjectLister lister(state);
    for (const DungeonObject* o : room->objects)
        if (o) describeObjectInRoom(lister, state, *o);
    describeDoors(state, room->exits);
    return 0;
}

void listObjects(PlayState& state, const std::vector<DungeonObject*>& objects, int depth,
                 const DungeonObject* within) {
    ObjectLister lister(state);
    if (within) lister.enter(within);
    lister.list(objects, depth);
}
