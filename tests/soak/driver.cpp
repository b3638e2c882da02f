#include "driver.h"

#include <stdexcept>
#include <utility>

#include "notation.h"

namespace soak {

namespace {

// Header titles at column 0, longer ones before the shorter ones they begin with.
const std::pair<const char*, Screen> headerTitles[] = {
    {"Object List", Screen::ObjectList}, {"Exit Room List", Screen::ExitRoomList},
    {"Room List", Screen::RoomList},     {"Dungeon Edit", Screen::TextEditor},
    {"Room", Screen::Room},              {"Object", Screen::Object},
    {"Creature", Screen::Creature},      {"Exit", Screen::Exit},
    {"Action", Screen::Action},          {"Trigger", Screen::Trigger},
    {"Effect", Screen::Effect},          {"Vorlenth", Screen::Play},
    {"Map", Screen::Map},
    {"Check", Screen::Check},
};
const char* const menuLine = "[Create] a Dungeon";
// What the screens show when a command failed on an exception.
const char* const internalErrorReply = "Something went wrong.";
// The menu's answer to Escape with unsaved work, which only a typed exit
// goes past.
const char* const unsavedWorkReply = "Unsaved changes: save them, or exit again to leave without saving.";
// Only names count towards this limit: uids taken from "(uid " rows are collected without adding
// to it.
constexpr size_t namesKept = 20;

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string before(const std::string& text, const std::string& separator) {
    return text.substr(0, text.find(separator));
}

Screen screenOf(const rig::ScreenSession& session) {
    // On a narrow terminal the centred text may run into the title's end.
    const std::string header = session.row(0);
    for (const auto& [title, screen] : headerTitles)
        if (startsWith(header, title)) return screen;
    for (int r = 0; r < session.rows(); ++r)
        if (startsWith(session.row(r), menuLine)) return Screen::Menu;
    return Screen::Unknown;
}

}  // namespace

const std::filesystem::path& fixtureWorld() {
    static const std::filesystem::path path = SOAK_FIXTURE;
    return path;
}

const char* const loadFixtureLine = "load rich_world<Enter>";

View readView(const rig::ScreenSession& session) {
    View view;
    view.screen = screenOf(session);
    view.rows = session.rows();
    view.cols = session.cols();
    // Editors list names indented by two spaces, pickers start a row with a
    // uid, and the check names uids in its lines.
    for (int r = 1; r + 2 < session.rows() && view.names.size() < namesKept; ++r) {
        const std::string row = session.row(r);
        const size_t uidAt = row.find("(uid ");
        if (uidAt != std::string::npos) {
            // Skips the five characters of "(uid ". From "(uid 12)" this takes "12"; when the
            // digits reach the end of the row, the search gives npos and substr stops at the end.
            const size_t digits = uidAt + 5;
            view.uids.push_back(row.substr(digits, row.find_first_not_of("0123456789", digits) - digits));
        } else if (!row.empty() && row[0] >= '0' && row[0] <= '9') {
            // A row "12 Hall (dark)" gives the uid "12" and the name "Hall"; a row of digits alone
            // gives a uid and no name.
            const size_t digits = row.find_first_not_of("0123456789");
            view.uids.push_back(row.substr(0, digits));
            if (digits != std::string::npos) view.names.push_back(before(trimmed(row.substr(digits)), " ("));
        } else if (startsWith(row, "  ")) {
            view.names.push_back(before(trimmed(row), " \u00bb "));
        }
    }
    return view;
}

std::optional<Finding> Driver::start() {
    session_.reset();
    sinceStart_.clear();
    view_ = View{};
    ++starts_;
    try {
        session_ = std::make_unique<rig::ScreenSession>(24, 80);
    } catch (const std::runtime_error& e) {
        return fail(std::string("the program did not start: ") + e.what());
    }
    std::filesystem::copy_file(fixtureWorld(), session_->dir() / fixtureWorld().filename());
    view_ = readView(*session_);
    // Goes through send(), so the load line is recorded too and a replay of a finding's inputs
    // loads the world again.
    if (loadOnStart_) return send(loadFixtureLine);
    return std::nullopt;
}

// The old view is copied because check() overwrites view_ but must know which screen the input
// went to. Recording the input before delivery puts a failing one last in the finding.
std::optional<Finding> Driver::send(const std::string& input) {
    const View before = view_;
    sinceStart_.push_back(input);
    if (auto finding = deliver(input)) return finding;
    return check(input, before);
}

std::optional<Finding> Driver::deliver(const std::string& input) {
    // Text and keys go out together as one write; a resize stands apart.
    std::string bytes;
    try {
        for (const Part& part : parseInput(input)) {
            if (part.kind == Part::Kind::Text) {
                bytes += part.text;
            } else if (part.kind == Part::Kind::Key) {
                bytes += session_->keyBytes(part.key);
            } else {
                // Text before the resize must arrive while the terminal still has its old size. If
                // it ends the program, the rest of the input is dropped and check() judges the
                // ending.
                session_->type(bytes);
                bytes.clear();
                if (!session_->running()) return std::nullopt;
                session_->resize(part.rows, part.cols);
            }
        }
        session_->type(bytes);
    } catch (const std::runtime_error& e) {
        return fail(e.what());
    }
    return std::nullopt;
}

// Stderr is looked at before the exit status, so a crash with a sanitizer report is reported with
// its text.
std::optional<Finding> Driver::check(const std::string& input, const View& before) {
    const bool ended = !session_->running();
    const std::string errors = session_->errorOutput();
    if (!errors.empty()) return fail("it wrote to stderr:\n" + errors);
    if (!ended) {
        if (session_->row(session_->rows() - 2) == internalErrorReply)
            return fail(std::string("a command failed inside the program: \"") + internalErrorReply + "\"");
        view_ = readView(*session_);
        return std::nullopt;
    }
    // An ending from an Unknown screen is accepted if the status is 0, as the menu may have been
    // showing unrecognised.
    const int status = session_->waitExit();
    if (status != 0) return fail("it ended with status " + std::to_string(status));
    // One line end cannot both leave a screen and end the program at the menu.
    if (before.screen != Screen::Menu && before.screen != Screen::Unknown && lineEnds(input) < 2)
        return fail(std::string("it ended with status 0 from the ") + screenName(before.screen));
    session_.reset();
    return std::nullopt;
}

std::optional<Finding> Driver::stop() {
    // Far deeper than the screens nest in a soak.
    constexpr int escapesAllowed = 2000;
    if (auto finding = send(resizeInput(24, 80))) return finding;
    // Escape leaves every screen; at the menu, with unsaved work, only a
    // typed exit after the warning leaves.
    for (int i = 0; i < escapesAllowed && running(); ++i) {
        // The menu may show its help in place of its lines, and be told by
        // its warning alone.
        const bool atMenu =
            view_.screen == Screen::Menu || session_->row(session_->rows() - 2) == unsavedWorkReply;
        if (auto finding = send(atMenu ? "exit<Enter>" : keyInput(rig::Key::Escape))) return finding;
    }
    if (running()) return fail("it did not end after " + std::to_string(escapesAllowed) + " Escapes");
    return std::nullopt;
}

// The screen is dumped before the session is destroyed. Dropping the session makes running()
// false, so start() must come before the next input.
Finding Driver::fail(const std::string& what) {
    Finding finding{what, session_ ? session_->screenDump() : "", sinceStart_};
    session_.reset();
    return finding;
}

// Made without loadOnStart because recorded inputs already contain the load line; with it the
// world would be loaded twice.
std::optional<Finding> replay(const std::vector<std::string>& inputs) {
    Driver driver(false);
    for (const std::string& input : inputs) {
        // An input may have ended the program properly at the menu, so the next one needs a fresh
        // start.
        if (!driver.running())
            if (auto finding = driver.start()) return finding;
        if (auto finding = driver.send(input)) return finding;
    }
    return driver.stop();
}

}  // namespace soak
