// Both front ends show the same screens: each screen of the table is reached
// with the same lines on the full screen, at 24 by 80, and in the line mode,
// whose pages have that size too, and what each shows is compared.
#include <curses.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;

const fs::path castle = fs::path(__FILE__).parent_path() / "play_fixtures" / "castle.json";

constexpr int rows = 24;
const char* const separator = "\u00bb";

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The words of a header, without the separators between crumbs, which the
// line mode leaves out around an empty one.
std::vector<std::string> headerWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        if (word != separator) words.push_back(word);
    return words;
}

struct Shown {
    std::vector<std::string> header;
    std::vector<std::string> rows;
    std::string message;
};

Shown onTheFullScreen(const std::vector<std::string>& lines, bool headerless, int cols) {
    rig::ScreenSession s(rows, cols, {"castle"}, [](const fs::path& dir) { fs::copy_file(castle, dir / "castle.json"); });
    for (const std::string& line : lines) s.line(line);
    Shown shown;
    if (!headerless) shown.header = headerWords(s.row(0));
    for (int r = headerless ? 0 : 1; r < rows - 2; ++r)
        if (const std::string row = trimmed(s.row(r)); !row.empty()) shown.rows.push_back(row);
    shown.message = trimmed(s.row(rows - 2));
    return shown;
}

// What the line mode printed once the last line was read, up to its next
// prompt: the header, when one is printed, the rows, and the message.
Shown inTheLineMode(const std::vector<std::string>& lines, bool headerPrinted, const std::string& message, int cols) {
    rig::TempDir dir;
    fs::copy_file(castle, dir.path() / "castle.json");
    rig::Feed feed;
    for (const std::string& line : lines) feed.input += line + "\n";
    feed.set = {{"LC_ALL", "C.UTF-8"}, {"COLUMNS", std::to_string(cols)}};
    const rig::CommandResult run = rig::runCommand({"--plain", "castle"}, dir.path(), feed);
    const std::string echo = lines.empty() ? "" : "> " + lines.back() + "\n";
    const size_t start = lines.empty() ? 0 : run.out.rfind(echo) + echo.size();
    const size_t end = run.out.find("\n> ", start) + 1;
    std::istringstream printed(run.out.substr(start, end - start));
    std::vector<std::string> texts;
    for (std::string text; std::getline(printed, text);) texts.push_back(trimmed(text));
    Shown shown;
    if (headerPrinted && !texts.empty()) {
        // "Title: centre" as the full screen's title at the left and the
        // centre in the middle.
        std::string header = texts.front();
        texts.erase(texts.begin());
        const size_t colon = header.find(": ");
        if (colon != std::string::npos) header.erase(colon, 1);
        shown.header = headerWords(header);
    }
    if (!message.empty() && !texts.empty() && texts.back() == message) {
        shown.message = texts.back();
        texts.pop_back();
    }
    shown.rows = texts;
    return shown;
}

TEST(FrontEnds, EveryScreenShowsTheSameInBoth) {
    const struct {
        const char* screen;
        std::vector<std::string> lines;
        std::string message = "";
        // A reply to a line that changes nothing prints the reply alone.
        bool replyAlone = false;
        // Wide enough that the full screen wraps nothing, as the line mode
        // never does.
        int cols = 80;
        // The screen shown before has the same header, which the line mode
        // does not print again.
        bool headerKept = false;
    } screens[] = {
        {"main menu", {}, "Loaded castle.json."},
        {"room editor", {"create"}},
        {"object editor", {"create", "edit object lamp"}},
        {"action editor", {"create", "edit object lamp", "edit action rub"}},
        {"effect editor", {"create", "edit object lamp", "edit action rub", "edit effect 1"}},
        {"trigger editor", {"create", "edit object lamp", "add trigger"}},
        {"creature editor", {"create", "add creature troll"}},
        {"exit editor", {"create", "edit exit oak door"}},
        {"object list", {"create", "edit object"}},
        {"room list", {"create", "go"}},
        {"exit room list", {"create", "add exit west"}},
        {"check", {"create", "check"}, "", false, 100},
        {"map", {"create", "map"}},
        {"condition editor", {"create", "edit object lamp", "edit action rub", "add condition counter"}},
        {"variant editor", {"create", "edit object lamp", "add variant"}},
        {"world editor", {"create", "world"}},
        {"a reply", {"create", "set light maybe"}, "That needs yes or no.", true},
        {"help", {"create", "help"}, "", false, 120, true},
    };
    for (const auto& s : screens) {
        const bool headerless = s.lines.empty();
        const Shown full = onTheFullScreen(s.lines, headerless, s.cols);
        const Shown lines = inTheLineMode(s.lines, !headerless && !s.replyAlone && !s.headerKept, s.message, s.cols);
        EXPECT_FALSE(full.rows.empty()) << s.screen;
        if (s.replyAlone) {
            EXPECT_EQ(lines.header, std::vector<std::string>{}) << s.screen;
            EXPECT_EQ(lines.rows, std::vector<std::string>{}) << s.screen;
        } else {
            EXPECT_EQ(lines.header, s.headerKept ? std::vector<std::string>{} : full.header) << s.screen;
            EXPECT_EQ(lines.rows, full.rows) << s.screen;
        }
        EXPECT_EQ(lines.message, full.message) << s.screen;
        EXPECT_EQ(full.message, s.message) << s.screen;
    }
}

}  // namespace

namespace {

// The full screen fits the terminal: its default text and background are the
// terminal's own, and NO_COLOR takes every colour away but keeps bold and
// reverse.
TEST(FullScreen, UsesTheTerminalsColoursAndNoneUnderNoColour) {
    const auto prepare = [](const fs::path& dir) { fs::copy_file(castle, dir / "castle.json"); };
    for (const auto how : {rig::ScreenSession::Start::Plain, rig::ScreenSession::Start::NoColour}) {
        const bool coloured = how == rig::ScreenSession::Start::Plain;
        rig::ScreenSession s(rows, 80, {"castle"}, prepare, how);
        s.line("create");
        s.line("map");
        const rig::Cell title = s.cell(0, 0);
        EXPECT_EQ(title.text, "M");
        EXPECT_TRUE(title.bold);
        EXPECT_EQ(title.foreground, coloured ? COLOR_WHITE : rig::defaultColour);
        EXPECT_EQ(title.background, coloured ? COLOR_RED : rig::defaultColour);
        // The room the map is centred on shows its name in reverse.
        const int nameRow = 11;
        const size_t nameColumn = s.row(nameRow).find("Great Hall");
        ASSERT_NE(nameColumn, std::string::npos) << s.screenDump();
        EXPECT_TRUE(s.cell(nameRow, static_cast<int>(nameColumn)).reverse) << s.screenDump();
        const rig::Cell blank = s.cell(rows - 2, 79);
        EXPECT_EQ(blank.foreground, rig::defaultColour);
        EXPECT_EQ(blank.background, rig::defaultColour);
    }
}

}  // namespace
