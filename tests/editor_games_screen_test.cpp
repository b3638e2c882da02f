// Games built in the editors: the condition, variant, counter and world
// editors as a user meets them, the lines the other editors show once their
// new fields are used, and a puzzle of a locked door, a key in a chest, a
// troll that bars a bridge until it is fed or beaten and a score, built and
// play-tested to its win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_expect.h"
#include "terminal_rig.h"

namespace {

using rig::ScreenSession;

// Sends the lines one by one without looking at the replies, so a line that is refused here shows
// up only in a later expectation.
void type(ScreenSession& s, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) s.line(line);
}

// Rows of the play log, bottom first.
void expectLogBottom(const ScreenSession& s, const std::vector<std::string>& newestFirst) {
    // The last row is the prompt, so the newest log line is two up from the row count: row 22 of
    // 24 for i = 0, row 21 for i = 1.
    for (size_t i = 0; i < newestFirst.size(); ++i)
        EXPECT_EQ(s.row(s.rows() - 2 - static_cast<int>(i)), newestFirst[i]) << s.screenDump();
}

// These two rows list the types and stand at the top of the condition editor whichever type is
// chosen.
const std::vector<std::string> conditionMenu = {"| Carried | Worn | In | Reach | Player in | Lit | Open |",
                                                "| Locked | Here | Defeated | Counter | Turns | Target |"};

// Puts the menu above the fields, so the first field is on screen row 3. The menu is copied, and
// the shared list stays as it is.
std::vector<std::string> conditionBody(std::vector<std::string> fields) {
    std::vector<std::string> body = conditionMenu;
    body.insert(body.end(), fields.begin(), fields.end());
    return body;
}

TEST(ConditionEditorScreen, ShowsTheFieldsOfItsTypeAndReadsItselfOut) {
    ScreenSession s(24, 80);
    // Each "add" opens the editor of the new thing inside the one before, which is why a single
    // "exit" later leads back to the action.
    type(s, {"create", "add object lamp", "add action rub", "add condition"});
    EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Condition", "lamp", "rub", "Carried"));
    screentest::expectBody(s, conditionBody({"[Set](Type):Carried", "[Set](Not)[T/F]:No", "[Set](Object):(none)",
                                             "Holds when: (none) is carried"}));
    // The steps run on one condition and carry over. Changing the type keeps Not, and Object too
    // where the new type has one. A refused value leaves the field alone: "rug" names nothing, so
    // lamp stays, and "at least" leaves ">" in place. Turns has no Object line, so setting an
    // object is refused as well.
    const struct {
        const char* line;
        std::vector<std::string> fields;
        const char* reply;
    } steps[] = {
        {"set object lamp", {"[Set](Type):Carried", "[Set](Not)[T/F]:No", "[Set](Object):lamp",
                             "Holds when: lamp is carried"}, ""},
        {"set not yes", {"[Set](Type):Carried", "[Set](Not)[T/F]:Yes", "[Set](Object):lamp",
                         "Holds when: not: lamp is carried"}, ""},
        {"set object rug", {"[Set](Type):Carried", "[Set](Not)[T/F]:Yes", "[Set](Object):lamp",
                            "Holds when: not: lamp is carried"}, "Nothing of that kind has that name or uid."},
        {"set type in", {"[Set](Type):In", "[Set](Not)[T/F]:Yes", "[Set](Object):lamp", "[Set](Place):(none)",
                         "Holds when: not: lamp lies in (none)"}, ""},
        {"set place Start Room", {"[Set](Type):In", "[Set](Not)[T/F]:Yes", "[Set](Object):lamp",
                                  "[Set](Place):Start Room", "Holds when: not: lamp lies in Start Room"}, ""},
        {"set type turns", {"[Set](Type):Turns", "[Set](Not)[T/F]:Yes", "[Set](Compare)[= < >]:=",
                            "[Set](Number)[#]:0", "Holds when: not: turns = 0"}, ""},
        {"set compare >", {"[Set](Type):Turns", "[Set](Not)[T/F]:Yes", "[Set](Compare)[= < >]:>",
                           "[Set](Number)[#]:0", "Holds when: not: turns > 0"}, ""},
        {"set compare at least", {"[Set](Type):Turns", "[Set](Not)[T/F]:Yes", "[Set](Compare)[= < >]:>",
                                  "[Set](Number)[#]:0", "Holds when: not: turns > 0"}, "That needs =, < or >."},
        {"set number 12", {"[Set](Type):Turns", "[Set](Not)[T/F]:Yes", "[Set](Compare)[= < >]:>",
                           "[Set](Number)[#]:12", "Holds when: not: turns > 12"}, ""},
        {"set object lamp", {"[Set](Type):Turns", "[Set](Not)[T/F]:Yes", "[Set](Compare)[= < >]:>",
                             "[Set](Number)[#]:12", "Holds when: not: turns > 12"}, "This test asks about nothing."},
    };
    for (const auto& step : steps) {
        s.line(step.line);
        screentest::expectBody(s, conditionBody(step.fields));
        EXPECT_EQ(screentest::messageLine(s), step.reply) << step.line;
    }
    // Back in the action editor, the condition is listed with the refusal.
    s.line("exit");
    screentest::expectBody(s, {"[Add/Del/Set](Name):rub", "[Set](Output):", "[Set](Held):Yes", "[Set](Refusal):",
                               "[Add/Del/Edit #](Effect):", "[Add/Del/Edit #](Condition):",
                               "  not: turns > 12"});
    // Conditions are numbered from 1 and there is one, so 2 is out of range; "del condition 1"
    // then removes it.
    type(s, {"set refusal Not yet.", "edit condition 2"});
    EXPECT_EQ(screentest::messageLine(s), "Which condition? Give its number in the list.");
    type(s, {"del condition 1"});
    // With its last condition gone the Condition heading disappears too, while the Refusal line,
    // which now has a text, stays.
    screentest::expectBody(s, {"[Add/Del/Set](Name):rub", "[Set](Output):", "[Set](Held):Yes",
                               "[Set](Refusal):Not yet.", "[Add/Del/Edit #](Effect):"});
    // Undo brings back the condition together with its heading, which puts its text on row 7
    // again.
    s.line("undo");
    EXPECT_EQ(s.row(7), "  not: turns > 12") << s.screenDump();
}

TEST(WorldEditorScreen, CountersWordsAndWhatThePlayerStartsWith) {
    ScreenSession s(24, 80);
    // The cloak is set to be worn from the start before the world editor opens, so that the list
    // of what the player carries has something to show.
    type(s, {"create", "add object cloak", "set start worn", "exit", "world"});
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "World", "Counters, words, start"));
    type(s, {"add counter score"});
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Counter", "score"));
    // Only the reply to the last line, "add word twirl", is read next. That "look" was refused
    // shows further down, where it is not among the words. "peer at look at" is split into a word
    // and a verb of two words each.
    type(s, {"set score yes", "set maximum 3", "set value -1", "exit", "add word hang put", "add word peer at look at",
             "add word look put", "add word twirl"});
    EXPECT_EQ(screentest::messageLine(s), "Give the word, then the verb it stands for: add word hang put.");
    // The same reply as for a missing verb: "xyzzy" is not a verb that a word could stand for.
    s.line("add word take xyzzy");
    EXPECT_EQ(screentest::messageLine(s), "Give the word, then the verb it stands for: add word hang put.");
    // "hang" already stands for "put", and a second meaning is refused instead of replacing the
    // first, as the list below shows.
    s.line("add word hang take");
    EXPECT_EQ(screentest::messageLine(s), "That word has a meaning in play already.");
    screentest::expectBody(s, {"[Add/Del/Edit](Counter):", "  score: -1 (the score, out of 3)", "[Add/Del](Word):",
                               "  hang: put", "  peer at: look at",
                               "Carried at start (set start in an object's editor):", "  cloak (worn)"});
    // Deleting the only counter leaves its heading with nothing under it; the other word and the
    // cloak are not touched.
    type(s, {"del word hang", "del counter score"});
    screentest::expectBody(s, {"[Add/Del/Edit](Counter):", "[Add/Del](Word):", "  peer at: look at",
                               "Carried at start (set start in an object's editor):", "  cloak (worn)"});
}

// A world's word never hides a line that stands for itself, nor "go", which
// leads one.
TEST(WorldEditorScreen, RefusesWordsThatStandForAWholeLine) {
    ScreenSession s(24, 80);
    type(s, {"create", "world"});
    // The list mixes directions in short and long form, "go" with and without a direction, and
    // one-word commands, some in capitals because case must not matter.
    for (const char* word : {"n", "North", "sw", "u", "in", "out", "go", "go north", "go NE", "l", "z", "wait", "g",
                             "again", "q", "quit"}) {
        s.line(std::string("add word ") + word + " put");
        EXPECT_EQ(screentest::messageLine(s), "That word has a meaning in play already.") << word;
    }
    // The Word heading has nothing under it, so no refused word was stored all the same.
    screentest::expectBody(s, {"[Add/Del/Edit](Counter):", "[Add/Del](Word):",
                               "Carried at start (set start in an object's editor):"});
}

// The fields added to objects and exits show once they are used.
TEST(EditorScreens, LocksWearingTheStartAndVariantsShowOnceUsed) {
    ScreenSession s(24, 80);
    // The chest is named as its own key, which is enough here: the test looks at the lines shown
    // and does not try the lock.
    type(s, {"create", "add object chest", "set locked yes", "set key chest", "set lockedtext Shut fast.",
             "set start carried"});
    EXPECT_EQ(s.row(11), "[Set](Start)[no/carried/worn]:carried") << s.screenDump();
    EXPECT_EQ(s.row(12), "[Set](Locked)[T/F]:Yes");
    EXPECT_EQ(s.row(13), "[Set](Key):chest");
    EXPECT_EQ(s.row(14), "[Set](LockedText):Shut fast.");
    // A value other than the three listed is refused with a message that names them.
    type(s, {"set start sometimes"});
    EXPECT_EQ(screentest::messageLine(s), "That needs carried, worn or no.");
    // "add condition open" opens the condition editor with its type already chosen, so only the
    // thing is left to set. The "exit" closes that editor and leaves the variant open.
    type(s, {"add variant", "set text A chest, once opened.", "add condition open", "set thing chest", "exit"});
    EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Variant", "Start Room", "chest", "Variant"));
    screentest::expectBody(s, {"[Set/Edit](Text):A chest, once opened.", "[Add/Del/Edit #](Condition):",
                               "  chest is open"});
    s.line("exit");
    // The list shows a variant as its condition followed by its text, so it can be recognised
    // without being opened.
    EXPECT_EQ(s.row(15), "[Add/Del/Edit #](Variant):") << s.screenDump();
    EXPECT_EQ(s.row(16), "  chest is open: A chest, once opened.");
    // The "0" answers the room list and leads the exit back to the Start Room. The "exit" after
    // the condition closes the condition editor only, so the refusal and the lock are set on the
    // exit.
    type(s, {"exit", "add exit north", "0", "add condition here", "exit", "set refusal Barred.", "set locked yes"});
    // The lock lines show although Door is No: they depend on the lock having been used, not on
    // the exit being a door.
    screentest::expectBody(s, {"[Add/Del/Set](Name):north", "[Set](TravelText):", "[Set/Edit](Room):Start Room",
                               "[Set](Door)[T/F]:No", "[Set](Locked)[T/F]:Yes", "[Set](Key):(none)",
                               "[Set](LockedText):", "[Set](Refusal):Barred.", "[Add/Del/Edit #](Condition):",
                               "  (none) is here"});
}

// A gatehouse with a chest that holds the tower's key, bread and a sword; a
// bridge with a troll of 10 hit points that bars the way on until it is fed
// (the bread in its hands) or beaten, a point either way; a courtyard and a
// locked tower door; the crown in the tower, a point and the win.
void buildKeep(ScreenSession& s) {
    // Both counters must exist before the effects and conditions further down can name them. The
    // maximum of 2 is one point for the troll and one for the crown. The last two exits close the
    // counter and then the world editor.
    type(s, {"create", "set name Gatehouse", "set desc A cold gatehouse.", "world", "add counter score",
             "set score yes", "set maximum 2", "exit", "add counter way clear", "exit", "exit"});
    // The key gets an editor of its own inside the chest's, hence two exits in a row: one for the
    // key, one for the chest.
    type(s, {"add object chest", "set openable yes", "add contents iron key", "exit", "exit", "add object bread",
             "exit"});
    // The attack's magnitude equals the hit points given to the troll below. The three exits close
    // the effect, the action and the sword.
    type(s, {"add object sword", "add action hit", "add effect attack", "set magnitude 10", "exit", "exit", "exit"});
    // A bare "add back" is enough for a compass direction: the way back from the Bridge is west,
    // which the play-test uses. "edit room" then moves on into the Bridge.
    type(s, {"add exit east", "new Bridge", "add back", "edit room", "set desc A narrow bridge.", "add creature troll",
             "set hitpoints 10", "exit"});
    // The railing watches for the troll fed or beaten; the first time, a point.
    const std::vector<std::string> clearTheWay = {
        "add effect add", "set counter score", "set magnitude 1", "add condition counter", "set counter way clear",
        "exit", "exit", "add effect set", "set counter way clear", "set magnitude 1", "exit", "exit"};
    // The point is added before "way clear" is set to 1, and only while that counter is still 0.
    // In the other order the condition would fail and no point would be given.
    type(s, {"add object railing", "set takeable no", "add trigger", "set type every turn", "add condition in",
             "set object bread", "set place troll", "exit"});
    type(s, clearTheWay);
    // The second trigger runs the same effects for the beaten troll. Whichever fires first sets
    // "way clear", so the other cannot add the point again, nor can either do so on a later turn.
    type(s, {"add trigger", "set type every turn", "add condition defeated", "set creature troll", "exit"});
    type(s, clearTheWay);
    // The first "exit" closes the railing. The way on needs "way clear" to be 1, the value both
    // triggers set; until then the player gets the refusal and stays on the Bridge.
    type(s, {"exit", "add exit east", "new Courtyard", "add condition counter", "set counter way clear",
             "set number 1", "exit", "set refusal The troll blocks the bridge.", "add back", "edit room"});
    // The door, its lock and its texts are set before "add back", because the other side is made
    // from what this side has at that moment. The extra name "door" is what the player types to
    // open and unlock it.
    type(s, {"set desc A grassy courtyard.", "add exit north", "new Tower", "add name door", "set door yes",
             "set open no", "set locked yes", "set key iron key", "set closedtext The tower door is shut.",
             "set openingtext The tower door creaks open.", "add back", "edit room"});
    // The trigger looks at every turn whether the crown is carried. It adds the point first and
    // wins second, so the score is complete when the game ends.
    type(s, {"set desc The top of the tower.", "add object crown", "add trigger", "set type every turn",
             "add condition carried", "set object crown", "exit", "add effect add", "set counter score",
             "set magnitude 1", "exit", "add effect win", "set output The crown is yours!", "exit", "exit", "exit"});
}

TEST(GameJourney, AKeepWithALockedDoorAKeyATrollAndAScoreIsBuiltAndWon) {
    ScreenSession s(24, 80);
    buildKeep(s);
    // Building ended in the Tower, and the play-test has to start in the Gatehouse. "check" opens
    // a report of its own, which the next "exit" closes.
    type(s, {"go Gatehouse", "check"});
    EXPECT_EQ(s.row(1), "Nothing to fix.") << s.screenDump();
    type(s, {"exit", "play"});
    // Each step lists the bottom of the log with the newest line first. The first try to go east
    // fails because "way clear" is still 0. Giving the bread puts it in the troll's hands, the
    // railing's trigger fires in the same turn, and the score already reads 1; the same "east"
    // then leads on to the Courtyard.
    const struct {
        const char* line;
        std::vector<std::string> newestFirst;
    } steps[] = {
        {"east", {"There is a railing here.", "There is a troll here", "A narrow bridge."}},
        {"east", {"The troll blocks the bridge."}},
        {"west", {"There is a sword here.", "There is a bread here.", "There is a chest here.", "A cold gatehouse."}},
        {"take bread", {"bread taken."}},
        {"open chest", {"  an iron key", "You open the chest, inside you see"}},
        {"take iron key", {"iron key taken."}},
        {"east", {"There is a railing here.", "There is a troll here", "A narrow bridge."}},
        {"give bread to troll", {"You give the bread to the troll."}},
        {"score", {"You have scored 1 out of 2 points in 11 turns."}},
        {"east", {"The tower door is shut.", "A grassy courtyard."}},
        {"open door", {"It is locked."}},
        {"unlock door with iron key", {"You unlock the door."}},
        {"open door", {"The tower door creaks open."}},
        // The other side of the door opened with it, and has no open text.
        {"north", {"", "There is a crown here.", "The top of the tower."}},
        {"take crown", {"*** You have won ***", "The crown is yours!", "crown taken."}},
    };
    for (const auto& step : steps) {
        s.line(step.line);
        expectLogBottom(s, step.newestFirst);
    }
    // The prompt has given way to this line, so what follows is a single key and not a typed line.
    EXPECT_EQ(s.row(23), "Press any key to leave.");
    // The play-test ends at the next key, back in the room editor, with the
    // world as it was.
    s.type("x");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Gatehouse")) << s.screenDump();
    // The bread is back in the Gatehouse although it was given to the troll in play, so playing
    // has not changed the world being edited.
    EXPECT_EQ(s.row(4), "[Add/Del/Edit](Object):");
    EXPECT_EQ(s.row(5), "  chest");
    EXPECT_EQ(s.row(6), "  bread");
}

}  // namespace
