/*
 * Checks the helpers behind the lists of effects: which entries are shown, how a typed position or
 * type name is looked up, and how a new effect is attached to its holder. They are called directly
 * on a world, without a terminal.
 */
#include "editor/effect_list.h"

#include <gtest/gtest.h>

#include "editor/editing.h"
#include "world_fixture.h"

namespace {

class EffectList : public WorldTest {};

TEST_F(EffectList, OnlyEffectsAreShownAndCounted) {
    auto* first = createEntity<DungeonEffect>(world);
    auto* second = createEntity<DungeonEffect>(world);
    second->type = 99;  // outside the table, as a file can leave it
    DungeonObject* lamp = object("lamp");

    // An action's list may hold anything a file linked there.
    const std::vector<DungeonEntity*> actionList = {nullptr, first, lamp, nullptr, second};
    // Null entries and the lamp are skipped without leaving a gap, so the second effect, at index
    // 4, is shown as number 2.
    EXPECT_EQ(shownEffects(actionList), (std::vector<DungeonEffect*>{first, second}));
    const std::vector<DungeonEffect*> triggerList = {first, nullptr, second, nullptr};
    const auto shown = shownEffects(triggerList);
    EXPECT_EQ(shown, (std::vector<DungeonEffect*>{first, second}));

    std::vector<std::string> lines;
    addEffectLines(lines, shown);
    EXPECT_EQ(lines, (std::vector<std::string>{"  Heal", "  Unknown"}));

    // Positions count from 1 and take digits only, so signs and trailing letters are refused. The
    // longest number is 2^64 + 1, which would wrap round to 1 in 64 bits and wrongly pick the
    // first effect.
    const struct {
        const char* word;
        DungeonEffect* found;
    } cases[] = {
        {"1", first},  {"2", second}, {"02", second},  {"0", nullptr},  {"3", nullptr},
        {"", nullptr}, {"x", nullptr}, {"-1", nullptr}, {"+1", nullptr}, {"1x", nullptr},
        {"18446744073709551617", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(entryAtPosition(shown, c.word), c.found) << c.word;
    EXPECT_EQ(entryAtPosition(std::vector<DungeonEffect*>{}, "1"), nullptr);
}

TEST_F(EffectList, TypeNamesMatchWholeInAnyCase) {
    const struct {
        const char* text;
        bool found;
        int32_t index;
    } cases[] = {
        {"heal", true, 0},     {"DAMAGE", true, 1}, {"aTTack", true, 2}, {"Transform", true, 3},
        {"fire", false, 9},    {"", false, 9},      {"hea", false, 9},   {"heal ", false, 9},
    };
    for (const auto& c : cases) {
        // No type has index 9 here, so finding it unchanged shows that a failed lookup does not
        // write to the index.
        int32_t index = 9;
        EXPECT_EQ(typeIndexOf(effectTypeNames, c.text, index), c.found) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
    }
}

TEST_F(EffectList, AppendedEffectBelongsToItsHolder) {
    auto* action = createEntity<DungeonAction>(world);
    // An unknown type name still makes an effect, of type Heal.
    DungeonEffect& fire = appendEffect(world, *action, action->effects, "fire");
    DungeonEffect& transform = appendEffect(world, *action, action->effects, "TRANSFORM");
    EXPECT_EQ(fire.type, EffectHeal);
    EXPECT_EQ(transform.type, EffectTransform);
    EXPECT_EQ(transform.parent, action);
    EXPECT_EQ(action->effects, (std::vector<DungeonEntity*>{&fire, &transform}));
    EXPECT_EQ(world.effects, (std::vector<DungeonEffect*>{&fire, &transform}));
}

}  // namespace
