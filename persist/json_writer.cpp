#include "persist/json_writer.h"

namespace {

void appendKey(std::string& out, const char* key) {
    out += '"';
    out += key;
    out += "\":";
}

void appendControlEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        default: break;
    }
    static const char hex[] = "0123456789abcdef";
    out += "\\u00";
    out += hex[c >> 4];
    out += hex[c & 0xF];
}

}  // namespace

void appendEscaped(std::string& out, const std::string& text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            appendControlEscape(out, c);
        } else {
            out += ch;
        }
    }
}

std::string jsonInt(const char* key, int32_t value) {
    std::string out;
    appendKey(out, key);
    out += std::to_string(value);
    out += ',';
    return out;
}

std::string jsonBool(const char* key, bool value) {
    std::string out;
    appendKey(out, key);
    out += value ? "true," : "false,";
    return out;
}

std::string jsonString(const char* key, const std::string& value) {
    std::string out;
    appendKey(out, key);
    out += '"';
    appendEscaped(out, value);
    out += "\",";
    return out;
}

std::string jsonLink(const char* key, const DungeonEntity* target) {
    if (!target) return {};
    return jsonInt(key, target->uid);
}

std::string jsonStringList(const char* key, const std::vector<std::string>& values) {
    std::string out;
    appendKey(out, key);
    out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += '"';
        appendEscaped(out, values[i]);
        out += '"';
    }
    out += "],";
    return out;
}
