/*
 * Parses the block and monster description text into a flat table of dotted keys. Load reads a
 * file and hands its text to LoadText, which strips comments and joins the lines into one buffer
 * while recording where each line starts. Parse then walks that buffer once, tracking the open
 * section prefix and storing each value's raw text under prefix plus key. The getters look keys up
 * through Find, which sets the miss flag on every lookup, and convert the raw text only when
 * asked.
 */
#include "actors/description_file.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "platform/data_file.h"

namespace kollo2 {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// "A.B." becomes "A.", "A." becomes "": drop the innermost section.
std::string ParentSection(const std::string& prefix)
{
    if (prefix.size() < 2)
        return {};
    // The search starts before the trailing '.', so for "A.B." it finds the dot at index 1 and
    // keeps "A."; for "A." it finds none and gives the empty prefix.
    size_t point = prefix.rfind('.', prefix.size() - 2);
    return point == std::string::npos ? std::string() : prefix.substr(0, point + 1);
}
} // namespace

int DescriptionFile::Load(const std::string& path)
{
    std::string contents, reason;
    unreadable_ = !ReadDataText(path, contents, reason);
    // An unreadable file leaves no table, buffer or line starts from an earlier load, and sets the
    // miss flag and the reason ReadDataText gave.
    if (unreadable_) {
        table_.clear();
        buffer_.clear();
        lineStarts_.clear();
        missFlag_ = 1;
        error_ = reason;
        return 1;
    }
    return LoadText(contents);
}

int DescriptionFile::LoadText(std::string_view contents)
{
    table_.clear();
    buffer_.clear();
    lineStarts_.clear();
    error_.clear();
    unreadable_ = false;
    // Every line loses its comment and gains one space, so a statement may run
    // over several lines and the text always ends in white space.
    size_t lineStart = 0;
    while (lineStart < contents.size()) {
        size_t lineEnd = contents.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = contents.size();
        std::string_view line = contents.substr(lineStart, lineEnd - lineStart);
        // The cut ignores quotes, so a "//" inside a quoted value also ends that line's text.
        line = line.substr(0, line.find("//"));
        // Recorded before the append, so each entry is the buffer offset of that line's first
        // character, which Fail needs to turn a position into a line number.
        lineStarts_.push_back(buffer_.size());
        buffer_.append(line);
        buffer_ += ' ';
        lineStart = lineEnd + 1;
    }
    return Parse();
}

int DescriptionFile::Fail(const std::string& reason, size_t position)
{
    auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    std::ostringstream message;
    message << "line " << (line - lineStarts_.begin()) << ": " << reason;
    error_ = message.str();
    // The table is not cleared, so keys stored before the error stay readable.
    missFlag_ = 1;
    return 1;
}

int DescriptionFile::Succeed()
{
    missFlag_ = 0;
    return 0;
}

int DescriptionFile::Parse()
{
    const size_t end = buffer_.size();
    std::string prefix;
    size_t position = 0;
    while (position < end) {
        while (position < end && IsSpace(buffer_[position]))
            ++position;
        size_t tokenStart = position;
        while (position < end && !IsSpace(buffer_[position]) && buffer_[position] != '=')
            ++position;
        std::string token = buffer_.substr(tokenStart, position - tokenStart);
        if (position >= end) {
            if (!token.empty())
                return Fail("'" + token + "' cut short by the end of the text", tokenStart);
            return Succeed();
        }
        // A '=' where a key should begin ends the statements; the rest is ignored.
        if (token.empty())
            return Succeed();
        // A closing brace counts only as a token of its own; it drops one section level, so
        // "Block3.Sub." goes back to "Block3.".
        if (token == "}") {
            if (prefix.empty())
                return Fail("'}' closes no section", tokenStart);
            prefix = ParentSection(prefix);
            continue;
        }

        bool sawEquals = false;
        // Any run of spaces and '=' signs is skipped, so "a == b" is accepted, but at least one
        // '=' is required.
        while (position < end && (IsSpace(buffer_[position]) || buffer_[position] == '=')) {
            sawEquals = sawEquals || buffer_[position] == '=';
            ++position;
        }
        if (!sawEquals)
            return Fail("'" + token + "' is not followed by '='", tokenStart);
        if (position >= end)
            return Fail("no value after '" + token + " ='", tokenStart);

        std::string value;
        if (buffer_[position] == '{') {
            size_t next = position + 1;
            while (next < end && IsSpace(buffer_[next]))
                ++next;
            // A '{' not followed by '[' opens a section: "Block3 = { Xmodel = ..." makes the
            // prefix "Block3." and the next key is stored as "Block3.Xmodel".
            if (next >= end || buffer_[next] != '[') {
                prefix += token + ".";
                position += 1;
                continue;
            }
            position = next;
            if (!ReadBraceList(position, value))
                return Fail("brace list of '" + token + "' has no end", tokenStart);
        } else if (!ReadValue(position, value)) {
            return Fail("value of '" + token + "' has no end", tokenStart);
        }
        // A key seen twice keeps its last value.
        table_[prefix + token] = std::move(value);
    }
    return Succeed();
}

bool DescriptionFile::ReadValue(size_t& position, std::string& value) const
{
    char first = buffer_[position];
    if (first == '[' || first == '"') {
        // The first matching close character ends the value, with no nesting or escapes; since the
        // lines are joined, a bracket or quote may close on a later line. The stored value keeps
        // both delimiters, which GetString and GetNumberList strip.
        size_t close = buffer_.find(first == '[' ? ']' : '"', position + 1);
        if (close == std::string::npos)
            return false;
        value = buffer_.substr(position, close + 1 - position);
        position = close + 1;
        return true;
    }
    // A plain value ends before white space or a closing brace ("x = 5}").
    size_t stop = position;
    while (stop < buffer_.size() && !IsSpace(buffer_[stop]) && buffer_[stop] != '}')
        ++stop;
    value = buffer_.substr(position, stop - position);
    position = stop;
    return true;
}

bool DescriptionFile::ReadBraceList(size_t& position, std::string& value) const
{
    // Only the bracket groups are kept: "{ [1 2] [3 4] }" is stored as "{[1 2][3 4]}".
    value.assign(1, '{');
    while (position < buffer_.size()) {
        char c = buffer_[position];
        if (c == '}') {
            value += '}';
            ++position;
            return true;
        }
        if (c == '[') {
            size_t close = buffer_.find(']', position + 1);
            if (close == std::string::npos)
                return false;
            value.append(buffer_, position, close + 1 - position);
            position = close + 1;
            continue;
        }
        ++position;
    }
    return false;
}

const std::string* DescriptionFile::Find(const std::string& key)
{
    auto entry = table_.find(key);
    // Every lookup overwrites the flag, so MissFlag reports only the latest one.
    missFlag_ = entry == table_.end() ? 1 : 0;
    return entry == table_.end() ? nullptr : &entry->second;
}

int DescriptionFile::GetInt(const std::string& key, int defaultValue)
{
    const std::string* raw = Find(key);
    // atoi's reading, without its undefined result on overflow.
    return raw ? static_cast<int>(std::strtol(raw->c_str(), nullptr, 10)) : defaultValue;
}

double DescriptionFile::GetFloat(const std::string& key, double defaultValue)
{
    const std::string* raw = Find(key);
    return raw ? std::strtod(raw->c_str(), nullptr) : defaultValue;
}

std::string DescriptionFile::GetString(const std::string& key, const std::string& defaultValue)
{
    const std::string* raw = Find(key);
    if (!raw)
        return defaultValue;
    // A raw value of "box.x" in quotes gives box.x; a raw value of one character gives the empty
    // string.
    return raw->size() < 2 ? std::string() : raw->substr(1, raw->size() - 2);
}

std::vector<double> DescriptionFile::GetNumberList(const std::string& key, char separator)
{
    const std::string* raw = Find(key);
    if (!raw)
        return {};
    std::string inner = raw->size() < 2 ? std::string() : raw->substr(1, raw->size() - 2);
    // The appended separator makes the find below always succeed, so the last piece needs no
    // special case: "[1  2 3]" becomes "1  2 3 " and reads 1, 2, 3, with the double space skipped.
    inner += separator;
    std::vector<double> numbers;
    size_t position = 0;
    while (position < inner.size()) {
        if (inner[position] == separator) {
            ++position;
            continue;
        }
        size_t stop = inner.find(separator, position);
        numbers.push_back(std::strtod(inner.substr(position, stop - position).c_str(), nullptr));
        position = stop;
    }
    return numbers;
}

Vector3 DescriptionFile::GetVector3(const std::string& key, const Vector3& defaultValue)
{
    // Only spaces separate the numbers here, and any count other than three, such as "[1 2]",
    // gives the default.
    std::vector<double> n = GetNumberList(key, ' ');
    if (n.size() != 3)
        return defaultValue;
    return {NarrowToFloat(n[0]), NarrowToFloat(n[1]), NarrowToFloat(n[2])};
}

Vector4 DescriptionFile::GetVector4(const std::string& key, const Vector4& defaultValue)
{
    std::vector<double> n = GetNumberList(key, ' ');
    if (n.size() != 4)
        return defaultValue;
    return {NarrowToFloat(n[0]), NarrowToFloat(n[1]), NarrowToFloat(n[2]), NarrowToFloat(n[3])};
}

bool DescriptionFile::HasSection(const std::string& name) const
{
    std::string prefix = !name.empty() && name.back() == '.' ? name : name + ".";
    // Keys sharing the prefix sort together at or after it, so only the first key not below the
    // prefix needs checking; "Block12.x" does not begin with "Block1." and is no match.
    auto entry = table_.lower_bound(prefix);
    return entry != table_.end() && entry->first.compare(0, prefix.size(), prefix) == 0;
}

float NarrowToFloat(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

} // namespace kollo2
