// Encoders for one member of a saved entity each: the key in double quotes,
// a colon, the value and a trailing comma. Every member and every entry of a
// list of references ends in a comma; the strings of a list of strings are
// only separated by commas, with none after the last.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "world/entity.h"

// A document being written into one buffer that grows as it fills: keys,
// numbers and escaped strings go straight into it, with no text of their own
// on the way. JsonMembers writes into it.
class JsonText {
public:
    explicit JsonText(size_t expectedBytes = 0);

    void raw(std::string_view text) {
        ensure(text.size());
        std::memcpy(text_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }

    // The text written so far; the buffer is left empty.
    std::string take();
    // The text written so far, valid until more is written.
    std::string_view written() const { return {text_.data(), used_}; }
    // Starts again from nothing, keeping the room the buffer has, so that
    // one buffer can hold one text after another.
    void clear() { used_ = 0; }

private:
    friend class JsonMembers;

    char* next() { return text_.data() + used_; }
    char* limit() { return text_.data() + text_.size(); }
    void moveTo(const char* at) { used_ = static_cast<size_t>(at - text_.data()); }
    void ensure(size_t bytes) {
        if (text_.size() - used_ < bytes) grow(bytes);
    }
    void grow(size_t bytes);

    // Longer than what is written: `used_` bytes of it hold the text, and
    // the rest is room made ahead.
    std::string text_;
    size_t used_ = 0;
};

// Writes into a JsonText through a place of its own, which the compiler can
// keep in registers: a byte written through the buffer's own fields would
// make it read them again after every byte. What is out of line is handed
// the place rather than this object, which then need not be kept up to date
// in memory around each call. The text has what was written once this is
// gone.
class JsonMembers {
public:
    explicit JsonMembers(JsonText& text) : text_(text), place_{text.next(), text.limit()} {}
    ~JsonMembers() { text_.moveTo(place_.at); }
    JsonMembers(const JsonMembers&) = delete;
    JsonMembers& operator=(const JsonMembers&) = delete;

    void intMember(std::string_view key, int32_t value) {
        openMember(key);
        integer(value);
        byte(',');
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
    void stringMember(std::string_view key, std::string_view value) {
        openMember(key);
        quoted(value);
        byte(',');
    }
    // Nothing for a null reference: a missing member is how the format says
    // "none".
    void linkMember(std::string_view key, const DungeonEntity* target) {
        if (target) intMember(key, target->uid);
    }
    void stringListMember(std::string_view key, const std::vector<std::string>& values) {
        openMember(key);
        byte('[');
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0) byte(',');
            quoted(values[i]);
        }
        raw("],");
    }
    // Null entries (left by uids a file could not resolve) have no written
    // form and are skipped.
    template <class T>
    void linkListMember(std::string_view key, const std::vector<T*>& targets) {
        openMember(key);
        byte('[');
        for (const T* target : targets) {
            if (!target) continue;
            integer(target->uid);
            byte(',');
        }
        raw("],");
    }

    void raw(std::string_view text) {
        room(text.size());
        put(text);
    }
    void byte(char ch) {
        room(1);
        *place_.at++ = ch;
    }

private:
    // Where the next byte goes, and where the room made for it ends.
    struct Place {
        char* at;
        char* end;
    };

    // The longest int32 in decimal, its sign included.
    static constexpr size_t longestInteger = 11;

    void openMember(std::string_view key) {
        room(key.size() + 3);
        *place_.at++ = '"';
        put(key);
        put("\":");
    }
    void integer(int32_t value) {
        room(longestInteger);
        place_.at = std::to_chars(place_.at, place_.at + longestInteger, value).ptr;
    }
    void quoted(std::string_view text) { place_ = quotedAt(text_, place_, text); }
    // Only once room is made.
    void put(std::string_view bytes) {
        std::memcpy(place_.at, bytes.data(), bytes.size());
        place_.at += bytes.size();
    }
    void room(size_t bytes) {
        if (static_cast<size_t>(place_.end - place_.at) < bytes) place_ = grown(text_, place_, bytes);
    }
    static Place grown(JsonText& text, Place place, size_t bytes);
    static Place quotedAt(JsonText& text, Place place, std::string_view value);

    JsonText& text_;
    Place place_;
};
