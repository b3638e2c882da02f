/*
 * Checks the line mode, which prints screens as plain lines of text and takes keys as typed words,
 * without a terminal. The first tests call the text functions directly: which rows count as new,
 * how a row or header becomes one line, and how raw input and control characters are treated. The
 * later ones go through LinesRig, which feeds a LineMode from a pipe and collects its output in a
 * temporary file. Each call of printed() consumes what it returns, so within a test the order of
 * calls and expectations matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "text/text_width.h"
#include "text/wording.h"
#include "ui/line_mode.h"

namespace {

using Rows = std::vector<std::string>;

// Rows are matched in order and by count, not merely looked up in the old set: with "  x" shown
// once before and twice after, one "  x" is still printed. A removed row prints nothing, so its
// disappearance is silent.
TEST(LineModeRows, OnlyTheRowsNewAgainstTheLastOnesArePrinted) {
    const struct {
        const char* what;
        Rows before, after, printed;
    } cases[] = {
        {"nothing changed", {"a", "b", "c"}, {"a", "b", "c"}, {}},
        {"a field's new value", {"name:a", "light:T", "x"}, {"name:b", "light:T", "x"}, {"name:b"}},
        {"a list scrolled by one", {"a", "b", "c", "d"}, {"b", "c", "d", "e"}, {"e"}},
        {"a line taken out", {"a", "  lamp", "b"}, {"a", "b"}, {}},
        {"a line put in", {"a", "b"}, {"a", "  lamp", "b"}, {"  lamp"}},
        {"a row repeated", {"  x", "b"}, {"  x", "  x", "b"}, {"  x"}},
        {"from nothing", {}, {"a", "b"}, {"a", "b"}},
        {"all new", {"a", "b"}, {"c", "d"}, {"c", "d"}},
    };
    for (const auto& c : cases) EXPECT_EQ(newRows(c.before, c.after), c.printed) << c.what;
}

// A span's column is reached by padding: "7" plus four spaces puts "lamp" at column 5. Text that
// already runs past the column, as the six characters of "123456" do, gets a single space instead.
// Centring is ignored and trailing blanks are dropped.
TEST(LineModeRows, ARowIsItsSpansAtTheirColumnsAndAHeaderOneLine) {
    ViewRow entry{{{.text = "7", .bold = true}, {.text = "lamp", .column = 5}}};
    EXPECT_EQ(rowText(entry), "7    lamp");
    ViewRow crowded{{{.text = "123456"}, {.text = "vault", .column = 5}}};
    EXPECT_EQ(rowText(crowded), "123456 vault");
    ViewRow centred{{{.text = "PgDown For More", .centred = true}}};
    EXPECT_EQ(rowText(centred), "PgDown For More");
    ViewRow blanks{{{.text = "+--+  "}, {.text = "   ", .column = 6}}};
    EXPECT_EQ(rowText(blanks), "+--+");

    EXPECT_EQ(headerText({ViewHeader::Kind::TitleBar, "Room", "Hall", {}, 0}), "Room: Hall");
    EXPECT_EQ(headerText({ViewHeader::Kind::TitleBar, "Room", "", {}, 0}), "Room");
    // The crumbs take the place of the title's detail, and empty ones are skipped along with their
    // separator.
    EXPECT_EQ(headerText({ViewHeader::Kind::Breadcrumbs, "Object", "", {"Hall", "lamp", "empty"}, 2}),
              "Object: Hall \u00bb lamp \u00bb empty");
    EXPECT_EQ(headerText({ViewHeader::Kind::Breadcrumbs, "Creature", "", {"", "rat", ""}, 2}), "Creature: rat");
    EXPECT_EQ(headerText({}), "");
}

// Only the control characters themselves go, so the printable rest of an escape sequence stays:
// "[2J" remains once its escape byte is dropped. Tab is kept, while DEL and the two-byte control
// U+009B are removed.
TEST(LineModeLines, ALineIsTakenWithoutControlsAndCutToACommandLine) {
    const struct {
        std::string raw, taken;
    } cases[] = {
        {"look\n", "look"},
        {"look\r\n", "look"},
        {"lo\x1b[2Jok", "lo[2Jok"},
        {"a\tb", "a\tb"},
        {"x\x7f\xc2\x9by", "xy"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const auto& c : cases) EXPECT_EQ(takenLine(c.raw), c.taken) << testing::PrintToString(c.raw);
    // One byte is left below the limit. The two-byte character does not fit and is dropped whole,
    // whereas of "bc" the "b" still fits and fills the line exactly.
    const std::string longest(LineReader::maxLineBytes - 1, 'a');
    EXPECT_EQ(takenLine(longest + "\xc3\xa9"), longest) << "a character is never cut in half";
    EXPECT_EQ(takenLine(longest + "bc").size(), LineReader::maxLineBytes);
}

TEST(LineModeLines, EveryControlCharacterIsWrittenVisibly) {
    std::string controls;
    std::string shown;
    for (int c = 1; c < 0x20; ++c) {
        controls += static_cast<char>(c);
        shown += '^';
        shown += static_cast<char>(c + 0x40);
    }
    controls += '\x7f';
    shown += "^?";
    // These controls take two bytes in UTF-8: 0x9B is written as C2 9B and must show as "M-^[".
    for (int c = 0x80; c < 0xA0; ++c) {
        controls += static_cast<char>(0xC0 | (c >> 6));
        controls += static_cast<char>(0x80 | (c & 0x3F));
        shown += "M-^";
        shown += c == 0x9F ? '_' : static_cast<char>(c - 0x80 + 0x40);
    }
    EXPECT_EQ(visibleText("Hall" + controls + "!"), "Hall" + shown + "!");
    // Bytes that do not form UTF-8 are replaced one by one, and the valid two-byte character after
    // them is unchanged. The literal is split so that the "b" is not read as part of the hex
    // escape.
    EXPECT_EQ(visibleText(std::string("a\xaa" "b\xff\xc3\xa9")), "a\u00acb\ufffd\xc3\xa9");
}

// A line mode reading the given input and printing into a file of its own.
class LinesRig {
public:
    explicit LinesRig(const std::string& input) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        // All input is written before anything reads it, so it must fit in the pipe's buffer or
        // this call would block. Closing the write end afterwards lets the reader meet the end of
        // input.
        EXPECT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
        close(ends[1]);
        input_ = ends[0];
        output_ = std::tmpfile();
        lines_ = std::make_unique<LineMode>(input_, output_, true, 24, 80);
    }
    ~LinesRig() {
        close(input_);
        std::fclose(output_);
    }
    LineMode& lines() { return *lines_; }
    // What was printed since the last call.
    std::string printed() {
        // The stream goes from writing to reading here, which C allows only after a flush or a
        // seek. The end is noted before seeking back, and becomes the start of the next call's
        // share.
        std::fflush(output_);
        const long end = std::ftell(output_);
        std::string text(static_cast<size_t>(end - taken_), '\0');
        std::fseek(output_, taken_, SEEK_SET);
        EXPECT_EQ(std::fread(text.data(), 1, text.size(), output_), text.size());
        taken_ = end;
        return text;
    }

private:
    int input_ = -1;
    std::FILE* output_ = nullptr;
    long taken_ = 0;
    std::unique_ptr<LineMode> lines_;
};

// The name stands in both the header and row 0, so renaming must print two lines. Row 2 stays
// empty and yields no line in the expected output.
ScreenView roomView(const std::string& name, bool lit) {
    ScreenView view;
    view.header = {ViewHeader::Kind::TitleBar, "Room", name, {}, 0};
    view.row(0).spans.push_back({.text = "[Set](Name):" + name});
    view.row(1).spans.push_back({.text = std::string("[Set](Light)[T/F]:") + (lit ? "T" : "F")});
    view.row(3).spans.push_back({.text = "[Go](Exit/Blank):"});
    return view;
}

TEST(LineModeScreens, AScreenIsPrintedWholeThenOnlyWhatChanges) {
    LinesRig rig("");
    LineMode& lines = rig.lines();
    const int room = lines.newSurfaceNumber();
    lines.showView(room, roomView("Hall", false));
    EXPECT_EQ(rig.printed(), "Room: Hall\n[Set](Name):Hall\n[Set](Light)[T/F]:F\n[Go](Exit/Blank):\n");
    lines.showView(room, roomView("Hall", true));
    EXPECT_EQ(rig.printed(), "[Set](Light)[T/F]:T\n");
    lines.showView(room, roomView("Cellar", true));
    EXPECT_EQ(rig.printed(), "Room: Cellar\n[Set](Name):Cellar\n");
    lines.showMessage("");
    lines.showMessage("I don't know how to set that");
    EXPECT_EQ(rig.printed(), "I don't know how to set that\n");

    // Another screen, and the first one again: each printed whole.
    const int other = lines.newSurfaceNumber();
    ScreenView list;
    list.header = {ViewHeader::Kind::TitleBar, "Room List", "[#/New](Name):", {}, 0};
    list.row(0).spans.push_back({.text = "[Set](Name):Cellar"});
    lines.showView(other, list);
    EXPECT_EQ(rig.printed(), "Room List: [#/New](Name):\n[Set](Name):Cellar\n");
    // Nothing in this view differs from when it was last shown, but another surface was printed in
    // between, so it comes out whole.
    lines.showView(room, roomView("Cellar", true));
    EXPECT_EQ(rig.printed(), "Room: Cellar\n[Set](Name):Cellar\n[Set](Light)[T/F]:T\n[Go](Exit/Blank):\n");

    ScreenView hostile = roomView("Hall\x1b]2;PWNED\x07", true);
    lines.showView(room, hostile);
    EXPECT_EQ(rig.printed(), "Room: Hall^[]2;PWNED^G\n[Set](Name):Hall^[]2;PWNED^G\n");
}

// A key word counts only as the entire line: ":escape now" is ordinary text. The echo shows what
// was typed, so "exit" appears as such although it arrives as Escape.
TEST(LineModeInput, KeysAreLinesOfTheirOwnAndEachLineReadIsEchoed) {
    LinesRig rig(":escape\n:pageup\n:pagedown\nexit\n:escape now\ntake lamp\r\n");
    const struct {
        InputKind kind;
        std::string text;
    } expected[] = {
        {InputKind::Escape, ""},       {InputKind::PageUp, ""},          {InputKind::PageDown, ""},
        {InputKind::Escape, ""},       {InputKind::Line, ":escape now"}, {InputKind::Line, "take lamp"},
    };
    for (const auto& e : expected) {
        const Input input = rig.lines().readInput("> ");
        EXPECT_EQ(input.kind, e.kind) << e.text;
        EXPECT_EQ(input.text, e.text);
    }
    EXPECT_EQ(rig.printed(), "> :escape\n> :pageup\n> :pagedown\n> exit\n> :escape now\n> take lamp\n");
}

// A tab is stored as four spaces but echoed as ^I. The full stop ends the text without joining it,
// and the lines after it wait for the second call, where ":escape" discards "not taken" and
// returns the old text.
TEST(LineModeInput, TheTextEditorTakesLinesUpToAFullStop) {
    LinesRig rig("A bare hall.\n\tStairs lead up.\n.\nnot taken\n:escape\n");
    const std::string breakByte(1, static_cast<char>(lineBreakByte));
    EXPECT_EQ(rig.lines().editText("Dungeon Edit", "Description For Room:Hall", "Old" + breakByte + "text"),
              "A bare hall." + breakByte + "    Stairs lead up.");
    EXPECT_EQ(rig.printed(),
              "Dungeon Edit: Description For Room:Hall\nOld\ntext\n" + std::string(textLinesHint) +
                  "\nA bare hall.\n^IStairs lead up.\n.\n");
    // Escape keeps the text as it was.
    EXPECT_EQ(rig.lines().editText("Dungeon Edit", "Description For Room:Hall", "Old"), "Old");
}

}  // namespace
