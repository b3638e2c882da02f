/*
 * Builds the visit for the display in use, chosen once here, so callers run either kind as a
 * Visit.
 */
#include "play/visit.h"

#include "play/plain_visit.h"
#include "play/play_screen.h"
#include "ui/line_mode.h"

std::unique_ptr<Visit> visitFrom(World& world, DungeonRoom& start, DungeonPlayer& player, bool asksBeforeLeaving) {
    if (lineMode()) return std::make_unique<PlainVisit>(world, start, player, asksBeforeLeaving);
    return std::make_unique<PlayScreen>(world, start, player, asksBeforeLeaving);
}
