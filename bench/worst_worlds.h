// Worlds at the edges of what an author can make, each with a plain
// counterpart of the same size, so that a benchmark shows at once any work
// that grows faster than the world:
//
//   hub          a room with N doors, each to a cell with a door back
//   hub_plain    the same with plain exits
//   doors        a room with N doors that lead back into it
//   doors_plain  the same with plain exits
//   exits        a room with N plain exits, each to a room of its own
//   exits_plain  N rooms in a ring, each with one exit to the next
//   container    a room with an open chest of N objects
//   container_plain  the N objects lying in the room itself
//   nested       N open boxes, each inside the one before, the first in the room
//   nested_plain the N boxes side by side in the room
//   proximity    N objects in the room, each with a Proximity trigger (held no)
//   age          the same objects with Age triggers; both fire every turn
//   description  a room whose description is N bytes of prose with markup
//   description_plain  the same room with a description of 4 KB, more than
//                a screen shows
//   generated    the generated world of about N entities (world_generator.h)
//
// Every room but the generated ones holds a takeable pebble.
#pragma once

#include <cstddef>
#include <string>

#include "world/entity.h"
#include "world/world.h"

// Builds the world of that name into an empty world and returns the start
// room, where the player begins; throws for a name not listed above.
DungeonRoom& buildWorstWorld(World& world, const std::string& name, size_t size);

// A description of about `bytes` bytes: words with markup, spaces and line
// breaks.
std::string proseOfSize(size_t bytes);
