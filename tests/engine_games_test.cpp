// What makes a game of a dungeon at play: locks and keys, wearing, what the
// player starts with, darkness that hides, give, the score, a world's own
// words for verbs, barred and endless ways, the newer effects and the ends
// of a visit.
#include <gtest/gtest.h>

#include "engine/markup.h"
#include "tests/play_fixtures/game_world.h"
#include "text/wording.h"

namespace {

// A lit yard with a chest locked by the brass key (a gem inside), both keys,
// bread, a sword whose hit wounds by 10, a hook, and a troll of 10 hit points
// that bars the way north until it is defeated; a door, locked by the brass
// key too, to a dark hall with a coin, and back; a way south that leads
// nowhere. The player starts wearing a cloak that lay on the hook. "hang"
// stands for put and "grab" for take.
const char* const yard = R"({
"rooms":[{"uid":0,"names":["Yard"],"description":"A yard.","hasLight":true,"objects":[10,11,12,13,14,15],
          "creatures":[30],"exits":[20,21,22]},
         {"uid":1,"names":["Hall"],"description":"A hall.","hasLight":false,"objects":[16],"exits":[23]},
         {"uid":2,"names":["Bridge"],"description":"A bridge.","hasLight":true}],
"objects":[{"uid":10,"names":["chest"],"canOpen":true,"contents":[17],"isLocked":true,"key":11,
            "lockedText":"The chest is locked tight."},
           {"uid":11,"names":["brass key"],"canTake":true},
           {"uid":12,"names":["iron key"],"canTake":true},
           {"uid":13,"names":["bread"],"canTake":true},
           {"uid":14,"names":["sword"],"canTake":true,"actions":[40]},
           {"uid":15,"names":["hook"],"isSurface":true,"ontops":[18]},
           {"uid":16,"names":["coin"],"canTake":true},
           {"uid":17,"names":["gem"],"canTake":true},
           {"uid":18,"names":["cloak"],"description":"A velvet cloak.","canTake":true,"isWearable":true,
            "startWorn":true}],
"creatures":[{"uid":30,"names":["troll"],"hitpoints":10}],
"exits":[{"uid":20,"parent":0,"names":["north"],"room":2,"conditions":[60],"refusal":"The troll bars the way."},
         {"uid":21,"parent":0,"names":["door"],"isDoor":true,"isOpen":false,"closedText":"The door is shut.",
          "openingText":"The door opens.","isLocked":true,"key":11,"room":1},
         {"uid":22,"parent":0,"names":["south"],"travelText":"The moor is too wild to cross."},
         {"uid":23,"parent":1,"names":["door"],"isDoor":true,"isOpen":false,"closedText":"The door is shut.",
          "isLocked":true,"key":11,"room":0}],
"actions":[{"uid":40,"parent":14,"names":["hit"],"needToHold":true,"output":"You swing.","effects":[41]}],
"effects":[{"uid":41,"parent":40,"type":2,"magnitude":10}],
"conditions":[{"uid":60,"parent":20,"type":9,"subject":30}],
"verbs":[{"uid":70,"names":["hang"],"verb":"put"},{"uid":71,"names":["grab"],"verb":"take"}]
})";

// Every test starts the yard afresh, so what one takes, unlocks or defeats is not seen by the
// next.
class Yard : public GameTest {
public:
    void SetUp() override { start(yard); }
};

// The data places the cloak on the hook and also marks it as worn at the start. Starting must move
// it, not copy it: it is in the player's hands and gone from the hook. Worn things count as
// carried and are listed with "(worn)".
TEST_F(Yard, WhatThePlayerStartsWithComesIntoTheirHandsFromWhereItLay) {
    EXPECT_EQ(carried(), (std::vector<DungeonObject*>{uid<DungeonObject>(18)}));
    EXPECT_TRUE(uid<DungeonObject>(15)->ontops.empty());
    EXPECT_TRUE(uid<DungeonObject>(18)->isWorn);
    play({{"i", {"You are carrying", "  a cloak (worn)"}, 0}});
}

// A key works only while carried, and need not be named: the later "lock chest" finds the brass
// key by itself. Closing does not lock, and an open chest must be closed before it can be locked.
// The chest answers with its own locked text, while the door, which has none, gets the general "It
// is locked." The door's two sides are separate exits, 21 in the yard and 23 in the hall, so a
// change to one has to reach the other.
TEST_F(Yard, LocksOpenOnlyToTheirKeyCarried) {
    play({
        {"open chest", {"The chest is locked tight."}, 0},
        {"unlock chest with brass key", {"You don't have that."}, 0},
        {"unlock chest", {"You have nothing to unlock it with."}, 0},
        {"take brass key", {"brass key taken."}, 1},
        // Opening does not unlock, even with the key at hand.
        {"open chest", {"The chest is locked tight."}, 0},
        {"take iron key", {"iron key taken."}, 1},
        {"unlock chest with iron key", {wrongKeyReply}, 0},
        {"unlock chest with brass key", {"You unlock the chest."}, 1},
        {"unlock chest", {notLockedReply}, 0},
        {"open chest", {"You open the chest, inside you see", "  a gem"}, 1},
        {"lock chest", {closeFirstReply}, 0},
        {"close chest", {"You close the chest."}, 1},
        {"lock chest", {"You lock the chest."}, 1},
        {"lock chest", {alreadyLockedReply}, 0},
        {"lock sword", {"You can't lock that."}, 0},
        {"door", {"The door is shut."}, 1},
        {"open door", {"It is locked."}, 0},
        {"unlock door with brass key", {"You unlock the door."}, 1},
        {"open door", {"The door opens."}, 1},
    });
    // The other side of the door is unlocked with it.
    EXPECT_FALSE(uid<DungeonExit>(23)->isLocked);
}

TEST_F(Yard, AWayToNowhereSaysItsTravelTextAndACreatureBarsAWayUntilDefeated) {
    // The way south has no room, so its travel text is all that happens. The sword must be taken
    // before it can hit; its 10 points of damage use up the troll's 10 hit points in one blow,
    // which meets the condition on the way north. The effect's message comes before the action's
    // own "You swing."
    play({
        {"south", {"The moor is too wild to cross."}, 0},
        {"north", {"The troll bars the way."}, 1},
        {"take sword", {"sword taken."}, 1},
        {"hit troll with sword", {"The troll is defeated.", "You swing."}, 1},
        {"north", {"A bridge."}, 2},
    });
}

TEST_F(Yard, GiveHandsWhatIsCarriedToACreature) {
    // The order of the replies shows the order of the checks: the thing must be carried before the
    // receiver matters, then a receiver must be named, be here and be a creature. "the" is skipped
    // before either noun.
    play({
        {"give bread to troll", {"You don't have that."}, 0},
        {"take bread", {"bread taken."}, 1},
        {"give bread", {giveToWhomReply}, 0},
        {"give bread to chest", {giveOnlyToCreaturesReply}, 0},
        {"give bread to ogre", {"You don't see that here."}, 0},
        {"give the bread to the troll", {"You give the bread to the troll."}, 1},
    });
    // The bread has changed owner and is now the troll's only object.
    EXPECT_EQ(uid<DungeonCreature>(30)->objects, (std::vector<DungeonObject*>{uid<DungeonObject>(13)}));
}

TEST_F(Yard, WornThingsAreTakenOffToBeDroppedOrPutAndTheWorldsWordsStandForVerbs) {
    // Dropping or putting a worn thing takes it off first, with a line of its own, within the same
    // command. To wear something the player must have it, and that is asked first: the bread on
    // the ground gets "You don't have that." though it is not wearable either, while the carried
    // sword gets the reply about wearing.
    play({
        {"wear cloak", {alreadyWornReply}, 0},
        {"take off cloak", {"You take off the cloak."}, 1},
        {"remove cloak", {notWornReply}, 0},
        {"wear cloak", {"You put on the cloak."}, 1},
        {"take sword", {"sword taken."}, 1},
        {"wear sword", {cannotWearReply}, 0},
        {"wear bread", {"You don't have that."}, 0},
        {"hang cloak on hook", {"You take off the cloak.", "You put the cloak on the hook."}, 1},
        {"grab cloak", {"cloak taken."}, 1},
        {"wear cloak", {"You put on the cloak."}, 1},
        {"drop cloak", {"You take off the cloak.", "You drop the cloak."}, 1},
        {"i", {"You are carrying", "  a sword"}, 0},
    });
}

// An action named like a world's word is used before the word.
TEST_F(Yard, AWorldsWordGivesWayToAnActionOfThatName) {
    // The sword's action now shares its name with the world's word for put. If the word were tried
    // first, the command would be read as putting the sword somewhere and would not reach "You
    // swing." The sword is taken first because the action needs it held.
    uid<DungeonAction>(40)->names = {"hang"};
    session.command("take sword");
    play({{"hang sword", {"You swing."}, 1}});
}

// A hand-written file's word for a verb, named like a line that stands for
// itself (or "go", which leads one), gives way to it; its other names work.
TEST_F(GameTest, AWorldsWordNeverHidesALineThatStandsForItself) {
    // One entry makes five names stand for take, of which only "grab" is free. Were the others
    // replaced too, "z" would no longer pass time and "go south" would turn into "take south".
    start(R"({
"rooms":[{"uid":0,"names":["Yard"],"description":"A yard.","hasLight":true,"objects":[10],"exits":[20]},
         {"uid":1,"names":["Bridge"],"description":"A bridge.","hasLight":true,"exits":[21]}],
"objects":[{"uid":10,"names":["bread"],"canTake":true}],
"exits":[{"uid":20,"parent":0,"names":["north"],"room":1},{"uid":21,"parent":1,"names":["south"],"room":0}],
"verbs":[{"uid":70,"names":["z","n","go","l","grab"],"verb":"take"}]
})");
    // The walk goes north and back again, so the last row, "l", must show the yard.
    play({
        {"z", {timePassesReply}, 1},
        {"grab bread", {"bread taken."}, 1},
        {"n", {"A bridge."}, 2},
        {"go south", {"A yard."}, 2},
        {"l", {"A yard."}, 0},
    });
}

TEST_F(Yard, InTheDarkOnlyWhatIsCarriedCanBeTouchedAndExitsStillWork) {
    // The hall lies behind the locked door, so the key has to be taken and the door unlocked and
    // opened before the player can enter.
    session.command("take brass key");
    session.command("unlock door");
    session.command("open door");
    // The worn cloak can be examined in the dark, but the key is out of reach as soon as it is
    // dropped. It stays in the hall, which is why the yard's list at the end lacks it. The hall's
    // side of the door needs no key, as it was unlocked along with the yard's side. The empty
    // lines come from door texts that the data leaves out.
    play({
        {"door", {"All you see is darkness...."}, 2},
        {"take coin", {tooDarkReply}, 1},
        {"examine coin", {tooDarkReply}, 1},
        {"open coin", {tooDarkReply}, 1},
        {"examine cloak", {"A velvet cloak."}, 0},
        {"drop brass key", {"You drop the brass key."}, 1},
        {"take brass key", {tooDarkReply}, 1},
        {"close door", {""}, 1},
        {"open door", {""}, 1},
        {"door", {"A yard.", "There is a troll here", "There is a chest here.", "There is an iron key here.",
                  "There is a bread here.", "There is a sword here.", "There is a hook here.", ""},
         2},
    });
}

TEST_F(Yard, ScoreTellsTheScoreCounterOrThatThereIsNone) {
    // The yard has no counter marked as the score. One is added while the game runs, and the next
    // "score" finds it, so the counter is looked up when asked for. Taking the bread is the one
    // turn reported: the earlier "score" cost none.
    play({{"score", {noScoreReply}, 0}});
    auto* points = createEntity<DungeonCounter>(world);
    points->isScore = true;
    points->value = 1;
    points->maximum = 3;
    play({{"take bread", {"bread taken."}, 1}, {"score", {"You have scored 1 out of 3 points in 1 turn."}, 0}});
}

// A hall whose lamp's actions carry out the newer effects, each named after
// what it does to the cellar, its door, the box, the chest and the counter.
const char* const workshop = R"({
"rooms":[{"uid":0,"names":["Hall"],"description":"A hall.","hasLight":true,"objects":[1,2,3,4],"exits":[20]},
         {"uid":9,"names":["Cellar"],"description":"A cellar.","hasLight":false,"exits":[21]}],
"objects":[{"uid":1,"names":["lamp"],"canTake":true,"actions":[30,31,32,33,34,35,36,37,38,39,40,41,42,43,44]},
           {"uid":2,"names":["box"],"canOpen":true},
           {"uid":3,"names":["table"],"isSurface":true},
           {"uid":4,"names":["coin"],"canTake":true},
           {"uid":5,"names":["gem"],"canTake":true}],
"exits":[{"uid":20,"parent":0,"names":["down"],"isDoor":true,"isOpen":false,"room":9},
         {"uid":21,"parent":9,"names":["up"],"isDoor":true,"isOpen":false,"room":0}],
"counters":[{"uid":90,"names":["n"],"value":5}],
"actions":[{"uid":30,"parent":1,"names":["add"],"needToHold":false,"effects":[50]},
           {"uid":31,"parent":1,"names":["set"],"needToHold":false,"effects":[51]},
           {"uid":32,"parent":1,"names":["box it"],"needToHold":false,"effects":[52]},
           {"uid":33,"parent":1,"names":["table it"],"needToHold":false,"effects":[53]},
           {"uid":34,"parent":1,"names":["bring"],"needToHold":false,"effects":[54]},
           {"uid":35,"parent":1,"names":["vanish"],"needToHold":false,"effects":[55]},
           {"uid":36,"parent":1,"names":["darken"],"needToHold":false,"effects":[56]},
           {"uid":37,"parent":1,"names":["light"],"needToHold":false,"effects":[57]},
           {"uid":38,"parent":1,"names":["open up"],"needToHold":false,"effects":[58]},
           {"uid":39,"parent":1,"names":["close up"],"needToHold":false,"effects":[59]},
           {"uid":40,"parent":1,"names":["lock up"],"needToHold":false,"effects":[60,61]},
           {"uid":41,"parent":1,"names":["unlock up"],"needToHold":false,"effects":[62]},
           {"uid":42,"parent":1,"names":["fly"],"needToHold":false,"effects":[63]},
           {"uid":43,"parent":1,"names":["win"],"needToHold":false,"output":"Well done.","effects":[64,65]},
           {"uid":44,"parent":1,"names":["lose"],"needToHold":false,"effects":[66]}],
"effects":[{"uid":50,"parent":30,"type":4,"magnitude":-7,"target":90},
           {"uid":51,"parent":31,"type":5,"magnitude":12,"target":90},
           {"uid":52,"parent":32,"type":6,"transforms":[4,2],"target":2},
           {"uid":53,"parent":33,"type":7,"transforms":[5],"target":3},
           {"uid":54,"parent":34,"type":8,"transforms":[4]},
           {"uid":55,"parent":35,"type":9,"output":"Gone.","transforms":[5]},
           {"uid":56,"parent":36,"type":12,"target":0},
           {"uid":57,"parent":37,"type":11,"target":9},
           {"uid":58,"parent":38,"type":13,"target":20},
           {"uid":59,"parent":39,"type":14,"target":21},
           {"uid":60,"parent":40,"type":15,"target":20},
           {"uid":61,"parent":40,"type":15,"target":2},
           {"uid":62,"parent":41,"type":16,"target":21},
           {"uid":63,"parent":42,"type":10,"output":"Whoosh!","target":9},
           {"uid":64,"parent":43,"type":17,"output":"The lamp blazes."},
           {"uid":65,"parent":43,"type":4,"magnitude":1,"target":90},
           {"uid":66,"parent":44,"type":18,"output":"The lamp goes out."}]
})";

// The lamp's actions need no holding, so commands can name it while it lies on the floor. The
// short helpers fetch entities by uid from the world of the current test.
class Workshop : public GameTest {
public:
    void SetUp() override { start(workshop); }
    DungeonObject* o(int32_t id) { return uid<DungeonObject>(id); }
    DungeonExit* e(int32_t id) { return uid<DungeonExit>(id); }
    int counter() { return uid<DungeonCounter>(90)->value; }
};

// The steps build on one another: the coin must be in the box before it is brought out, and the
// gem on the table before it vanishes.
TEST_F(Workshop, TheNewerEffectsCountMoveLightOpenAndLock) {
    session.command("add lamp");
    // 5 plus -7 gives -2, so a counter may go below zero.
    EXPECT_EQ(counter(), -2);
    session.command("set lamp");
    // Setting replaces the value; adding 12 to the -2 would have given 10.
    EXPECT_EQ(counter(), 12);
    // The box is not moved into itself; the coin goes in.
    session.command("box it lamp");
    EXPECT_EQ(o(2)->contents, (std::vector<DungeonObject*>{o(4)}));
    // The coin has left the room's list, and the box stands in it once, in its old place.
    EXPECT_EQ(here()->objects, (std::vector<DungeonObject*>{o(1), o(2), o(3)}));
    session.command("table it lamp");
    // The gem lay in no room or container until now, so a thing without a place can be moved as
    // well.
    EXPECT_EQ(o(3)->ontops, (std::vector<DungeonObject*>{o(5)}));
    session.command("bring lamp");
    EXPECT_EQ(carried(), (std::vector<DungeonObject*>{o(4)}));
    // Bringing takes the coin out of the box; it must not be in two places at once.
    EXPECT_TRUE(o(2)->contents.empty());
    EXPECT_EQ(said("vanish lamp"), (Lines{"Gone."}));
    EXPECT_TRUE(o(3)->ontops.empty());
    session.command("light lamp");
    // The effect names the cellar as its target, so it works on a room the player is not in.
    EXPECT_TRUE(uid<DungeonRoom>(9)->hasLight);
    session.command("open up lamp");
    // The effect targets exit 20 alone, and its other side, 21, follows. Closing and unlocking
    // below target 21 instead, so the link is tested from both ends.
    EXPECT_TRUE(e(20)->isOpen && e(21)->isOpen) << "both sides of the door";
    session.command("close up lamp");
    EXPECT_FALSE(e(20)->isOpen || e(21)->isOpen);
    session.command("lock up lamp");
    // This action has two effects, one for the door and one for the box, so a lock effect takes an
    // exit or an object as its target.
    EXPECT_TRUE(e(20)->isLocked && e(21)->isLocked && o(2)->isLocked);
    session.command("unlock up lamp");
    EXPECT_FALSE(e(20)->isLocked || e(21)->isLocked);
    // Darkening has to come last: in a dark room the lamp on the floor could no longer be touched,
    // and a later command naming it would be refused.
    session.command("darken lamp");
    EXPECT_FALSE(uid<DungeonRoom>(0)->hasLight);
}

TEST_F(Workshop, MovingThePlayerDescribesTheRoomAsOnArrival) {
    session.command("take lamp");
    // The cellar starts dark; unless it is lit first, arrival would tell only of darkness and not
    // give its description.
    session.command("light lamp");
    // The cellar's door shows its closed text; the action says nothing more.
    EXPECT_EQ(said("fly lamp"), (Lines{"Whoosh!", "A cellar.", ""}));
    EXPECT_EQ(here(), uid<DungeonRoom>(9));
    // Being moved by an effect counts as a visit, just as walking in does.
    EXPECT_TRUE(session.state().visitedRooms.count(here()));
}

// The ending follows everything the command said, later effects and the
// world's turn do nothing, and the visit goes no further.
TEST_F(Workshop, WinningAndLosingEndTheVisitAfterWhatTheCommandSaid) {
    // The action lists two effects, the win and then one that adds 1 to the counter. The win stops
    // the second, so the counter stays at 5 and not 6, yet the action's own output is still said
    // before the banner.
    EXPECT_EQ(said("win lamp"), (Lines{"The lamp blazes.", "Well done.", literalText(wonBanner)}));
    EXPECT_EQ(result.end, VisitEnd::Won);
    EXPECT_EQ(counter(), 5);
    // An ended visit answers further commands with the same end and changes nothing: "add" would
    // otherwise bring the counter to -2.
    EXPECT_EQ(session.command("add lamp").end, VisitEnd::Won);
    EXPECT_EQ(counter(), 5);

    // Losing needs a visit that has not ended, so the world is emptied and loaded again for a
    // second session. begin comes after loading because the start room and the new player are
    // taken from the loaded world. The fixture's own session belongs to the cleared world and is
    // not used from here on.
    clearWorld(world);
    PlaySession again(world);
    ASSERT_TRUE(loadText(world, workshop, "game.json").ok);
    again.begin(world.startRoom, startNewPlayer(world));
    // The result tells that the visit was lost, and the log's last entry shows that the banner
    // comes after the effect's message.
    const PlayResult lost = again.command("lose lamp");
    EXPECT_EQ(lost.end, VisitEnd::Lost);
    EXPECT_EQ(again.state().messageLog.back(), literalText(lostBanner));
}

}  // namespace
