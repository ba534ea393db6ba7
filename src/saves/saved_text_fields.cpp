/*
 * Writes each field followed by one TAB and reads the fields back leniently. SplitFields cuts the
 * text at TABs, and FieldToInt and FieldToReal turn each piece into a number without ever failing,
 * giving 0 where no number starts.
 */
#include "saves/saved_text_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kollo2 {

namespace {
std::string_view SkipBlanks(std::string_view field)
{
    size_t start = field.find_first_not_of(" \t\n\v\f\r");
    return start == std::string_view::npos ? std::string_view() : field.substr(start);
}
} // namespace

void AppendIntField(std::string& text, int32_t value)
{
    text += std::to_string(value);
    text += '\t';
}

void AppendRealField(std::string& text, double value)
{
    // "%f" of the largest double is a little over 300 characters.
    char buffer[400];
    int length = std::snprintf(buffer, sizeof buffer, "%f", value);
    text.append(buffer, static_cast<size_t>(length));
    text += '\t';
}

void AppendStringField(std::string& text, std::string_view value)
{
    text += value;
    text += '\t';
}

std::vector<std::string_view> SplitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    // For "5\t\t7\t" this gives "5", "" and "7"; the last TAB starts no empty field.
    for (size_t tab = text.find('\t'); tab != std::string_view::npos; tab = text.find('\t', start)) {
        fields.push_back(text.substr(start, tab - start));
        start = tab + 1;
    }
    if (start < text.size())
        fields.push_back(text.substr(start));
    return fields;
}

int32_t FieldToInt(std::string_view field)
{
    field = SkipBlanks(field);
    bool negative = !field.empty() && field.front() == '-';
    if (!field.empty() && (field.front() == '-' || field.front() == '+'))
        field.remove_prefix(1);
    int64_t value = 0;
    // limit is 2147483648, and the sum saturates there so the int64 never overflows. A minus sign
    // then gives exactly -2147483648; without one the value drops to 2147483647.
    const int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (char c : field) {
        if (c < '0' || c > '9')
            break;
        value = std::min(value * 10 + (c - '0'), limit);
    }
    value = negative ? -value : std::min(value, limit - 1);
    return static_cast<int32_t>(value);
}

double FieldToReal(std::string_view field)
{
    field = SkipBlanks(field);
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
        // from_chars takes no '+', so it is dropped here; "+-5" is no number to atof, hence 0.
        if (!field.empty() && field.front() == '-')
            return 0.0;
    }
    double value = 0.0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    // value stays 0.0 when from_chars finds no number or one out of range; it parses "inf" and
    // "nan", which the check turns to 0.
    return std::isfinite(value) ? value : 0.0;
}

} // namespace kollo2
