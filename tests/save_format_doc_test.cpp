// The save-format reference (docs/save-format.md) lists every member of
// every kind as the field tables declare them: the same members in the same
// order, with the type the file holds and what a missing member reads as.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "world/fields.h"

namespace {

namespace fs = std::filesystem;

// Built from the path this source was compiled under: up from the file to its directory, up once
// more, then down into docs.
const fs::path reference = fs::path(__FILE__).parent_path().parent_path() / "docs" / "save-format.md";

// One table row, with its cells spelled as in the Markdown source, backticks included.
struct Row {
    std::string member, type, missing;
    bool operator==(const Row&) const = default;
};

// GoogleTest uses this to print readable rows when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.member << " | " << row.type << " | " << row.missing;
}

// The wording must match the reference's type column exactly. A registry without a case of its own
// reads as "any entity".
const char* oneOf(Registry in) {
    switch (in) {
        case Registry::Rooms: return "a room";
        case Registry::Objects: return "an object";
        case Registry::Creatures: return "a creature";
        case Registry::Exits: return "an exit";
        case Registry::Actions: return "an action";
        case Registry::Triggers: return "a trigger";
        case Registry::Effects: return "an effect";
        case Registry::Counters: return "a counter";
        case Registry::Conditions: return "a condition";
        case Registry::Descriptions: return "a description";
        case Registry::Verbs: return "a verb";
        default: return "any entity";
    }
}

// The plural forms, used for lists of links; keep them in step with oneOf.
const char* manyOf(Registry in) {
    switch (in) {
        case Registry::Rooms: return "rooms";
        case Registry::Objects: return "objects";
        case Registry::Creatures: return "creatures";
        case Registry::Exits: return "exits";
        case Registry::Actions: return "actions";
        case Registry::Triggers: return "triggers";
        case Registry::Effects: return "effects";
        case Registry::Counters: return "counters";
        case Registry::Conditions: return "conditions";
        case Registry::Descriptions: return "descriptions";
        case Registry::Verbs: return "verbs";
        default: return "any entities";
    }
}

// The row the reference should have for the field.
template <class F>
Row rowOf(const F& field) {
    const std::string member = "`" + std::string(field.key) + "`";
    // The choice is made at compile time, so field.missing and field.in are compiled only for
    // field types that use them. An integer field with key "size" and missing value 3 gives
    // `size`, integer, 3.
    if constexpr (F::type == FieldType::Int) return {member, "integer", std::to_string(field.missing)};
    if constexpr (F::type == FieldType::Bool) return {member, "bool", field.missing ? "`true`" : "`false`"};
    if constexpr (F::type == FieldType::String) return {member, "string", "`\"" + std::string(field.missing) + "\"`"};
    if constexpr (F::type == FieldType::StringList) return {member, "list of strings", "none"};
    if constexpr (F::type == FieldType::Link) return {member, std::string("reference to ") + oneOf(field.in), "none"};
    if constexpr (F::type == FieldType::LinkList)
        return {member, std::string("list of references to ") + manyOf(field.in), "empty"};
}

// These three are documented once in a table of their own, so the tables for single kinds leave
// them out.
bool sharedByEveryKind(std::string_view key) { return key == "uid" || key == "parent" || key == "names"; }

// The rows of the kind's own members, as its table declares them.
template <class T>
std::vector<Row> declaredRows() {
    std::vector<Row> rows;
    forEachField<T>([&](const auto& field) {
        // Fields that are never written do not appear in a save, so the reference is not expected
        // to list them.
        if (field.written != Written::Never && !sharedByEveryKind(field.key)) rows.push_back(rowOf(field));
    });
    return rows;
}

// The first three columns of each row of the first table after the line.
std::vector<Row> documentedRows(const std::string& text, const std::string& after) {
    std::vector<Row> rows;
    // The newlines on both sides make the match a whole line. If it is absent the result is empty,
    // which fails the comparison for a kind that declares members.
    const size_t at = text.find("\n" + after + "\n");
    if (at == std::string::npos) return rows;
    // The 2 covers both newlines: a two-letter line matched at 10 ends with the newline at 13, and
    // the rest starts at 14.
    std::istringstream lines(text.substr(at + after.size() + 2));
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.rfind("|", 0) != 0) {
            // Prose before the table is skipped, but the first line after it that lacks a leading
            // bar ends the search.
            if (inTable) break;
            continue;
        }
        inTable = true;
        if (line.rfind("|---", 0) == 0) continue;
        std::vector<std::string> cells;
        // The leading bar is dropped so that the first cell is not empty. Cells then lose one
        // character at each end, the padding space: " uid " becomes "uid".
        std::istringstream cellText(line.substr(1));
        std::string cell;
        while (std::getline(cellText, cell, '|')) cells.push_back(cell.substr(1, cell.size() - 2));
        if (cells.size() < 3 || cells[0] == "Member") continue;
        rows.push_back({cells[0], cells[1], cells[2]});
    }
    return rows;
}

std::string referenceText() {
    std::ifstream in(reference, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SaveFormatReference, ListsEveryMemberAsTheFieldTablesDeclareIt) {
    const std::string text = referenceText();
    // Stops here if the file could not be read, instead of reporting a mismatch for each kind.
    ASSERT_FALSE(text.empty()) << reference;
    EXPECT_EQ(documentedRows(text, "Every kind has these three:"),
              (std::vector<Row>{rowOf(uidField), rowOf(parentField), rowOf(namesField)}));
    // The type_identity argument carries the kind's type, letting the call deduce T without naming
    // it in template brackets.
    const auto expectKind = [&]<class T>(const char* array, std::type_identity<T>) {
        // Comparing whole vectors checks order and number as well as content. EXPECT lets the
        // remaining kinds be checked after a mismatch.
        EXPECT_EQ(documentedRows(text, std::string("### `") + array + "`"), declaredRows<T>()) << array;
    };
    // A kind is checked only if it has a line here, pairing its heading in the reference with its
    // type.
    expectKind("rooms", std::type_identity<DungeonRoom>{});
    expectKind("objects", std::type_identity<DungeonObject>{});
    expectKind("creatures", std::type_identity<DungeonCreature>{});
    expectKind("exits", std::type_identity<DungeonExit>{});
    expectKind("actions", std::type_identity<DungeonAction>{});
    expectKind("triggers", std::type_identity<DungeonTrigger>{});
    expectKind("effects", std::type_identity<DungeonEffect>{});
    expectKind("counters", std::type_identity<DungeonCounter>{});
    expectKind("conditions", std::type_identity<DungeonCondition>{});
    expectKind("descriptions", std::type_identity<DungeonDescription>{});
    expectKind("verbs", std::type_identity<DungeonVerb>{});
}

}  // namespace
