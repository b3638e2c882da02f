// The conditions of an action, effect, trigger, exit or description as
// their editors show and change them: "add condition [TYPE]", "edit
// condition N" and "del condition N", numbered as listed.
#pragma once

#include <string>
#include <vector>

#include "editor/editing.h"

// The label and one line per condition, read out. Editors that had no
// conditions before show none of it while there are none; their help tells
// of the commands.
void addConditionLines(std::vector<std::string>& lines, const std::vector<DungeonCondition*>& list);
void addConditionLinesEvenWhenNone(std::vector<std::string>& lines, const std::vector<DungeonCondition*>& list);

// A new condition of the type the words from the third on name (Carried when
// they name none), in the holder's list, and its editor.
Outcome addCondition(Authoring& authoring, DungeonEntity& holder, std::vector<DungeonCondition*>& list,
                     const WordList& words);
Outcome editCondition(Authoring& authoring, const std::vector<DungeonCondition*>& list, const WordList& words);
Outcome deleteCondition(Authoring& authoring, const std::vector<DungeonCondition*>& list, const WordList& words);
