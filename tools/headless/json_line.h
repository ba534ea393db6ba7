#pragma once
// One line of JSON built field by field, in the order written. Numbers take
// their shortest exact form, so the same state always reads the same.
#include <string>
#include <string_view>
#include <vector>

namespace kollo2 {

class JsonLine {
public:
    JsonLine() { Open('{'); }

    // Inside an object: the next field's name; its value follows.
    JsonLine& Name(std::string_view name);
    JsonLine& Value(int value);
    JsonLine& Value(long value);
    JsonLine& Value(float value); // not finite: null
    JsonLine& Value(double value);
    JsonLine& Value(bool value);
    JsonLine& Value(std::string_view text);
    JsonLine& Value(const char* text) { return Value(std::string_view(text)); }
    JsonLine& Null();

    JsonLine& BeginObject() { return Open('{'); }
    JsonLine& BeginArray() { return Open('['); }
    JsonLine& End();

    template <typename T>
    JsonLine& Field(std::string_view name, T value)
    {
        return Name(name).Value(value);
    }

    // The line, with every object and array still open closed.
    std::string Text() const;

private:
    JsonLine& Open(char bracket);
    // A comma before every element but the first of its object or array.
    void Separate();
    void Raw(std::string_view text);

    std::string text_;
    std::vector<char> open_;     // closing brackets still due
    std::vector<bool> started_;  // whether the open object or array has an element
    bool afterName_ = false;
};

} // namespace kollo2
