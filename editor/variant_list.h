// The further descriptions of a room or object, each shown in place of the
// description while its conditions hold, as their editors show and change
// them: "add variant", "edit variant N" and "del variant N", numbered as
// listed.
#pragma once

#include <string>
#include <vector>

#include "editor/editing.h"

// The label and one line per variant: when it shows and how it begins.
// Nothing at all while there are none; the editors' help tells of the
// commands.
void addVariantLines(std::vector<std::string>& lines, const std::vector<DungeonDescription*>& list);

// A new variant of the holder, and its editor.
Outcome addVariant(Authoring& authoring, DungeonEntity& holder, std::vector<DungeonDescription*>& list);
Outcome editVariant(Authoring& authoring, const std::vector<DungeonDescription*>& list, const WordList& words);
Outcome deleteVariant(Authoring& authoring, const std::vector<DungeonDescription*>& list, const WordList& words);
