// Builds realistic worlds straight into a world's registries, for benchmarks: rooms
// joined by exits, objects nested in open and closed containers and lying on
// tables, creatures carrying things, and objects with actions and triggers
// whose effects heal or transform.
#pragma once

#include <cstddef>

#include "world/world.h"

// Adds about `entityCount` entities (never fewer than one room's worth) to
// the world and makes the first new room the start room; the same seed gives
// the same world.
void generateWorld(World& world, size_t entityCount, unsigned seed);

// Gives every room and every object of the world a further description with
// a condition (the player in the room; the object carried), and every
// trigger of an object lying in a room the condition that it lies there.
void addConditions(World& world);
