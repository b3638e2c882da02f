// A clean world for each test, and small builders for entities.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "world/entity.h"
#include "world/registry.h"

// The world lives in globals, so it is emptied on both sides of a test: nothing leaks in from
// before or out to the next.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { clearWorld(); }
    void TearDown() override { clearWorld(); }
};

template <class T>
T* named(std::initializer_list<const char*> names) {
    // The entity sits in no room or container until the test lists it there.
    T* e = new T();
    for (const char* n : names) e->addName(n);
    return e;
}

inline DungeonObject* object(const char* name) { return named<DungeonObject>({name}); }

inline DungeonObject* container(const char* name, bool open) {
    DungeonObject* o = object(name);
    o->canOpen = true;
    o->isOpen = open;
    return o;
}
