#include "json_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kollo2 {

void JsonLine::Separate()
{
    if (afterName_) {
        afterName_ = false;
        return;
    }
    if (!started_.empty()) {
        if (started_.back())
            text_ += ',';
        started_.back() = true;
    }
}

void JsonLine::Raw(std::string_view text)
{
    Separate();
    text_ += text;
}

JsonLine& JsonLine::Open(char bracket)
{
    Separate();
    text_ += bracket;
    open_.push_back(bracket == '{' ? '}' : ']');
    started_.push_back(false);
    return *this;
}

JsonLine& JsonLine::End()
{
    text_ += open_.back();
    open_.pop_back();
    started_.pop_back();
    return *this;
}

JsonLine& JsonLine::Name(std::string_view name)
{
    Value(name);
    text_ += ':';
    afterName_ = true;
    return *this;
}

JsonLine& JsonLine::Value(int value) { return Value(static_cast<long>(value)); }

JsonLine& JsonLine::Value(long value)
{
    Raw(std::to_string(value));
    return *this;
}

JsonLine& JsonLine::Value(float value)
{
    if (!std::isfinite(value))
        return Null();
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Raw({buffer, result.ptr});
    return *this;
}

JsonLine& JsonLine::Value(double value)
{
    if (!std::isfinite(value))
        return Null();
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Raw({buffer, result.ptr});
    return *this;
}

JsonLine& JsonLine::Value(bool value)
{
    Raw(value ? "true" : "false");
    return *this;
}

JsonLine& JsonLine::Value(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    Raw(quoted);
    return *this;
}

JsonLine& JsonLine::Null()
{
    Raw("null");
    return *this;
}

std::string JsonLine::Text() const
{
    std::string line = text_;
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        line += *it;
    return line;
}

} // namespace kollo2
