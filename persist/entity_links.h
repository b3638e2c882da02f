// Turning the uids of a file's entity into references, once every entity of
// the file exists.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "world/entity.h"
#include "world/fields.h"

// What a loader offers an entity while it turns the uids read from a file into
// references. A uid that matches nothing gives null (a null entry in a list).
class LinkSource {
public:
    virtual ~LinkSource() = default;
    virtual DungeonEntity* link(std::string_view key, Registry where) const = 0;
    // Valid until the next call.
    virtual std::span<DungeonEntity* const> linkList(std::string_view key, Registry where) const = 0;

    // The registry named by `where` holds only entities of type T, so the
    // downcast is safe.
    template <class T>
    T* linkAs(std::string_view key, Registry where) const {
        return static_cast<T*>(link(key, where));
    }
    template <class T>
    std::vector<T*> linkListAs(std::string_view key, Registry where) const {
        const std::span<DungeonEntity* const> found = linkList(key, where);
        std::vector<T*> out;
        out.reserve(found.size());
        for (DungeonEntity* e : found) out.push_back(static_cast<T*>(e));
        return out;
    }
};

// Sets the entity's parent and every reference and list of references of its
// kind from the links. The player, never saved, is left alone.
void resolveLinks(DungeonEntity& entity, const LinkSource& links);
