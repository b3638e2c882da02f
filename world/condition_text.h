// A condition read out as a short sentence, for the editors' lists and the
// check.
#pragma once

#include <string>

#include "world/entity.h"

std::string conditionSentence(const DungeonCondition& condition);
