#pragma once
// The text format of the block and monster files: "key = value" statements in
// nested sections ("Block3 = { Xmodel = "box.x" }"), "//" comments. The whole
// file is parsed once into a table of full keys ("Block3.Xmodel") and their raw
// value text; typed lookups then read the table with the caller's defaults.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector3.h"

namespace kollo2 {

struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    constexpr bool operator==(const Vector4&) const = default;
};

// A double read from text, clamped to the float range so that narrowing is defined.
float NarrowToFloat(double value);

class DescriptionFile {
public:
    // Starts from an empty table. Returns 0 on success, 1 when the file cannot
    // be opened or its text has a syntax error; keys stored before the error stay.
    int Load(const std::string& path);
    // The same on text already in memory, as if it were the file's contents.
    int LoadText(std::string_view contents);

    // atoi of the raw value: a quoted number reads 0.
    int GetInt(const std::string& key, int defaultValue);
    // atof of the raw value.
    double GetFloat(const std::string& key, double defaultValue);
    // The raw value without its first and last character: the quotes of a
    // string, or two letters of an unquoted word.
    std::string GetString(const std::string& key, const std::string& defaultValue);
    // The raw value without its brackets, cut at every run of separators,
    // each piece read with atof. An absent key gives an empty list.
    std::vector<double> GetNumberList(const std::string& key, char separator);
    // Exactly three (four) numbers, else the default.
    Vector3 GetVector3(const std::string& key, const Vector3& defaultValue);
    Vector4 GetVector4(const std::string& key, const Vector4& defaultValue);
    // True when some key starts with name + "." (Block1 does not match Block12).
    bool HasSection(const std::string& name) const;

    // 1 after a lookup of an absent key or a failed Load, else 0.
    int MissFlag() const { return missFlag_; }
    // Why the last Load failed; empty after a successful Load.
    const std::string& Error() const { return error_; }
    // True when the last Load could not read its file at all (as against a
    // syntax error in a file it read).
    bool Unreadable() const { return unreadable_; }
    const std::string& Text() const { return buffer_; }
    const std::map<std::string, std::string>& Table() const { return table_; }

private:
    const std::string* Find(const std::string& key);
    int Fail(const std::string& reason, size_t position);
    int Succeed();
    int Parse();
    bool ReadValue(size_t& position, std::string& value) const;
    bool ReadBraceList(size_t& position, std::string& value) const;

    std::string buffer_;
    std::vector<size_t> lineStarts_; // where each line of the file begins in the buffer
    std::map<std::string, std::string> table_;
    int missFlag_ = 0;
    bool unreadable_ = false;
    std::string error_;
};

} // namespace kollo2
