// The world as strict JSON, for other tools (jq, Python's json module): the
// save text without its trailing commas, its strings valid UTF-8 with every
// control character escaped.
#pragma once

#include <string>

#include "world/world.h"

// The save text of the world, made strict, ending in a line break.
std::string exportJson(const World& world);

// The save format's text made strict: a comma before a closing bracket or
// brace is left out; inside strings the line-break byte becomes \n, a byte
// that starts no UTF-8 character \ufffd, and DEL and the C1 controls \u
// escapes like the C0 ones the save writes already.
std::string strictJson(const std::string& text);
