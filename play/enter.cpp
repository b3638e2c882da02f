#include "play/enter.h"

#include "play/visit.h"
#include "world/registry.h"

std::unique_ptr<Screen> startVisit() { return visitFrom(*startRoom, *startNewPlayer()); }
