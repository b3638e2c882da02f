// Builders for the entities of a save file, one per array element. The
// entities take their uids from the file, join no registry, and hold no links
// yet: the loader resolves those once the whole file has been read.
#pragma once

#include <json.h>

#include <memory>

#include "world/entity.h"

std::unique_ptr<DungeonEntity> readEntity(EntityKind kind, const json_value& object);
