/*
 * Checks the export of a world as strict JSON at two levels. The table feeds hand-written save
 * text straight to strictJson and compares the result byte for byte, while the second test takes a
 * built world through exportJson and back in through loadText.
 */
#include <gtest/gtest.h>

#include <string>

#include "persist/json_export.h"
#include "persist/load.h"
#include "tests/world_fixture.h"

namespace {

TEST(JsonExport, TheSaveTextIsMadeStrict) {
    // In the first row the commas before each closing bracket go but the line breaks stay, so
    // [1,2,],} becomes [1,2]}. Byte 0xAA is a line break only when it stands alone; after 0xC2 it
    // is part of a character and is kept.
    const struct {
        const char* what;
        std::string saved, strict;
    } cases[] = {
        {"trailing commas", "{\n\"rooms\":[\n{\"uid\":0,\"objects\":[1,2,],},\n],\n}",
         "{\n\"rooms\":[\n{\"uid\":0,\"objects\":[1,2]}\n]\n}"},
        {"commas inside strings stay", R"({"names":["a,]","b"],})", R"({"names":["a,]","b"]})"},
        {"escapes stay", R"({"d":"q\"\\,}\n\u001b",})", R"({"d":"q\"\\,}\n\u001b"})"},
        {"the line-break byte", "{\"d\":\"a\xaa" "b\"}", R"({"d":"a\nb"})"},
        {"a character holding 0xAA stays", "{\"d\":\"\xc2\xaa\"}", "{\"d\":\"\xc2\xaa\"}"},
        {"DEL and C1 controls", "{\"d\":\"\x7f\xc2\x9b\"}", R"({"d":"\u007f\u009b"})"},
        {"stray bytes", "{\"d\":\"\xff\xc3\"}", R"({"d":"\ufffd\ufffd"})"},
        {"empty lists", "{\"a\":[],\"b\":{},}", R"({"a":[],"b":{}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(strictJson(c.saved), c.strict) << c.what;
}

TEST(JsonExport, AnExportedWorldLoadsAsTheSameWorld) {
    World world;
    auto* hall = named<DungeonRoom>(world, {"Hall"});
    hall->description = "A hall,\xaa" "with stairs.";
    auto* lamp = object(world, "lamp");
    lamp->parent = hall;
    hall->objects.push_back(lamp);
    world.startRoom = hall;
    const std::string exported = exportJson(world);
    EXPECT_EQ(exported.back(), '\n');
    // These searches look inside strings too, so they work only while no text in this world has a
    // comma directly before a closing bracket.
    EXPECT_EQ(exported.find(",]"), std::string::npos);
    EXPECT_EQ(exported.find(",}"), std::string::npos);
    World loaded;
    // The loader takes strict JSON too; only the line break reads back as
    // the character it is written as.
    ASSERT_TRUE(loadText(loaded, exported, "exported.json").ok);
    ASSERT_EQ(loaded.rooms.size(), 1u);
    EXPECT_EQ(loaded.rooms[0]->description, "A hall,\nwith stairs.");
    ASSERT_EQ(loaded.rooms[0]->objects.size(), 1u);
    EXPECT_EQ(loaded.rooms[0]->objects[0]->getName(), "lamp");
}

}  // namespace
