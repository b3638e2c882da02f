/*
 * Checks the saved form of a world, from the bytes of one member up to the file on disk. Small
 * helpers encode a single member or entity into a JsonText, so that tests can compare it with a
 * literal; saveText gives the whole document and saveWorld puts it into a file. The file tests
 * make a TempDir first, because their relative names must land in it, then read the file back and
 * list the directory for leftovers. In an empty world createEntity numbers entities from 0 in
 * order of creation, so the order of the create calls decides the uids in the expected text.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "persist/entity_json.h"
#include "persist/json_writer.h"
#include "persist/save.h"
#include "persist/text_parts.h"
#include "tests/temp_dir.h"
#include "tests/world_fixture.h"

namespace {

namespace fs = std::filesystem;

// One member, or one entity's members, as the save text holds them.
std::string jsonInt(std::string_view key, int32_t value) {
    // A new JsonText for each call, so the text taken from it holds this one member and nothing of
    // an earlier one.
    JsonText out;
    out.intMember(key, value);
    return out.take();
}
std::string jsonBool(std::string_view key, bool value) {
    JsonText out;
    out.boolMember(key, value);
    return out.take();
}
std::string jsonString(std::string_view key, const std::string& value) {
    JsonText out;
    out.stringMember(key, value);
    return out.take();
}
// A null target gives an empty string, not a key with a null value.
std::string jsonLink(std::string_view key, const DungeonEntity* target) {
    JsonText out;
    out.linkMember(key, target);
    return out.take();
}
std::string jsonStringList(std::string_view key, const std::vector<std::string>& values) {
    JsonText out;
    out.stringListMember(key, values);
    return out.take();
}
// A template because the lists in the world hold pointers to different entity types, such as exits
// or objects, and a vector of one pointer type does not convert to a vector of another.
template <class T>
std::string jsonLinkList(std::string_view key, const std::vector<T*>& targets) {
    JsonText out;
    out.linkListMember(key, targets);
    return out.take();
}
// The members of one entity without the document around them; no start room is needed, as there is
// for saveWorld.
std::string entityJson(const DungeonEntity& entity) {
    JsonText out;
    writeEntityJson(out, entity);
    return out.take();
}

// Reads in binary so that the comparison is byte for byte. A file that cannot be opened gives an
// empty string, which the permissions test relies on for the row where no file may appear.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// text has reached the file before the caller's next step.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The whole document for a world holding just the room of makeStartRoom. The uid 0 holds only if
// that room is the first entity created. A comma follows the last member and the last entity too,
// empty kinds still get their list, and no newline follows the closing brace.
const char* const startRoomDocument =
    "{\n"
    "\"rooms\":[\n"
    "{\"uid\":0,\"names\":[\"Start Room\"],\"description\":\"\",\"hasLight\":true,"
    "\"objects\":[],\"creatures\":[],\"exits\":[],},\n"
    "],\n"
    "\"objects\":[\n],\n"
    "\"creatures\":[\n],\n"
    "\"exits\":[\n],\n"
    "\"effects\":[\n],\n"
    "\"triggers\":[\n],\n"
    "\"actions\":[\n],\n"
    "}";

// To match startRoomDocument this must be the first create call of the test: after one other
// entity the room would get uid 1.
DungeonRoom* makeStartRoom(World& world) {
    world.startRoom = createEntity<DungeonRoom>(world);
    world.startRoom->setName("Start Room");
    return world.startRoom;
}

TEST(MemberEncoders, WriteKeyValueAndTrailingComma) {
    struct Row {
        std::string produced, expected;
    };
    // INT32_MIN is there because its positive counterpart does not fit in int32_t, so an encoder
    // that negates first would go wrong. A null link leaves out the key as well, while an empty
    // list is still written as []. Names have no comma after the last one, unlike the uids in a
    // list of links.
    const Row rows[] = {
        {jsonInt("uid", 0), "\"uid\":0,"},
        {jsonInt("mass", -42), "\"mass\":-42,"},
        {jsonInt("mass", INT32_MIN), "\"mass\":-2147483648,"},
        {jsonBool("isOpen", true), "\"isOpen\":true,"},
        {jsonBool("isOpen", false), "\"isOpen\":false,"},
        {jsonString("output", ""), "\"output\":\"\","},
        {jsonLink("parent", nullptr), ""},
        {jsonStringList("names", {}), "\"names\":[],"},
        {jsonStringList("names", {"red lamp", "lamp"}), "\"names\":[\"red lamp\",\"lamp\"],"},
        {jsonLinkList("exits", std::vector<DungeonExit*>{}), "\"exits\":[],"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.produced, row.expected);
}

TEST(MemberEncoders, EscapeQuotesBackslashesAndControlBytesOnly) {
    struct Row {
        std::string text, written;
    };
    // The edges of the escaped range: 0x00 and 0x1f are escaped, while 0x7f and bytes above it go
    // out unchanged, even where they are not valid UTF-8. The length 5 keeps the text after the
    // zero byte, at which a plain C string would end.
    const Row rows[] = {
        {"say \"hi\"", R"(say \"hi\")"},
        {"a\\b", R"(a\\b)"},
        {"one\ntwo\rthree\tfour\bfive\fsix", R"(one\ntwo\rthree\tfour\bfive\fsix)"},
        {std::string("nul\0x", 5), R"(nul\u0000x)"},
        {"\x01\x1f", R"(\u0001\u001f)"},
        {"slash / del \x7f high \xaa\xff", "slash / del \x7f high \xaa\xff"},
    };
    // Each text goes through both a single string and a list of strings, so the two ways of
    // writing must escape alike.
    for (const Row& row : rows) {
        EXPECT_EQ(jsonString("k", row.text), "\"k\":\"" + row.written + "\",");
        EXPECT_EQ(jsonStringList("k", {row.text}), "\"k\":[\"" + row.written + "\"],");
    }
}

using Saving = WorldTest;

// The room gets uid 0, a gets 1 and b gets 2. The null between a and b leaves no gap or extra
// comma, so the list reads [1,2,].
TEST_F(Saving, ReferencesAreWrittenByUidAndNullEntriesAreSkipped) {
    auto* room = createEntity<DungeonRoom>(world);
    auto* a = createEntity<DungeonObject>(world);
    auto* b = createEntity<DungeonObject>(world);
    EXPECT_EQ(jsonLink("parent", room), "\"parent\":0,");
    EXPECT_EQ(jsonLinkList("contents", std::vector<DungeonObject*>{a, nullptr, b}), "\"contents\":[1,2,],");
}

TEST_F(Saving, StartRoomAloneGivesTheExactDocument) {
    makeStartRoom(world);
    EXPECT_EQ(saveText(world), startRoomDocument);
}

// Loading makes the first room the start room, so it is written first and
// the others keep their order.
TEST_F(Saving, TheStartRoomIsWrittenFirst) {
    named<DungeonRoom>({"A"});
    named<DungeonRoom>({"B"});
    auto* c = named<DungeonRoom>({"C"});
    // Looks for the name inside its names list, so that a one-letter name cannot match some other
    // piece of the document.
    const auto at = [](const std::string& text, const char* name) {
        return text.find(std::string("\"names\":[\"") + name + "\"]");
    };
    // With A, the first room created, as start room, nothing has to move and the order is A, B, C.
    world.startRoom = world.rooms.front();
    const std::string asCreated = saveText(world);
    EXPECT_LT(at(asCreated, "A"), at(asCreated, "B"));
    EXPECT_LT(at(asCreated, "B"), at(asCreated, "C"));
    // Now C is taken to the front and A and B follow as before, giving C, A, B.
    world.startRoom = c;
    const std::string moved = saveText(world);
    EXPECT_LT(at(moved, "C"), at(moved, "A"));
    EXPECT_LT(at(moved, "A"), at(moved, "B"));
    // The same rooms with the same uids in another order take the same number of bytes; a room
    // written twice or dropped would change the size.
    EXPECT_EQ(moved.size(), asCreated.size());
}

// Creation order fixes the uids: room 0, chest 1, orc 2, door 3, action 4, trigger 5, effect 6.
// Adding or moving a create call changes the numbers in the expected text.
TEST_F(Saving, EveryKindWritesItsMembersInOrder) {
    DungeonRoom* room = makeStartRoom(world);
    auto* chest = createEntity<DungeonObject>(world);
    chest->setName("chest");
    chest->parent = room;
    chest->description = "old \"oak\"";
    chest->canOpen = true;
    room->objects.push_back(chest);
    auto* orc = createEntity<DungeonCreature>(world);
    orc->parent = room;
    orc->alignment = -2;
    // The chest is now listed by both the room and the orc. Both lists show uid 1, but the chest
    // itself is written once, and its parent stays the room.
    orc->objects.push_back(chest);
    room->creatures.push_back(orc);
    auto* door = createEntity<DungeonExit>(world);
    door->parent = room;
    door->isDoor = true;
    door->closedText = "Shut.";
    door->room = room;
    room->exits.push_back(door);
    auto* action = createEntity<DungeonAction>(world);
    action->setName("rub");
    action->parent = chest;
    // The null target is skipped, so the list is written as [2,].
    action->targets = {orc, nullptr};
    chest->actions.push_back(action);
    auto* trigger = createEntity<DungeonTrigger>(world);
    trigger->type = TriggerEvil;
    trigger->parent = chest;
    trigger->rooms.push_back(room);
    chest->triggers.push_back(trigger);
    auto* effect = createEntity<DungeonEffect>(world);
    effect->type = EffectTransform;
    effect->parent = action;
    effect->transforms.push_back(chest);
    action->effects.push_back(effect);
    // One effect shared by two owners: action and trigger both list uid 6, while the effect names
    // just the action, uid 4, as its parent.
    trigger->effects.push_back(effect);

    // The kinds come in the document's own order, not by uid: effect 6 stands before trigger 5,
    // and action 4 is last. Members the test never set show the values of a new entity, such as
    // durability 100 or mass 1, and the enum types are written as numbers.
    EXPECT_EQ(saveText(world),
              "{\n"
              "\"rooms\":[\n"
              "{\"uid\":0,\"names\":[\"Start Room\"],\"description\":\"\",\"hasLight\":true,"
              "\"objects\":[1,],\"creatures\":[2,],\"exits\":[3,],},\n"
              "],\n"
              "\"objects\":[\n"
              "{\"uid\":1,\"parent\":0,\"names\":[\"chest\"],\"description\":\"old \\\"oak\\\"\","
              "\"durability\":100,\"mass\":1,\"size\":1,\"canOpen\":true,\"canTake\":true,\"isOpen\":false,"
              "\"isLight\":false,\"isSurface\":false,\"contents\":[],\"actions\":[4,],\"triggers\":[5,],"
              "\"ontops\":[],},\n"
              "],\n"
              "\"creatures\":[\n"
              "{\"uid\":2,\"parent\":0,\"names\":[],\"description\":\"\",\"hitpoints\":100,\"alignment\":-2,"
              "\"objects\":[1,],},\n"
              "],\n"
              "\"exits\":[\n"
              "{\"uid\":3,\"parent\":0,\"names\":[],\"isOpen\":true,\"isDoor\":true,\"distance\":1,"
              "\"travelText\":\"\",\"openingText\":\"\",\"closingText\":\"\",\"openText\":\"\","
              "\"closedText\":\"Shut.\",\"room\":0,},\n"
              "],\n"
              "\"effects\":[\n"
              "{\"uid\":6,\"parent\":4,\"type\":3,\"output\":\"\",\"magnitude\":0,\"speed\":0,"
              "\"transforms\":[1,],},\n"
              "],\n"
              "\"triggers\":[\n"
              "{\"uid\":5,\"parent\":1,\"type\":1,\"needToHold\":true,\"output\":\"\",\"magnitude\":1,"
              "\"objects\":[],\"rooms\":[0,],\"creatures\":[],\"effects\":[6,],},\n"
              "],\n"
              "\"actions\":[\n"
              "{\"uid\":4,\"parent\":1,\"names\":[\"rub\"],\"needToHold\":true,\"output\":\"\","
              "\"effects\":[6,],\"targets\":[2,],},\n"
              "],\n"
              "}");
}

// A new exit has neither a parent nor a destination. The search is for the quoted key, so even an
// empty or null value would be found.
TEST_F(Saving, ExitWithoutDestinationAndEntityWithoutParentOmitThoseMembers) {
    auto* exit = createEntity<DungeonExit>(world);
    EXPECT_EQ(entityJson(*exit).find("\"room\""), std::string::npos);
    EXPECT_EQ(entityJson(*exit).find("\"parent\""), std::string::npos);
}

// A member written only when used: a new entity's value, an empty list or no
// reference leave it out, anything else is written as ever.
TEST_F(Saving, AMemberWrittenOnlyWhenUsedIsLeftOutWhileItHoldsANewEntitysValue) {
    // For mass and canTake the value of a new object is not zero or false, so the table names it
    // in fresh. The other rows give none: for them an empty string, an empty list or a null
    // pointer counts as unused.
    const auto table = std::tuple{
        Field<&DungeonObject::mass>{.key = "mass", .fresh = 1, .written = Written::WhenUsed},
        Field<&DungeonObject::canTake>{.key = "canTake", .fresh = true, .written = Written::WhenUsed},
        Field<&DungeonObject::description>{.key = "description", .written = Written::WhenUsed},
        Field<&DungeonObject::contents>{.key = "contents", .written = Written::WhenUsed},
        Field<&DungeonEntity::parent>{.key = "parent", .written = Written::WhenUsed},
        Field<&DungeonEntity::names>{.key = "names", .written = Written::WhenUsed},
    };
    // Writes through this table alone, so the members come out in the table's order and without
    // the uid that writeEntityJson puts first.
    const auto written = [&](const DungeonObject& o) {
        JsonText out;
        writeFields(out, o, table);
        return out.take();
    };
    DungeonObject* box = object("box");
    // The names must be empty as well, or the names row would be written and the text would not be
    // empty.
    box->names.clear();
    EXPECT_EQ(written(*box), "");
    DungeonObject* coin = object("coin");
    // Zero and false differ from the fresh values 1 and true, so both are written: being left out
    // depends on fresh, not on the value being zero.
    box->mass = 0;
    box->canTake = false;
    box->description = "Oak.";
    box->contents = {coin};
    // The coin is both content and parent of the box. That is no trouble for writing, since a link
    // puts down the uid and does not follow the pointer.
    box->parent = coin;
    box->names = {"box"};
    EXPECT_EQ(written(*box),
              "\"mass\":0,\"canTake\":false,\"description\":\"Oak.\",\"contents\":[" + std::to_string(coin->uid) +
                  ",],\"parent\":" + std::to_string(coin->uid) + ",\"names\":[\"box\"],");
}

// An entity kind without a saved form gives an empty text, not even a uid or braces. The player
// needs no world here, since nothing of it is written.
TEST_F(Saving, ThePlayerHasNoWrittenForm) {
    const DungeonPlayer player;
    EXPECT_EQ(entityJson(player), "");
}

// The world is still empty, so the save is refused with a message, and the directory shows that no
// file was begun.
TEST_F(Saving, RefusesWithoutAWorld) {
    TempDir dir;
    EXPECT_EQ(saveWorld(world, "castle").message, "Must make a room first");
    EXPECT_TRUE(dir.fileNames().empty());
}

TEST_F(Saving, FileNameIsTheWordWithJsonAppended) {
    TempDir dir;
    makeStartRoom(world);
    // The second turn finds the file of the first and replaces it, so both names must lead to the
    // same castle.json.
    for (const char* name : {"castle", "castle.json"}) {
        const PersistOutcome outcome = saveWorld(world, name);
        EXPECT_TRUE(outcome.ok);
        EXPECT_EQ(outcome.message, "File written");
    }
    // A name that ends in .json already gets no second one.
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"castle.json"}));
    EXPECT_EQ(readFile("castle.json"), startRoomDocument);
}

TEST_F(Saving, ReplacesTheFileKeepingItsPermissions) {
    TempDir dir;
    writeFile("castle.json", "an older world that is longer than the new one ............................"
                             "..........................................................................");
    // Mode 0640, which differs from the 0644 a new file gets under the common umask of 022; a
    // replacement made without copying the old mode would show up there.
    fs::permissions("castle.json", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    makeStartRoom(world);
    ASSERT_TRUE(saveWorld(world, "castle").ok);
    EXPECT_EQ(readFile("castle.json"), startRoomDocument);
    EXPECT_EQ(fs::status("castle.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // One name in the directory means that no helper file stays behind beside the new one.
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"castle.json"});
}

TEST_F(Saving, ThroughALinkReplacesTheFileItPointsAt) {
    TempDir dir;
    writeFile("real.json", "old world");
    fs::create_symlink("real.json", "castle.json");
    makeStartRoom(world);
    ASSERT_TRUE(saveWorld(world, "castle").ok);
    // The link must still be a link. Renaming a new file onto castle.json itself would have
    // replaced the link and left real.json with the old text.
    EXPECT_TRUE(fs::is_symlink("castle.json"));
    EXPECT_EQ(readFile("real.json"), startRoomDocument);
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"castle.json", "real.json"}));
}

TEST_F(Saving, FailuresNameTheFileAndLeaveNothingBehind) {
    TempDir dir;
    // A directory stands where the file should go. The file inside shows that the failed save
    // leaves the directory and its contents alone.
    fs::create_directory("castle.json");
    writeFile("castle.json/inside", "kept");
    makeStartRoom(world);
    struct Row {
        const char* name;
        const char* message;
    };
    const Row rows[] = {
        {"castle", "Could not write castle.json: Is a directory"},
        {"nowhere/castle", "Could not write nowhere/castle.json: No such file or directory"},
    };
    // The message carries the name with .json appended and the system's reason. The missing
    // directory in the second row is not created, as the listing after the loop shows.
    for (const Row& row : rows) {
        const PersistOutcome outcome = saveWorld(world, row.name);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, row.message);
    }
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"castle.json"});
    EXPECT_EQ(readFile("castle.json/inside"), "kept");
}

TEST_F(Saving, TargetsThatAreNotRegularFilesAreRefusedAndLeftAsTheyAre) {
    TempDir dir;
    // Opening a pipe for writing normally waits for a reader, and there is none here, so a save
    // that simply opened its target would hang.
    ASSERT_EQ(mkfifo("pipe.json", 0600), 0);
    // The link leads to the pipe, so the kind of file has to be judged at the end of the link, not
    // at the link itself.
    fs::create_symlink("pipe.json", "link.json");
    makeStartRoom(world);
    struct Row {
        const char* name;
        const char* message;
    };
    const Row rows[] = {
        {"pipe", "Could not write pipe.json: not a regular file"},
        {"link", "Could not write link.json: not a regular file"},
    };
    for (const Row& row : rows) {
        const PersistOutcome outcome = saveWorld(world, row.name);
        EXPECT_FALSE(outcome.ok) << row.name;
        EXPECT_EQ(outcome.message, row.message);
    }
    // Neither the pipe nor the link may have been replaced by a regular file of the same name.
    EXPECT_TRUE(fs::is_fifo("pipe.json"));
    EXPECT_TRUE(fs::is_symlink("link.json"));
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"link.json", "pipe.json"}));
}

TEST_F(Saving, PermissionsDecideAsForAPlainWrite) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: no permission can refuse a write";
    TempDir dir;
    makeStartRoom(world);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read;
    const fs::perms readWrite = readOnly | fs::perms::owner_write;
    const fs::perms dirOpen = fs::perms::owner_all;
    // Without write permission nothing can be created, renamed or removed in the directory, but
    // files already in it can still be opened.
    const fs::perms dirClosed = fs::perms::owner_read | fs::perms::owner_exec;
    struct Row {
        const char* what;
        bool fileThere;
        fs::perms filePerms;
        fs::perms dirPerms;
        const char* message;
        std::string contentAfter;
    };
    // In the first row the open directory would allow a rename over the read-only file, yet the
    // save must refuse, as a plain write would. In the second no new file can be made beside the
    // old one, so the text has to go into the existing file. In the third there is nothing to
    // write into and nothing may be created; its file permissions are not used.
    const Row rows[] = {
        {"a read-only file", true, readOnly, dirOpen, "Could not write d/castle.json: Permission denied",
         "old world"},
        {"a writable file in a read-only directory", true, readWrite, dirClosed, "File written",
         startRoomDocument},
        {"no file in a read-only directory", false, readWrite, dirClosed,
         "Could not write d/castle.json: Permission denied", ""},
    };
    for (const Row& row : rows) {
        fs::create_directory("d");
        if (row.fileThere) {
            writeFile("d/castle.json", "old world");
            fs::permissions("d/castle.json", row.filePerms);
        }
        // Closed only after the file has been put in, since a closed directory would refuse that
        // too.
        fs::permissions("d", row.dirPerms);
        const PersistOutcome outcome = saveWorld(world, "d/castle");
        // Opened again before the checks, because remove_all at the end of the turn needs write
        // permission to delete the file.
        fs::permissions("d", dirOpen);
        EXPECT_EQ(outcome.message, row.message) << row.what;
        // In the third row there is no file, and readFile gives the empty string that the row
        // expects.
        EXPECT_EQ(readFile("d/castle.json"), row.contentAfter) << row.what;
        // Nothing left behind, and a file kept or rewritten keeps its permissions.
        EXPECT_EQ(std::distance(fs::directory_iterator("d"), fs::directory_iterator()), row.fileThere ? 1 : 0)
            << row.what;
        if (row.fileThere) {
            EXPECT_EQ(fs::status("d/castle.json").permissions(), row.filePerms) << row.what;
        }
        fs::remove_all("d");
    }
}

// A write that stops half way (here: the file size limit, as a full disk
// would) must keep the old file whole and remove the partial one.
TEST_F(Saving, InterruptedWriteKeepsTheOldFile) {
    TempDir dir;
    writeFile("castle.json", "old world");
    makeStartRoom(world);
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    // Lowers the soft limit and keeps the hard one, so that an ordinary process may raise it again
    // afterwards. 64 bytes leave room for the start of the document but not for all of it.
    small.rlim_cur = 64;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with EFBIG, the "File too large" of the message.
    const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const PersistOutcome outcome = saveWorld(world, "castle");
    // Both settings belong to the whole process, so they are put back before the checks. The limit
    // goes first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "Could not write castle.json: File too large");
    EXPECT_EQ(readFile("castle.json"), "old world");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"castle.json"});
}

// A large world's text is made in parts on several threads: every entity is
// written once, in order, and the file is the document saveText makes.
TEST_F(Saving, ALargeWorldIsWrittenWholeAndInOrder) {
    TempDir dir;
    // The hall is created before the start room, so the order in the file has to differ from the
    // order of creation.
    named<DungeonRoom>({"Hall"});
    DungeonRoom* start = makeStartRoom(world);
    constexpr int things = 20000;
    for (int i = 0; i < things; ++i) {
        auto* thing = createEntity<DungeonObject>(world);
        thing->setName("thing " + std::to_string(i));
        thing->parent = start;
        start->objects.push_back(thing);
    }
    // The 3 is the number of threads that make the text; the file must equal what saveText gives
    // without being told a number.
    ASSERT_TRUE(saveWorld(world, "castle", 3).ok);
    const std::string text = readFile("castle.json");
    EXPECT_EQ(text, saveText(world));
    size_t at = text.find("\"Start Room\"");
    EXPECT_LT(at, text.find("\"Hall\""));
    // Each search starts where the last one matched, so a thing written too early is not found.
    // The closing quote keeps "thing 1" from matching "thing 10". The loop stops at the first one
    // missing, which gives one failure instead of thousands.
    for (int i = 0; i < things && at != std::string::npos; ++i) {
        at = text.find("\"thing " + std::to_string(i) + "\"", at);
        EXPECT_NE(at, std::string::npos) << "thing " << i;
    }
    // Counts the openings of entities. Links are bare numbers in lists or after other keys, so
    // they do not match, and the total must be 20000 things and 2 rooms.
    size_t written = 0;
    for (size_t uid = text.find("{\"uid\":"); uid != std::string::npos; uid = text.find("{\"uid\":", uid + 1))
        ++written;
    EXPECT_EQ(written, world.entities.size());
}

// Parts made on several threads are handed on in order; one that fails ends
// the text there, and its failure reaches the caller.
TEST(TextInParts, HandedOnInOrderUpToAFailure) {
    // The index of the part that throws, or -1 when none does.
    struct Row {
        int failing;
        const char* handedOn;
    };
    // With part 6 failing, parts 0 to 5 still arrive, even if another thread has finished part 7
    // by then. With part 0 failing nothing arrives.
    const Row rows[] = {{-1, "0,1,2,3,4,5,6,7,8,9,"}, {6, "0,1,2,3,4,5,"}, {0, ""}};
    for (const Row& row : rows) {
        std::vector<TextPart> parts;
        for (int i = 0; i < 10; ++i)
            parts.push_back([i, &row](JsonText& out) {
                if (i == row.failing) throw std::bad_alloc();
                // Each part writes some text, and the loop below takes an empty piece as the end.
                out.raw(std::to_string(i) + ",");
            });
        // Declared outside make, so what was handed on before the exception is still there to
        // compare.
        std::string handed;
        const auto make = [&] {
            TextInParts text(parts, 3);
            for (std::string_view piece = text.next(); !piece.empty(); piece = text.next()) handed.append(piece);
        };
        if (row.failing < 0)
            make();
        else
            EXPECT_THROW(make(), std::bad_alloc) << row.failing;
        EXPECT_EQ(handed, row.handedOn) << row.failing;
    }
}

TEST_F(Saving, LeavesTheWorldAsItWas) {
    TempDir dir;
    makeStartRoom(world);
    // Saving must neither use up uids nor add entities: the next uid and the counts are the same
    // after it, so a world can be saved in the middle of play.
    const int32_t uidBefore = world.nextUid;
    ASSERT_TRUE(saveWorld(world, "castle").ok);
    EXPECT_EQ(world.nextUid, uidBefore);
    EXPECT_EQ(world.rooms.size(), 1u);
    EXPECT_EQ(world.entities.size(), 1u);
}

}  // namespace
