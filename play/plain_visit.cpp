/*
 * Runs a visit as a dialogue of printed lines: it begins the session, prints the opening, then
 * reads an input, lets the shared input handler act on it and prints what the message log gained.
 * The loop ends when the handler says to leave.
 */
#include "play/plain_visit.h"

#include "play/message_log.h"
#include "play/visit_map_screen.h"
#include "text/wording.h"
#include "ui/failure.h"
#include "ui/line_mode.h"

PlainVisit::PlainVisit(World& world, DungeonRoom& start, DungeonPlayer& player, bool asksBeforeLeaving)
    : Visit(world), start_(start), player_(player), input_(session_, asksBeforeLeaving) {}

ScreenResult PlainVisit::run() {
    LineMode& lines = *lineMode();
    lines.takenOver();
    printFrom(session_.begin(&start_, &player_).firstMessage);
    const EndingPutsDown putDown(session_);
    for (bool visiting = true; visiting;) {
        const Input input = lines.readInput("> ");
        const size_t before = session_.state().messageLog.size();
        PlayInput::Then then = PlayInput::Then::Draw;
        // After a failure `then` is still Draw, so the reply is printed and the visit goes on.
        if (!survived([&] { then = input_.handle(input); })) session_.state().say(somethingWentWrongReply);
        // A line's first message echoes it, which the prompt's line shows.
        const bool echoed = input.kind == InputKind::Line && session_.state().messageLog.size() > before;
        // With 5 messages before a line, its echo is at index 5, so printing starts at 6; other
        // inputs print from 5.
        printFrom(before + (echoed ? 1 : 0));
        if (then == PlayInput::Then::ShowMap) printMap();
        visiting = then != PlayInput::Then::Leave;
    }
    return {};
}

void PlainVisit::printFrom(size_t first) {
    LineMode& lines = *lineMode();
    const std::vector<std::string>& log = session_.state().messageLog;
    for (size_t i = first; i < log.size(); ++i)
        for (const std::string& line : plainLines(log[i])) lines.print(line);
}

void PlainVisit::printMap() {
    VisitMapScreen map(session_.state());
    if (!survived([&] { map.run(); })) lineMode()->print(somethingWentWrongReply);
}
