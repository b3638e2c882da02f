// Each kind's fields, declared once, in the order the file writes them: what
// the file calls a field, what a new entity and a file without it start with,
// whether play may change it, and for references where their uids are looked
// up and whether the entity holds what they list. Saving, loading, linking,
// destroying, a new entity's values, the play-test's copy of what play
// changes and the save-format reference all walk these tables, so a field is
// one line here plus the code that gives it its meaning.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "world/entity.h"

// The registry a stored uid is looked up in.
enum class Registry {
    Entities,
    Rooms,
    Objects,
    Creatures,
    Exits,
    Actions,
    Triggers,
    Effects,
    Counters,
    Conditions,
    Descriptions,
    Verbs,
};

// When a field goes into the file.
enum class Written {
    Always,
    // Only when it holds something other than a new entity's value (a list:
    // when it is not empty), so that files without it read the same.
    WhenUsed,
    // Never: it lives only while the program runs (an object's age).
    Never,
};

enum class FieldType { Int, Bool, String, StringList, Link, LinkList };

template <class Value>
struct FieldValue;
template <>
struct FieldValue<int32_t> {
    static constexpr FieldType type = FieldType::Int;
    using Default = int32_t;
    static constexpr Default zero = 0;
};
template <>
struct FieldValue<bool> {
    static constexpr FieldType type = FieldType::Bool;
    using Default = bool;
    static constexpr Default zero = false;
};
template <>
struct FieldValue<std::string> {
    static constexpr FieldType type = FieldType::String;
    using Default = const char*;
    static constexpr Default zero = "";
};
template <>
struct FieldValue<std::vector<std::string>> {
    static constexpr FieldType type = FieldType::StringList;
    using Default = std::nullptr_t;
    static constexpr Default zero = nullptr;
};
template <class T>
struct FieldValue<T*> {
    static constexpr FieldType type = FieldType::Link;
    using Target = T;
    using Default = std::nullptr_t;
    static constexpr Default zero = nullptr;
};
template <class T>
struct FieldValue<std::vector<T*>> {
    static constexpr FieldType type = FieldType::LinkList;
    using Target = T;
    using Default = std::nullptr_t;
    static constexpr Default zero = nullptr;
};

template <auto Member>
struct Field;

// One field of a kind. Numbers, flags and texts have defaults; a new list
// is empty and a new reference none.
template <class Owner, class Value, Value Owner::*Member>
struct Field<Member> {
    using Type = Value;
    using Default = typename FieldValue<Value>::Default;
    static constexpr FieldType type = FieldValue<Value>::type;

    // The member's name in the file.
    std::string_view key;
    // What a new entity starts with.
    Default fresh = FieldValue<Value>::zero;
    // What a file gives when the member is missing or of another JSON type.
    Default missing = FieldValue<Value>::zero;
    // References: the registry their uids are looked up in.
    Registry in = Registry::Entities;
    // Lists of references: entries of this kind go with the entity when it
    // is destroyed; the others are only referred to.
    EntityKind holds = KindNone;
    // Whether play may change it, so that a play-test puts it back.
    bool playChanges = false;
    Written written = Written::Always;

    static Value& of(Owner& entity) { return entity.*Member; }
    static const Value& of(const Owner& entity) { return entity.*Member; }
};

inline constexpr Field<&DungeonEntity::uid> uidField{.key = "uid"};
inline constexpr Field<&DungeonEntity::parent> parentField{.key = "parent"};
inline constexpr Field<&DungeonEntity::names> namesField{.key = "names"};

template <class T>
struct FieldsOf;

template <>
struct FieldsOf<DungeonRoom> {
    using R = DungeonRoom;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        namesField,
        Field<&R::description>{.key = "description"},
        // Effects light rooms and darken them.
        Field<&R::hasLight>{.key = "hasLight", .fresh = true, .playChanges = true},
        Field<&R::objects>{.key = "objects", .in = Registry::Objects, .holds = KindObject, .playChanges = true},
        Field<&R::creatures>{.key = "creatures", .in = Registry::Creatures, .holds = KindCreature, .playChanges = true},
        Field<&R::exits>{.key = "exits", .in = Registry::Exits, .holds = KindExit},
        Field<&R::descriptions>{.key = "descriptions", .in = Registry::Descriptions, .holds = KindDescription,
                                .written = Written::WhenUsed},
    };
};

template <>
struct FieldsOf<DungeonObject> {
    using O = DungeonObject;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        namesField,
        Field<&O::description>{.key = "description"},
        Field<&O::durability>{.key = "durability", .fresh = 100},
        Field<&O::mass>{.key = "mass", .fresh = 1},
        Field<&O::size>{.key = "size", .fresh = 1},
        Field<&O::canOpen>{.key = "canOpen"},
        // A file without it leaves the object takeable, as a new one is.
        Field<&O::canTake>{.key = "canTake", .fresh = true, .missing = true},
        Field<&O::isOpen>{.key = "isOpen", .playChanges = true},
        Field<&O::isLight>{.key = "isLight"},
        Field<&O::isSurface>{.key = "isSurface"},
        Field<&O::contents>{.key = "contents", .in = Registry::Objects, .holds = KindObject, .playChanges = true},
        Field<&O::actions>{.key = "actions", .in = Registry::Actions, .holds = KindAction},
        Field<&O::triggers>{.key = "triggers", .in = Registry::Triggers, .holds = KindTrigger},
        Field<&O::ontops>{.key = "ontops", .in = Registry::Objects, .holds = KindObject, .playChanges = true},
        Field<&O::descriptions>{.key = "descriptions", .in = Registry::Descriptions, .holds = KindDescription,
                                .written = Written::WhenUsed},
        Field<&O::isWearable>{.key = "isWearable", .written = Written::WhenUsed},
        Field<&O::isWorn>{.key = "isWorn", .playChanges = true, .written = Written::WhenUsed},
        Field<&O::startCarried>{.key = "startCarried", .written = Written::WhenUsed},
        Field<&O::startWorn>{.key = "startWorn", .written = Written::WhenUsed},
        Field<&O::isLocked>{.key = "isLocked", .playChanges = true, .written = Written::WhenUsed},
        Field<&O::key>{.key = "key", .in = Registry::Objects, .written = Written::WhenUsed},
        Field<&O::lockedText>{.key = "lockedText", .written = Written::WhenUsed},
        // Each turn of play ages the objects it visits.
        Field<&DungeonEntity::age>{.key = "age", .playChanges = true, .written = Written::Never},
    };
};

template <>
struct FieldsOf<DungeonCreature> {
    using C = DungeonCreature;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        namesField,
        Field<&C::description>{.key = "description"},
        Field<&C::hitpoints>{.key = "hitpoints", .fresh = 100, .playChanges = true},
        Field<&C::alignment>{.key = "alignment"},
        Field<&C::objects>{.key = "objects", .in = Registry::Objects, .holds = KindObject, .playChanges = true},
    };
};

template <>
struct FieldsOf<DungeonExit> {
    using E = DungeonExit;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        namesField,
        Field<&E::isOpen>{.key = "isOpen", .fresh = true, .playChanges = true},
        Field<&E::isDoor>{.key = "isDoor"},
        Field<&E::distance>{.key = "distance", .fresh = 1},
        Field<&E::travelText>{.key = "travelText"},
        Field<&E::openingText>{.key = "openingText"},
        Field<&E::closingText>{.key = "closingText"},
        Field<&E::openText>{.key = "openText"},
        Field<&E::closedText>{.key = "closedText"},
        Field<&E::room>{.key = "room", .in = Registry::Rooms},
        Field<&E::conditions>{.key = "conditions", .in = Registry::Conditions, .holds = KindCondition,
                              .written = Written::WhenUsed},
        Field<&E::refusal>{.key = "refusal", .written = Written::WhenUsed},
        Field<&E::isLocked>{.key = "isLocked", .playChanges = true, .written = Written::WhenUsed},
        Field<&E::key>{.key = "key", .in = Registry::Objects, .written = Written::WhenUsed},
        Field<&E::lockedText>{.key = "lockedText", .written = Written::WhenUsed},
    };
};

template <>
struct FieldsOf<DungeonEffect> {
    using E = DungeonEffect;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        Field<&E::type>{.key = "type"},
        Field<&E::output>{.key = "output"},
        Field<&E::magnitude>{.key = "magnitude"},
        Field<&E::speed>{.key = "speed"},
        Field<&E::transforms>{.key = "transforms", .in = Registry::Objects},
        Field<&E::conditions>{.key = "conditions", .in = Registry::Conditions, .holds = KindCondition,
                              .written = Written::WhenUsed},
        Field<&E::target>{.key = "target", .written = Written::WhenUsed},
    };
};

// "type" comes right after "parent", as for effects; files written before
// triggers kept their type read as 0, a new trigger's type.
template <>
struct FieldsOf<DungeonTrigger> {
    using T = DungeonTrigger;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        Field<&T::type>{.key = "type"},
        Field<&T::needToHold>{.key = "needToHold", .fresh = true},
        Field<&T::output>{.key = "output"},
        Field<&T::magnitude>{.key = "magnitude", .fresh = 1},
        Field<&T::objects>{.key = "objects", .in = Registry::Objects},
        Field<&T::rooms>{.key = "rooms", .in = Registry::Rooms},
        Field<&T::creatures>{.key = "creatures", .in = Registry::Creatures},
        Field<&T::effects>{.key = "effects", .in = Registry::Effects, .holds = KindEffect},
        Field<&T::conditions>{.key = "conditions", .in = Registry::Conditions, .holds = KindCondition,
                              .written = Written::WhenUsed},
    };
};

// A file may link any kind among the effects; only the effects are the
// action's own.
template <>
struct FieldsOf<DungeonAction> {
    using A = DungeonAction;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        namesField,
        Field<&A::needToHold>{.key = "needToHold", .fresh = true},
        Field<&A::output>{.key = "output"},
        Field<&A::effects>{.key = "effects", .holds = KindEffect},
        Field<&A::targets>{.key = "targets"},
        Field<&A::conditions>{.key = "conditions", .in = Registry::Conditions, .holds = KindCondition,
                              .written = Written::WhenUsed},
        Field<&A::refusal>{.key = "refusal", .written = Written::WhenUsed},
    };
};

template <>
struct FieldsOf<DungeonCounter> {
    using C = DungeonCounter;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        namesField,
        // The value the world holds now: a visit starts from it and changes it.
        Field<&C::value>{.key = "value", .playChanges = true},
        Field<&C::isScore>{.key = "isScore"},
        Field<&C::maximum>{.key = "maximum"},
    };
};

template <>
struct FieldsOf<DungeonCondition> {
    using C = DungeonCondition;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        Field<&C::type>{.key = "type"},
        Field<&C::negated>{.key = "negated"},
        Field<&C::subject>{.key = "subject"},
        Field<&C::place>{.key = "place"},
        Field<&C::comparison>{.key = "comparison"},
        Field<&C::number>{.key = "number"},
    };
};

template <>
struct FieldsOf<DungeonDescription> {
    using D = DungeonDescription;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        Field<&D::text>{.key = "text"},
        Field<&D::conditions>{.key = "conditions", .in = Registry::Conditions, .holds = KindCondition},
    };
};

template <>
struct FieldsOf<DungeonVerb> {
    using V = DungeonVerb;
    static constexpr auto table = std::tuple{
        uidField,
        parentField,
        namesField,
        Field<&V::verb>{.key = "verb"},
    };
};

// The player is never saved; a visit makes one of its own.
template <>
struct FieldsOf<DungeonPlayer> {
    using P = DungeonPlayer;
    static constexpr auto table = std::tuple{
        Field<&P::hitpoints>{.key = "hitpoints", .fresh = 100, .written = Written::Never},
        Field<&P::maxHitpoints>{.key = "maxHitpoints", .fresh = 100, .written = Written::Never},
        Field<&P::inventory>{.key = "inventory", .in = Registry::Objects, .written = Written::Never},
    };
};

// Calls visit on each field of the kind's table, in order.
template <class T, class Visit>
constexpr void forEachField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, FieldsOf<T>::table);
}

// A member written only when used must read as a new entity's value when it
// is left out, or a world saved and loaded again would not be the same.
template <class T>
constexpr bool leftOutReadsAsFresh() {
    bool same = true;
    forEachField<T>([&](const auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if (field.written != Written::WhenUsed) return;
        if constexpr (F::type == FieldType::String)
            same = same && std::string_view(field.fresh) == std::string_view(field.missing);
        else if constexpr (F::type == FieldType::Int || F::type == FieldType::Bool)
            same = same && field.fresh == field.missing;
    });
    return same;
}
static_assert(leftOutReadsAsFresh<DungeonRoom>() && leftOutReadsAsFresh<DungeonObject>() &&
              leftOutReadsAsFresh<DungeonCreature>() && leftOutReadsAsFresh<DungeonExit>() &&
              leftOutReadsAsFresh<DungeonAction>() && leftOutReadsAsFresh<DungeonTrigger>() &&
              leftOutReadsAsFresh<DungeonEffect>() && leftOutReadsAsFresh<DungeonCounter>() &&
              leftOutReadsAsFresh<DungeonCondition>() && leftOutReadsAsFresh<DungeonDescription>() &&
              leftOutReadsAsFresh<DungeonVerb>());

// Calls visit with std::type_identity of the kind's type; the saved kinds
// and the player.
template <class Visit>
void withKind(int32_t kind, Visit&& visit) {
    switch (kind) {
        case KindRoom: return visit(std::type_identity<DungeonRoom>{});
        case KindObject: return visit(std::type_identity<DungeonObject>{});
        case KindCreature: return visit(std::type_identity<DungeonCreature>{});
        case KindExit: return visit(std::type_identity<DungeonExit>{});
        case KindAction: return visit(std::type_identity<DungeonAction>{});
        case KindTrigger: return visit(std::type_identity<DungeonTrigger>{});
        case KindEffect: return visit(std::type_identity<DungeonEffect>{});
        case KindCounter: return visit(std::type_identity<DungeonCounter>{});
        case KindCondition: return visit(std::type_identity<DungeonCondition>{});
        case KindDescription: return visit(std::type_identity<DungeonDescription>{});
        case KindVerb: return visit(std::type_identity<DungeonVerb>{});
        case KindPlayer: return visit(std::type_identity<DungeonPlayer>{});
        default: return;
    }
}

// Calls visit with the entity as its own kind. Each kind's constructor sets
// its code, so the code names the type to cast to.
template <class Visit>
void asItsKind(DungeonEntity& entity, Visit&& visit) {
    withKind(entity.kind, [&]<class T>(std::type_identity<T>) { visit(static_cast<T&>(entity)); });
}
template <class Visit>
void asItsKind(const DungeonEntity& entity, Visit&& visit) {
    withKind(entity.kind, [&]<class T>(std::type_identity<T>) { visit(static_cast<const T&>(entity)); });
}

// Calls visit on every list of references of the entity, with the kind of
// what the list holds (KindNone when it holds nothing).
template <class Entity, class Visit>
void forEachLinkList(Entity& entity, Visit&& visit) {
    asItsKind(entity, [&]<class T>(T& typed) {
        forEachField<std::remove_const_t<T>>([&](const auto& field) {
            if constexpr (std::remove_cvref_t<decltype(field)>::type == FieldType::LinkList)
                visit(field.of(typed), field.holds);
        });
    });
}

// Gives every field of a new entity its fresh value.
template <class T>
void setFreshValues(T& entity) {
    forEachField<T>([&](const auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (F::type == FieldType::Int || F::type == FieldType::Bool || F::type == FieldType::String)
            field.of(entity) = field.fresh;
    });
}
