/*
 * Lists what checkDungeon finds and lets the user act on it by uid. Findings pass from findings()
 * through rows(), which wraps them, to draw(); both stages keep their result along with the world
 * change count it belongs to, so redrawing an unchanged world at the same width repeats no work. A
 * line starting with a number opens an editor through interceptLine, while handleDel looks in the
 * same findings to decide whether an entity may be deleted.
 */
#include "editor/check_screen.h"

#include <curses.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/action_editor.h"
#include "editor/condition_editor.h"
#include "editor/counter_editor.h"
#include "editor/description_editor.h"
#include "editor/creature_editor.h"
#include "editor/editing.h"
#include "editor/effect_editor.h"
#include "editor/exit_editor.h"
#include "editor/object_editor.h"
#include "editor/room_editor.h"
#include "editor/trigger_editor.h"
#include "editor/world_editor.h"
#include "text/text_width.h"
#include "ui/display.h"
#include "world/changes.h"
#include "world/check.h"

namespace {

const char* const choiceCrumb = "[#/Del #](Uid):";

// The entity with the uid the word gives; null when it gives none or no
// entity has it.
DungeonEntity* entityWithUid(const World& world, const std::string& word) {
    int32_t uid = 0;
    // The first test looks at the form of the word, the second reads the value into uid and can
    // refuse it too, so uid is used only once both have passed.
    if (!isDecimalInteger(word) || !leadingInteger(word, uid)) return nullptr;
    return findByUid(world.entities, uid);
}

// Continuation rows of a finding wider than the screen are indented by this.
const char* const continuationIndent = "  ";

// The casts are unchecked and rely on kind matching the entity's real class. A kind without a case
// here is answered as an id that was not found.
Outcome openEditorOf(Authoring& a, DungeonEntity& e) {
    switch (e.kind) {
        case KindRoom: return Outcome::open(std::make_unique<RoomEditor>(a, static_cast<DungeonRoom&>(e)));
        case KindObject: return Outcome::open(std::make_unique<ObjectEditor>(a, static_cast<DungeonObject&>(e)));
        case KindCreature:
            return Outcome::open(std::make_unique<CreatureEditor>(a, static_cast<DungeonCreature&>(e)));
        case KindAction: return Outcome::open(std::make_unique<ActionEditor>(a, static_cast<DungeonAction&>(e)));
        case KindTrigger: return Outcome::open(std::make_unique<TriggerEditor>(a, static_cast<DungeonTrigger&>(e)));
        case KindEffect: return Outcome::open(std::make_unique<EffectEditor>(a, static_cast<DungeonEffect&>(e)));
        case KindCounter: return Outcome::open(std::make_unique<CounterEditor>(a, static_cast<DungeonCounter&>(e)));
        case KindCondition:
            return Outcome::open(std::make_unique<ConditionEditor>(a, static_cast<DungeonCondition&>(e)));
        case KindDescription:
            return Outcome::open(std::make_unique<DescriptionEditor>(a, static_cast<DungeonDescription&>(e)));
        // A verb opens the editor of the whole world, which is not told which verb was chosen.
        case KindVerb: return Outcome::open(std::make_unique<WorldEditor>(a));
        // Exits leave the switch because their editor, unlike the others, is opened with a
        // follow-up step.
        case KindExit: break;
        default: return Outcome::reply(idNotFoundReply);
    }
    // Leaving with "edit room" carries on in the room the exit leads to.
    return Outcome::open(std::make_unique<ExitEditor>(a, static_cast<DungeonExit&>(e)), [&a](const ScreenResult& left) {
        // No entity means there is no room to go on to. Any entity that does come back must be a
        // room, since the cast does not check it.
        if (!left.entity) return Outcome::changed();
        return Outcome::open(std::make_unique<RoomEditor>(a, *static_cast<DungeonRoom*>(left.entity)));
    });
}

}  // namespace

void CheckScreen::fillEditorCommands() { addCommand("del", &CheckScreen::handleDel, commandHelp::checkDel); }

const char* CheckScreen::exitHelp() const { return commandHelp::checkExit; }

std::vector<std::string> CheckScreen::otherLinesHelp() const { return {commandHelp::checkUid}; }

const std::vector<Finding>& CheckScreen::findings() {
    // foundAt_ starts empty, and an empty optional equals no count, so the first call always runs
    // the check. After a check at count 12, calls reuse the findings until the count is no longer
    // 12.
    if (foundAt_ != worldChangeCount(world)) {
        findings_ = checkDungeon(world);
        foundAt_ = worldChangeCount(world);
    }
    return findings_;
}

const std::vector<std::string>& CheckScreen::rows(size_t columns) {
    const std::vector<Finding>& found = findings();
    // findings() has to run before this comparison, because it may move foundAt_ on; otherwise
    // rows of an older world would pass as current.
    if (rowsFoundAt_ != foundAt_ || rowsColumns_ != columns) {
        rows_.clear();
        for (const Finding& finding : found)
            for (std::string& row : wrapAtSpaces(finding.text, columns, continuationIndent)) rows_.push_back(std::move(row));
        // A world without findings still gets one row, so the pane is not left blank.
        if (rows_.empty()) rows_.push_back(nothingToFixLine);
        rowsFoundAt_ = foundAt_;
        rowsColumns_ = columns;
    }
    return rows_;
}

void CheckScreen::draw() {
    beginDraw();
    titleHeader("Check", choiceCrumb);
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    const int width = display().textColumns();
    // A negative width would turn into a huge number when cast to size_t, so anything below 1
    // becomes 0.
    paneLines = rows(width > 0 ? static_cast<size_t>(width) : 0);
}

// Reads the first word at once, so the line must not be empty. Returning no value declines the
// line; a number is dealt with here even when no entity has that uid.
std::optional<Outcome> CheckScreen::interceptLine(const WordList& words) {
    if (!isDecimalInteger(words[0])) return std::nullopt;
    DungeonEntity* chosen = entityWithUid(world, words[0]);
    if (!chosen) return Outcome::reply(idNotFoundReply);
    return openEditorOf(authoring, *chosen);
}

Outcome CheckScreen::handleDel(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(whatToDeleteReply);
    DungeonEntity* doomed = entityWithUid(world, words[1]);
    bool liesNowhere = false;
    // Asks findings() again instead of relying on what was last drawn, so the decision rests on
    // the world as it is now.
    for (const Finding& finding : findings())
        if (finding.liesNowhere && finding.entity == doomed) liesNowhere = true;
    if (!liesNowhere) return Outcome::reply(onlyNowhereDeletedReply);
    // Deletion can still be refused while the entity is open in an editor, and that case gets a
    // reply of its own.
    if (!destroyUnlessOpen(authoring, doomed)) return Outcome::reply(openElsewhereReply);
    return Outcome::changed();
}
