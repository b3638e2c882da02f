// What a player meets where the world shows more than a plain room: things
// on top of things, names with articles, creatures to fight, triggers that
// watch the player, and the verbs that tell the player about themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::Key;
using rig::ScreenSession;

// Found from the path this source was compiled under, so the fixtures must still lie beside it
// when the tests run.
const fs::path fixtures = fs::path(__FILE__).parent_path() / "play_fixtures";

// The menu's load takes a name without its extension and looks in the session's directory, so the
// fixture is copied there first. The copy throws if the file already exists, so a session can
// enter a given world this way only once.
void enterWorld(ScreenSession& s, const std::string& name) {
    fs::copy_file(fixtures / (name + ".json"), s.dir() / (name + ".json"));
    s.line("load " + name);
    s.line("enter");
}

// Rows of the log window, bottom first, as they should read.
void expectLogBottom(const ScreenSession& s, const std::vector<std::string>& newestFirst) {
    // The last screen row holds the prompt, so the newest message is on the row above it: 22 of 24
    // rows, counted from 0.
    const int bottom = s.rows() - 2;
    for (size_t i = 0; i < newestFirst.size(); ++i)
        EXPECT_EQ(s.row(bottom - static_cast<int>(i)), newestFirst[i]) << s.screenDump();
}

// The list may stop early; rows above the last one listed are not compared.
struct Step {
    const char* line;
    std::vector<std::string> newestFirst;
};

// The steps share one session, so each starts from the world, the log and the player that the
// steps before it left behind.
void play(ScreenSession& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        s.line(step.line);
        expectLogBottom(s, step.newestFirst);
    }
}

// The cup stands on a tray that stands on the table, and the coin lies in a closed box on the same
// table, so commands must reach two levels down. Cracking the egg puts a chick in its place inside
// the basket, and taking the tray brings along the cup that was put back on it.
TEST(PlayReach, ThingsOnTopAndInsideAreReachedAtAnyDepth) {
    ScreenSession s(24, 80);
    enterWorld(s, "reach");
    expectLogBottom(s, {"There is a book here.", "There is a The Book here.", "  an egg",
                        "There is a basket here. Inside it you see", "  a box", "    a cup",
                        "  on top of the tray you see", "There is a table here.On it you see",
                        "There is a hen here", "A kitchen."});
    play(s, {
                {"examine cup", {"A tin cup.", ">examine cup"}},
                {"take cup", {"cup taken.", ">take cup"}},
                {"put cup on book", {"You can't put things on that.", ">put cup on book"}},
                {"put cup on tray", {"You put the cup on the tray.", ">put cup on tray"}},
                {"open box", {"  a coin", "You open the box, inside you see", ">open box"}},
                {"take coin", {"coin taken.", ">take coin"}},
                {"put coin in box", {"You put the coin in the box.", ">put coin in box"}},
                {"close box", {"You close the box.", ">close box"}},
                {"crack egg", {"The shell splits.", ">crack egg"}},
                {"look", {"There is a book here.", "There is a The Book here.", "  a chick",
                          "There is a basket here. Inside it you see", "  a box", "    a cup"}},
                {"take tray", {"tray taken.", ">take tray"}},
                {"i", {"    a cup", "  on top of the tray you see", "You are carrying", ">i"}},
            });
    // The turn count starts at column 80 - 10 = 70. Eight of the twelve commands count: examine,
    // look, i and the refused attempt to put the cup on the book use no turn.
    EXPECT_EQ(s.row(0).substr(70), "8") << s.screenDump();
}

// "the book" finds the thing that is called exactly "The Book", while nothing is called "a book",
// so there the article is dropped and the plain book is found. "my" is skipped in the same way.
// The chick can be dropped without being taken because it replaced the egg while that was carried,
// and by the last step no egg is left to take.
TEST(PlayReach, ALeadingArticleIsSkippedUnlessAThingHasTheWholeName) {
    ScreenSession s(24, 80);
    enterWorld(s, "reach");
    play(s, {
                {"examine the book", {"A book called The Book.", ">examine the book"}},
                {"examine a book", {"A plain book.", ">examine a book"}},
                {"look at the hen", {"A brown hen.", ">look at the hen"}},
                {"take the egg", {"egg taken.", ">take the egg"}},
                {"crack my egg", {"The shell splits.", ">crack my egg"}},
                {"examine the chick", {"A fluffy chick.", ">examine the chick"}},
                {"drop the chick", {"You drop the chick.", ">drop the chick"}},
                {"take an egg", {"You try to take it, but it seems futile", ">take an egg"}},
            });
}

TEST(PlayReach, HelpExitsAndHealthUseNoTurnAndYieldToAnActionOfTheirName) {
    ScreenSession s(24, 80);
    enterWorld(s, "reach");
    // The help text is listed from its last line upwards, like the other expectations, so it reads
    // from the bottom to the top.
    play(s, {
                {"exits", {"Exits: north.", ">exits"}},
                {"hp", {"You have 100 of 100 hit points.", ">hp"}},
                {"health", {"You have 100 of 100 hit points.", ">health"}},
                {"help", {"Page Up and Page Down scroll this log; Escape leaves the dungeon.",
                          "writes what follows to NAME.txt (transcript off stops), and quit (q) leaves.",
                          "back, save NAME and restore NAME keep and bring back a game, transcript NAME",
                          "Wait (z) lets a turn pass, again (g) repeats your last command, undo takes it",
                          "it, as in rub lamp; it and them mean what you last named.",
                          "sw, u, d, in, out, go north), and an action's name with a thing at hand to use",
                          "Type an exit's name to go through it, or its direction (n, s, e, w, ne, nw, se,",
                          " for your score.",
                          " a key (unlock door with key), give it to someone (give bread to troll), and ask",
                          "You can also wear a thing and take it off (or remove it), lock or unlock it with",
                          "this help.",
                          "inventory (i), your health (hp), the exits, a map of where you have been and",
                          "close it, put it in or on another, take all or drop all, and ask for your",
                          "You can look (l), look at or examine a thing (x), take (get), drop, open or",
                          ">help"}},
            });
    EXPECT_EQ(s.row(0).substr(70), "0") << s.screenDump();
    play(s, {
                {"north", {"There is a horn here.", "A pantry.", "You go north."}},
                {"help horn", {"Help is on its way!", ">help horn"}},
                {"exits", {"Exits: south.", ">exits"}},
            });
    // Going north counts two turns and the horn's own help action one, while listing the exits
    // again adds nothing.
    EXPECT_EQ(s.row(0).substr(70), "3") << s.screenDump();
}

// Yard -> Lane -> Field and back. The bell in the yard hums while the player
// is at most one exit away; the charm tingles while it is carried; the nettle
// in the field stings for 40 while the player stands there; the sword's hit
// attacks for 10, and the troll in the lane has 15 hitpoints and a gold key.
TEST(PlayReach, TriggersWatchThePlayerAndBlowsWoundUntilOneFalls) {
    ScreenSession s(24, 80);
    enterWorld(s, "perils");
    // Trigger lines follow the command's own message, and they appear only after commands that use
    // a turn: look, hp and health bring none. In the lane the yard's bell is one exit away and
    // still hums; in the field it is two away and falls silent. Swinging the sword without naming
    // the troll wounds nobody, so the troll goes from 15 to 5 with the first named blow and falls
    // with the second. The nettle takes the player from 100 to 60 on arrival, to 20 when the charm
    // is dropped, and below zero when it is taken again.
    play(s, {
                {"take charm", {"The bell hums.", "The charm tingles.", "charm taken.", ">take charm"}},
                {"take sword", {"The bell hums.", "The charm tingles.", "sword taken.", ">take sword"}},
                {"east", {"The bell hums.", "The charm tingles.", "There is a troll here", "A narrow lane.",
                          "You walk east."}},
                {"hit sword", {"The bell hums.", "The charm tingles.", "You swing the sword.", ">hit sword"}},
                {"hit troll with sword", {"The bell hums.", "The charm tingles.", "You swing the sword.",
                                          ">hit troll with sword"}},
                {"hit the troll with my sword", {"The bell hums.", "The charm tingles.", "You swing the sword.",
                                                 "The troll is defeated.", ">hit the troll with my sword"}},
                {"look", {"There is a gold key here.", "A narrow lane.", ">look"}},
                {"east", {"The nettle stings.", "The charm tingles.", "There is a nettle here.",
                          "A field of nettles.", "You walk east."}},
                {"hp", {"You have 60 of 100 hit points.", ">hp"}},
                {"drop charm", {"The nettle stings.", "You drop the charm.", ">drop charm"}},
                {"health", {"You have 20 of 100 hit points.", ">health"}},
                {"take charm", {"*** You have died ***", "The nettle stings.", "The charm tingles.",
                                "charm taken.", ">take charm"}},
            });
    // The fallen player sees the log with no prompt but how to leave; a
    // resize draws it again, and any key leaves.
    EXPECT_EQ(s.row(23), "Press any key to leave.") << s.screenDump();
    // With 30 rows the log ends on row 28 and the line for the prompt is row 29.
    s.resize(30, 90);
    EXPECT_EQ(s.row(28), "*** You have died ***") << s.screenDump();
    EXPECT_EQ(s.row(29), "Press any key to leave.");
    s.resize(24, 80);
    s.type("x");
    // The menu's title is 22 cells wide, so (80 - 22) / 2 = 29 blanks stand before it.
    EXPECT_EQ(s.row(3), std::string(29, ' ') + "Vorlenth <-> Pre Alpha") << s.screenDump();
    EXPECT_EQ(s.row(23), ">");
    // What was carried lies where the player fell.
    s.line("enter");
    // The second visit starts a new player in the world as the first one left it. The troll stays
    // gone and its key still lies in the lane, the charm is silent because nobody carries it, and
    // the nettle's first sting takes the new player from 100 to 60.
    play(s, {
                {"east", {"The bell hums.", "There is a gold key here.", "A narrow lane."}},
                {"east", {"The nettle stings.", "There is a charm here.", "There is a sword here.",
                          "There is a nettle here.", "A field of nettles."}},
                {"hp", {"You have 60 of 100 hit points.", ">hp"}},
            });
}

}  // namespace
