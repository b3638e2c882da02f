/*
 * Runs the screens as plain lines, for a screen reader or a pipe. Surfaces pass their views to one
 * shared LineMode, which remembers the surface, header and rows last printed and prints only what
 * is new. Input goes from nextLine, which cuts raw bytes into lines, through readLine, which
 * strips control characters, to readInput, which tells keys from text. Once input ends or output
 * fails the terminal is noted as lost; from then on nothing is written and reads answer Escape.
 */
#include "ui/line_mode.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#include "text/text_width.h"
#include "text/wording.h"
#include "ui/end_signals.h"
#include "ui/keys.h"

namespace {

const char* const promptText = "> ";
const char* const textEnd = ".";

// The keys, as lines that no world's names can shadow.
struct KeyLine {
    const char* line;
    InputKind key;
};
constexpr KeyLine keyLines[] = {
    {":escape", InputKind::Escape},
    {":pageup", InputKind::PageUp},
    {":pagedown", InputKind::PageDown},
};

std::optional<InputKind> keyOf(const std::string& line) {
    for (const KeyLine& k : keyLines)
        if (line == k.line) return k.key;
    return std::nullopt;
}

// Tab is let through here, since editText turns it into spaces later.
bool isControlByte(unsigned char byte) { return (byte < 0x20 && byte != '\t') || byte == 0x7F; }

// The rows a screen reader would read: the blank ones say nothing.
std::vector<std::string> rowTexts(const ScreenView& view) {
    std::vector<std::string> texts;
    for (const ViewRow& row : view.rows) {
        std::string text = rowText(row);
        if (!text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

class LineSurface : public Surface {
public:
    // The number tells this surface from others, so that showView can see when a different one has
    // come to the front.
    explicit LineSurface(LineMode& lines) : lines_(lines), number_(lines.newSurfaceNumber()) {}

    void show(const ScreenView& view) override {
        lines_.showView(number_, view);
        if (!view.message.empty()) lines_.showMessage(view.message);
    }
    void showBody(const ScreenView& view) override { lines_.showBody(number_, view); }
    void showMessage(const std::string& text) override { lines_.showMessage(text); }
    // The caller's prompt and key taker are not used: input arrives as whole lines, so there is no
    // single key to offer.
    Input read(const std::string&, const LineReader::KeyTaker&) override { return lines_.readInput(promptText); }
    void close() override {}

private:
    LineMode& lines_;
    int number_;
};

}  // namespace

LineMode::LineMode(int input, std::FILE* output, bool echoInput, int rows, int columns)
    : input_(input), output_(output), echoInput_(echoInput), rows_(rows), columns_(columns) {}

std::unique_ptr<Surface> LineMode::openSurface(SurfaceStyle) {
    return std::make_unique<LineSurface>(*this);
}

// Wide enough that nothing is ever cut to fit, small enough that arithmetic
// on it cannot overflow.
int LineMode::textColumns() const { return INT_MAX / 4; }

// Flushed on each call, because a prompt has no newline and must be out before the read waits.
void LineMode::write(const std::string& bytes) {
    if (terminalLost()) return;
    // A reader that has gone (a closed pipe) is a terminal that went away.
    if (std::fwrite(bytes.data(), 1, bytes.size(), output_) != bytes.size() || std::fflush(output_) != 0)
        noteTerminalLost();
}

void LineMode::print(const std::string& line) { write(visibleText(line) + "\n"); }

std::optional<std::string> LineMode::nextLine() {
    for (;;) {
        const size_t newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            // While dropping_ is set, the bytes up to this newline are the tail of a line whose
            // start was already returned; they are thrown away and the search goes on with the
            // next line.
            if (!dropping_) return line;
            dropping_ = false;
            continue;
        }
        if (inputEnded_) {
            // A last line without a newline still counts as a line, unless it is the tail of one
            // being dropped.
            if (buffered_.empty() || dropping_) return std::nullopt;
            return std::exchange(buffered_, {});
        }
        // A line far longer than any command keeps only its start.
        if (buffered_.size() > LineReader::maxLineBytes * 2) {
            if (!dropping_) {
                std::string line = takenLine(buffered_);
                buffered_.clear();
                dropping_ = true;
                return line;
            }
            buffered_.clear();
        }
        endIfSignalled();
        char chunk[4096];
        // An interrupted read goes round again, so that endIfSignalled sees the signal. End of
        // input or any other error ends the input for good, though lines already buffered are
        // still handed out.
        const ssize_t count = ::read(input_, chunk, sizeof chunk);
        if (count > 0)
            buffered_.append(chunk, static_cast<size_t>(count));
        else if (count == 0 || errno != EINTR)
            inputEnded_ = true;
    }
}

std::optional<std::string> LineMode::readLine(const std::string& prompt) {
    if (terminalLost()) return std::nullopt;
    write(prompt);
    std::optional<std::string> line = nextLine();
    if (!line) {
        write("\n");
        noteTerminalLost();
        return std::nullopt;
    }
    std::string taken = takenLine(*line);
    if (echoInput_) write(visibleText(taken) + "\n");
    return taken;
}

Input LineMode::readInput(const std::string& prompt) {
    const std::optional<std::string> line = readLine(prompt);
    if (!line) return {InputKind::Escape, {}};
    // The colon forms are tried first and come back as pressed keys, with typed left false; the
    // bare words go through classifyLine, which sets it.
    if (const auto key = keyOf(*line)) return {*key, {}};
    return classifyLine(*line);
}

std::string LineMode::editText(const std::string& title, const std::string& heading, const std::string& text) {
    print(headerText({ViewHeader::Kind::TitleBar, title, heading, {}, 0}));
    if (!text.empty())
        for (const std::string& line : splitAtLineBreaks(text)) print(line);
    print(textLinesHint);
    takenOver();
    std::string edited;
    bool anyLine = false;
    for (;;) {
        const std::optional<std::string> line = readLine("");
        // When input ends midway, the lines entered so far are kept; with none entered, the old
        // text stays. A lone "." as the first line instead gives an empty text, and ":escape"
        // brings the old one back.
        if (!line) return anyLine ? edited : text;
        if (*line == textEnd) return edited;
        if (keyOf(*line) == InputKind::Escape) return text;
        // Asks anyLine, not whether edited is empty: a blank first line adds no bytes, yet the
        // second line still needs a break before it.
        if (anyLine) edited += static_cast<char>(lineBreakByte);
        anyLine = true;
        for (char c : *line) {
            if (c == '\t')
                edited += keys::tabSpaces;
            else
                edited += c;
        }
    }
}

void LineMode::showView(int surface, const ScreenView& view) {
    const std::string header = headerText(view.header);
    const bool whole = surface != shownSurface_;
    // A surface coming to the front prints its header even if it equals the last one; otherwise
    // only a changed header is printed.
    if ((whole || header != shownHeader_) && !header.empty()) print(header);
    shownSurface_ = surface;
    shownHeader_ = header;
    printRows(view, whole);
}

// Leaves shownSurface_ as it is; only showView makes a surface the one shown.
void LineMode::showBody(int surface, const ScreenView& view) { printRows(view, surface != shownSurface_); }

void LineMode::printRows(const ScreenView& view, bool whole) {
    std::vector<std::string> rows = rowTexts(view);
    for (const std::string& row : whole ? rows : newRows(shownRows_, rows)) print(row);
    // Replaced only after printing, as newRows compares against the rows from last time.
    shownRows_ = std::move(rows);
}

void LineMode::showMessage(const std::string& text) {
    if (!text.empty()) print(text);
}

// Null when the display in use is not the line mode.
LineMode* lineMode() { return dynamic_cast<LineMode*>(&display()); }

// Finds the rows of `after` that are not part of a longest common subsequence with `before`, in
// their order. From A, B, C to A, C, D, the walk matches A, skips B because C can still match,
// matches C and returns only D. A removed row is not reported.
std::vector<std::string> newRows(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    // common[i][j]: the longest common run of before[i..] and after[j..].
    const size_t n = before.size();
    const size_t m = after.size();
    // Pages far taller than any terminal are not worth the table.
    constexpr size_t largestTable = size_t{1} << 20;
    // Two pages of 1023 rows just fit, at 1024 times 1024 entries; beyond the limit every row
    // counts as new.
    if ((n + 1) * (m + 1) > largestTable) return after;
    std::vector<std::vector<size_t>> common(n + 1, std::vector<size_t>(m + 1, 0));
    // Filled from the end backwards, since each entry needs those one row and one column further
    // on; the extra last row and column stay 0.
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = before[i] == after[j] ? common[i + 1][j + 1] + 1
                                                 : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<std::string> added;
    size_t i = 0;
    for (size_t j = 0; j < m;) {
        if (i < n && before[i] == after[j]) {
            ++i;
            ++j;
        } else if (i < n && common[i + 1][j] >= common[i][j + 1]) {
            ++i;
        } else {
            added.push_back(after[j++]);
        }
    }
    return added;
}

// Strips one line ending, LF or CR LF, then copies character by character without the control
// characters, up to maxLineBytes.
std::string takenLine(const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string taken;
    for (size_t at = 0; at < line.size();) {
        const size_t next = nextCharacter(line, at);
        char32_t codePoint = 0;
        // Two-byte characters below U+00A0 are the C1 controls: U+009B is dropped, while é,
        // U+00E9, is kept.
        const bool c1 = decodeCharacter(line, at, codePoint) == 2 && codePoint < 0xA0;
        const bool control = next - at == 1 && isControlByte(static_cast<unsigned char>(line[at]));
        if (!c1 && !control) {
            // Stops before a character that would not fit whole, so the cut never splits one.
            if (taken.size() + (next - at) > LineReader::maxLineBytes) break;
            taken.append(line, at, next - at);
        }
        at = next;
    }
    return taken;
}
