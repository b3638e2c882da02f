/*
 * Lists a holder's variants as pane lines and passes adding, editing and deleting to the shared
 * list helpers with DescriptionEditor as the editor. Null entries among the conditions are passed
 * over.
 */
#include "editor/variant_list.h"

#include <memory>

#include "editor/description_editor.h"
#include "world/condition_text.h"

namespace {

// "cloak is carried and hook is open: The hook..." or, with no conditions,
// "always: The hook...".
std::string variantLine(const DungeonDescription& variant) {
    // Stays empty until a condition is found, which decides both where " and " goes and whether
    // the always text stands in. A list of nothing but nulls therefore reads as always.
    std::string when;
    for (const DungeonCondition* c : variant.conditions)
        if (c) when += (when.empty() ? "" : " and ") + conditionSentence(*c);
    return (when.empty() ? std::string(alwaysShownText) : when) + ": ";
}

}  // namespace

void addVariantLines(std::vector<std::string>& lines, const std::vector<DungeonDescription*>& list) {
    const std::vector<DungeonDescription*> shown = shownEntries(list);
    if (shown.empty()) return;
    lines.push_back("[Add/Del/Edit #](Variant):");
    for (const DungeonDescription* d : shown) lines.push_back(fittedTextLine("  ", variantLine(*d) + d->text));
}

Outcome addVariant(Authoring& authoring, DungeonEntity& holder, std::vector<DungeonDescription*>& list) {
    // The variant is made in the world first, then joined to the holder's list as its editor
    // opens.
    DungeonDescription* variant = createEntity<DungeonDescription>(authoring.world);
    return appendAndEdit<DescriptionEditor>(authoring, holder, list, *variant);
}

Outcome editVariant(Authoring& authoring, const std::vector<DungeonDescription*>& list, const WordList& words) {
    return editNumbered<DescriptionEditor>(authoring, list, words, whichVariantReply);
}

Outcome deleteVariant(Authoring& authoring, const std::vector<DungeonDescription*>& list, const WordList& words) {
    return deleteNumbered(authoring, list, words, whichVariantReply);
}
