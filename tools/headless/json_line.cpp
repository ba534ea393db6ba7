#include "json_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kollo2 {

namespace {
// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when
// the bytes there are not one (a stray continuation byte, an overlong form, a
// surrogate, past U+10FFFF, or cut short).
size_t Utf8SequenceLength(std::string_view text, size_t at)
{
    auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The second byte's range depends on the lead; the others are plain
    // continuation bytes.
    unsigned low = 0x80, high = 0xBF;
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}
} // namespace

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
    // Game text can hold bytes of a damaged file: a byte that is not part of
    // well-formed UTF-8 is written as the character of that number, so the
    // line stays valid UTF-8 and still shows what the byte was.
    std::string quoted = "\"";
    size_t length = 0;
    for (size_t at = 0; at < text.size(); at += std::max<size_t>(length, 1)) {
        const auto c = static_cast<unsigned char>(text[at]);
        length = Utf8SequenceLength(text, at);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || length == 0) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted.append(text.substr(at, length));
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
