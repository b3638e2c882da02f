// Encoders for one member of a saved entity each: the key in double quotes,
// a colon, the value and a trailing comma. Every member and every entry of a
// list of references ends in a comma; the strings of a list of strings are
// only separated by commas, with none after the last.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "world/entity.h"

// A document being written into one buffer that grows as it fills: keys,
// numbers and escaped strings go straight into it, with no text of their own
// on the way.
class JsonText {
public:
    explicit JsonText(size_t expectedBytes = 0);

    // Defined here, so that where a key is a literal its length is known
    // where it is written.
    void intMember(std::string_view key, int32_t value) {
        openMember(key);
        integer(value);
        putChar(',');
    }
    void boolMember(std::string_view key, bool value) {
        openMember(key);
        if (value)
            raw("true,");
        else
            raw("false,");
    }
    // Double quote and backslash get a backslash, bytes below 0x20 become
    // JSON escapes; every other byte, 0x80 and above included, is copied as
    // it is.
    void stringMember(std::string_view key, const std::string& value) {
        openMember(key);
        quoted(value);
        raw(",");
    }
    // Nothing for a null reference: a missing member is how the format says
    // "none".
    void linkMember(std::string_view key, const DungeonEntity* target) {
        if (target) intMember(key, target->uid);
    }
    void stringListMember(std::string_view key, const std::vector<std::string>& values) {
        openMember(key);
        raw("[");
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0) raw(",");
            quoted(values[i]);
        }
        raw("],");
    }
    // Null entries (left by uids a file could not resolve) have no written
    // form and are skipped.
    template <class T>
    void linkListMember(std::string_view key, const std::vector<T*>& targets) {
        openMember(key);
        raw("[");
        for (const T* target : targets) {
            if (!target) continue;
            integer(target->uid);
            putChar(',');
        }
        raw("],");
    }

    void raw(std::string_view text) {
        ensure(text.size());
        put(text.data(), text.size());
    }

    // The text written so far; the buffer is left empty.
    std::string take();
    // The text written so far, valid until more is written.
    std::string_view written() const { return {text_.data(), used_}; }
    // Starts again from nothing, keeping the room the buffer has, so that
    // one buffer can hold one text after another.
    void clear() { used_ = 0; }

private:
    void openMember(std::string_view key) {
        ensure(key.size() + 3);
        putChar('"');
        put(key.data(), key.size());
        put("\":", 2);
    }
    void ensure(size_t bytes) {
        if (text_.size() - used_ < bytes) grow(bytes);
    }
    void grow(size_t bytes);
    void put(const char* bytes, size_t count) {
        std::memcpy(text_.data() + used_, bytes, count);
        used_ += count;
    }
    // Only after ensure has made room.
    void putChar(char ch) { text_[used_++] = ch; }
    // Writes the number and makes room for one byte after it.
    void integer(int32_t value);
    void quoted(std::string_view text);

    // Longer than what is written: `used_` bytes of it hold the text, and
    // the rest is room made ahead.
    std::string text_;
    size_t used_ = 0;
};
