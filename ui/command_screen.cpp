/*
 * Runs a screen's loop: fill the command table, draw, then read and handle inputs until an outcome
 * closes the screen. A typed line goes to beginCommand, which offers it to interceptLine before
 * looking its first word up, and carryOut acts on the Outcome that comes back. Drawing builds
 * view_ and passes it to surface_, which exists only once run has opened it. The pane and the help
 * fill the same body rows, each with its own scroll offset.
 */
#include "ui/command_screen.h"

#include <algorithm>
#include <utility>

#include "text/text_width.h"
#include "text/wording.h"
#include "ui/end_signals.h"
#include "ui/failure.h"
#include "ui/window.h"

namespace {

// Rows of a help line too wide for the screen after its first.
const char* const helpIndent = "    ";

// The line as a change it makes is named: its words, the first in lower case.
std::string describedCommand(WordList words) {
    // Needs at least one word, which respond and handleLine make sure of. "NAME Old Door" becomes
    // "name Old Door".
    toLower(words[0]);
    return joinWords(words, 0, ' ');
}

}  // namespace

CommandScreen::CommandScreen(LoopStyle style) : style_(style) {}

CommandScreen::~CommandScreen() = default;

ScreenResult CommandScreen::run() {
    // The table is filled here because a constructor could not reach the derived screen's
    // fillCommandMap.
    fillCommands();
    closing_ = false;
    result_ = {};
    lastLineRecognised_ = false;
    surface_ = display().openSurface(surfaceStyle());
    redraw();
    while (!closing_) {
        // Reading the line is part of the round: a line that memory could
        // not hold is refused like a command that failed.
        roundOrRecover([&] { handle(surface_->read(">", [this](int key) { return offerKey(key); })); },
                       [&](const char* reply) {
                           redraw();
                           showMessage(reply);
                       });
    }
    closeWindows();
    return result_;
}

// Needs no open surface. Notices are resumed with an empty result until another kind of outcome
// appears, and the command ends before the caller sees it.
Outcome CommandScreen::respond(const std::string& line) {
    if (commands_.empty()) fillCommands();
    const WordList words = splitWords(line);
    if (words.empty()) return Outcome::reply("");
    Outcome outcome = beginCommand(words);
    while (outcome.kind() == Outcome::Kind::Notice) {
        Outcome next = outcome.resume({});
        outcome = std::move(next);
    }
    commandEnds();
    return outcome;
}

void CommandScreen::fillCommands() {
    commands_.clear();
    help_.clear();
    // The screen's own words go in first, so "help" and the exit word end the list, and replace
    // any entry the screen made under either word.
    fillCommandMap();
    addCommand("help", &CommandScreen::handleHelp, commandHelp::help);
    addHandler(keyWord(InputKind::Escape), [this](const WordList&) { return leave(); }, exitHelp());
}

// Adding a word again replaces its handler, drops all its help lines, those from addHelpLine
// included, and puts the new line at the end.
void CommandScreen::addHandler(const std::string& word, Handler handler, const char* help) {
    commands_[word] = std::move(handler);
    const auto same = [&](const auto& entry) { return entry.first == word; };
    help_.erase(std::remove_if(help_.begin(), help_.end(), same), help_.end());
    help_.emplace_back(word, help);
}

void CommandScreen::addHelpLine(const std::string& word, const char* help) {
    // Searching backwards finds the word's last line, and base() is the place just after it. For
    // an unknown word that place is the beginning.
    const auto last = std::find_if(help_.rbegin(), help_.rend(), [&](const auto& entry) { return entry.first == word; });
    help_.emplace(last.base(), word, help);
}

std::vector<std::string> CommandScreen::commandWords() {
    if (commands_.empty()) fillCommands();
    std::vector<std::string> words;
    for (const auto& [word, handler] : commands_) words.push_back(word);
    return words;
}

std::vector<std::string> CommandScreen::helpLines() {
    if (commands_.empty()) fillCommands();
    std::vector<std::string> lines = otherLinesHelp();
    for (const auto& [word, help] : help_) lines.push_back(help);
    return lines;
}

std::vector<std::string> CommandScreen::otherLinesHelp() const { return {}; }

// Only raises the request: the changed outcome makes carryOut redraw, and redraw lays the help.
Outcome CommandScreen::handleHelp(const WordList&) {
    helpAsked_ = true;
    helpOffset_ = 0;
    return Outcome::changed();
}

// With 30 wrapped lines and 20 rows the offset stops at 10. The wrapping depends on the width, so
// the limit is worked out on each call.
void CommandScreen::layHelp() {
    const size_t rows = static_cast<size_t>(bodyRows());
    const size_t columns = bodyRows() > 0 ? static_cast<size_t>(display().textColumns()) : 0;
    std::vector<std::string> shown;
    for (const std::string& line : helpLines())
        for (std::string& row : wrapAtSpaces(line, columns, helpIndent)) shown.push_back(std::move(row));
    // Never scrolled past the point where the last line sits on the last row.
    helpOffset_ = std::min(helpOffset_, shown.size() > rows ? shown.size() - rows : 0);
    view_.rows.clear();
    for (size_t row = 0; row < rows && helpOffset_ + row < shown.size(); ++row)
        view_.row(row).spans.push_back({.text = std::move(shown[helpOffset_ + row])});
}

void CommandScreen::scrollHelp(InputKind key) {
    if (key == InputKind::PageUp) {
        if (helpOffset_ > 0) --helpOffset_;
    } else {
        // May step past the end; layHelp pulls the offset back.
        ++helpOffset_;
    }
    layHelp();
    showBody();
}

// The result is dropped, and carryOut does not resume the command that opened the screen.
Outcome CommandScreen::backTowardsRoomEditor(const ScreenResult&) { return Outcome::changed(); }

void CommandScreen::handle(const Input& input) {
    switch (input.kind) {
        case InputKind::Escape:
            carryOut(input.typed ? leave() : escape());
            return;
        case InputKind::Resize: {
            // Counts as understood, as the word is at the menu. The help
            // outlasts it.
            lastLineRecognised_ = true;
            // Copied before redraw, which clears shownMessage_.
            const std::string kept = style_.keepsReplyOnResize ? shownMessage_ : std::string();
            // redraw uses up helpAsked_, so help on show must be asked for again to survive.
            helpAsked_ = helpShown_;
            adoptTerminalSize();
            redraw();
            if (!kept.empty()) showMessage(kept);
            return;
        }
        case InputKind::PageUp:
        case InputKind::PageDown:
            if (helpShown_)
                scrollHelp(input.kind);
            else if (!page(input.kind))
                showMessage(unknownCommandReply);
            return;
        case InputKind::Line:
            handleLine(splitWords(input.text));
            return;
    }
}

// A key whose handling fails is reported as taken, so it is not left to the line, and helpShown_
// stays as it was.
bool CommandScreen::offerKey(int key) {
    bool taken = false;
    if (const char* failure = failureOf([&] { taken = takeKey(key); })) {
        showMessage(failure);
        return true;
    }
    // What the key drew in the body has taken the help's place.
    if (taken) helpShown_ = false;
    return taken;
}

void CommandScreen::handleLine(const WordList& words) {
    if (words.empty()) {
        // After a recognised line an empty one gets no answer. A fresh run counts as unrecognised,
        // so an empty first line is answered unless the style ignores it.
        if (!style_.ignoresEmptyLines && !lastLineRecognised_) showMessage(unknownCommandReply);
        return;
    }
    carryOut(beginCommand(words));
    commandEnds();
}

// command_ is stored first because carryOut may have to begin the same command again. An
// intercepted line leaves lastLineRecognised_ as it was.
Outcome CommandScreen::beginCommand(const WordList& words) {
    command_ = describedCommand(words);
    commandBegins(command_);
    if (std::optional<Outcome> intercepted = interceptLine(words)) return std::move(*intercepted);
    return dispatch(words);
}

// The handler gets the first word in lower case and the rest as typed. The exit word is answered
// before the lookup, so its table entry serves the listings and is not run from here.
Outcome CommandScreen::dispatch(WordList words) {
    toLower(words[0]);
    if (words[0] == keyWord(InputKind::Escape)) {
        lastLineRecognised_ = true;
        return leave();
    }
    const auto found = commands_.find(words[0]);
    lastLineRecognised_ = found != commands_.end();
    if (!lastLineRecognised_) return Outcome::reply(unknownCommandReply);
    return found->second(words);
}

// Resuming an outcome may give another screen or notice, so the loop goes on until neither is
// left. The redraw owed after an opened screen waits until something is to be shown here, so two
// screens in a row cause none between them.
void CommandScreen::carryOut(Outcome outcome) {
    bool redrawNeeded = false;
    // A notice stands only until what follows it is shown.
    bool noticeShown = false;
    for (;;) {
        if (outcome.kind() == Outcome::Kind::Open) {
            std::unique_ptr<Screen> screen = outcome.takeScreen();
            const bool ownChanges = screen->recordsChanges();
            closeWindows();
            // The opened screen records its own changes, so this command ends first and begins
            // again, under the same description, once that screen is destroyed; otherwise the two
            // recordings would overlap.
            if (ownChanges) commandEnds();
            // Should a signal end the program meanwhile, the work the screen
            // holds reaches the world first, as its closing would bring it.
            const BeforeLastWords keepWork([&outcome, &screen] {
                if (const auto sofar = screen->resultSoFar()) outcome.resume(*sofar);
            });
            const ScreenResult result = screen->run();
            screen.reset();
            if (ownChanges) commandBegins(command_);
            redrawNeeded = true;
            Outcome next = result.backToRoomEditor ? backTowardsRoomEditor(result) : outcome.resume(result);
            outcome = std::move(next);
        } else if (outcome.kind() == Outcome::Kind::Notice) {
            if (redrawNeeded) redraw();
            redrawNeeded = false;
            showMessage(outcome.message());
            noticeShown = true;
            Outcome next = outcome.resume({});
            outcome = std::move(next);
        } else {
            break;
        }
    }
    if (outcome.kind() == Outcome::Kind::Close) {
        closing_ = true;
        result_ = outcome.result();
        return;
    }
    if (redrawNeeded || outcome.kind() == Outcome::Kind::Changed) {
        redraw();
        noticeShown = false;
    }
    // With a notice still standing even an empty message is written, to clear it.
    if (!outcome.message().empty() || noticeShown) showMessage(outcome.message());
}

void CommandScreen::redraw() {
    shownMessage_.clear();
    draw();
    if (style_.hasPane) layPane();
    // The help comes after draw and the pane so that it replaces their rows. exchange uses the
    // request up, so the next redraw brings the body back.
    helpShown_ = std::exchange(helpAsked_, false);
    if (helpShown_) layHelp();
    // A message the view brings outlasts a resize as one shown later would.
    if (!view_.message.empty()) shownMessage_ = view_.message;
    if (surface_) surface_->show(view_);
}

void CommandScreen::showBody() {
    if (surface_) surface_->showBody(view_);
}

void CommandScreen::closeWindows() {
    // The surface is closed but kept, so a later redraw can show on it again.
    if (surface_) surface_->close();
}

std::optional<Outcome> CommandScreen::interceptLine(const WordList&) { return std::nullopt; }

bool CommandScreen::page(InputKind key) {
    if (!style_.hasPane) return false;
    scrollPane(key);
    return true;
}

bool CommandScreen::takeKey(int) { return false; }

Outcome CommandScreen::leave() { return Outcome::close(); }

Outcome CommandScreen::escape() { return leave(); }

void CommandScreen::commandBegins(const std::string&) {}

void CommandScreen::commandEnds() {}

bool CommandScreen::knowsCommand(const std::string& word) const {
    // Looks at the table as it stands and, unlike commandWords, does not fill it first.
    return word == keyWord(InputKind::Escape) || commands_.count(word) > 0;
}

void CommandScreen::showMessage(const std::string& text) {
    shownMessage_ = text;
    if (surface_) surface_->showMessage(text);
}

// scrollOffset is left alone, so a redraw keeps the pane's place.
void CommandScreen::beginDraw() {
    view_ = {};
    paneLines.clear();
}

void CommandScreen::titleHeader(const std::string& title, const std::string& centre) {
    view_.header = {ViewHeader::Kind::TitleBar, title, centre, {}, 0};
}

void CommandScreen::breadcrumbHeader(int selected, const std::string& title, const std::string& crumb1,
                                     const std::string& crumb2, const std::string& crumb3) {
    view_.header = {ViewHeader::Kind::Breadcrumbs, title, {}, {crumb1, crumb2, crumb3}, selected};
}

void CommandScreen::bodyColours(short foreground, short background) {
    view_.bodyColours = ViewColours{foreground, background};
}

SurfaceStyle CommandScreen::surfaceStyle() const { return {style_.headerless, style_.clearsStandardScreen}; }

int CommandScreen::bodyRows() const { return bodyRowsFor(surfaceStyle(), display().rows(), display().columns()); }

int CommandScreen::bodyColumns() const { return bodyRows() > 0 ? display().columns() : 0; }

void CommandScreen::layPane() {
    const size_t rows = static_cast<size_t>(bodyRows());
    // After the pane shrank or the terminal grew, scroll back just far
    // enough that the last line sits on the last row again.
    if (rows > 0 && scrollOffset + rows > paneLines.size())
        scrollOffset = paneLines.size() > rows ? paneLines.size() - rows : 0;
    view_.rows.clear();
    for (size_t row = 0; row < rows; ++row) {
        const size_t index = scrollOffset + row;
        if (index >= paneLines.size()) break;
        view_.row(row).spans.push_back({.text = paneLines[index]});
    }
}

void CommandScreen::drawPane() {
    layPane();
    showBody();
}

void CommandScreen::scrollPane(InputKind key) {
    if (key == InputKind::PageUp) {
        if (scrollOffset > 0) --scrollOffset;
    } else {
        // Stops once the last line is in view, so the pane never scrolls
        // into emptiness.
        const size_t rows = static_cast<size_t>(bodyRows());
        // 12 lines on 10 rows stop at offset 2.
        if (scrollOffset + rows < paneLines.size()) ++scrollOffset;
    }
    drawPane();
}
