// How the pickers read a typed uid: the whole first word must be a decimal
// integer; the entry is looked up among those the picker offers.
#pragma once

#include <string>
#include <vector>

#include "world/entity.h"

// The first entry whose uid the decimal word names; nullptr when none has it,
// which includes a number no uid can hold.
template <class T>
T* entryWithUid(const std::vector<T*>& entries, const std::string& word);

// The offered list without its null entries.
template <class T>
std::vector<T*> withoutNulls(std::vector<T*> entries);
