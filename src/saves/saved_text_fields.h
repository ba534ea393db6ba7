#pragma once
// The fields of the saved texts: each written as "%d", "%f" or its bytes and
// followed by one TAB; read back like atoi and atof.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kollo2 {

// The most bytes a field takes with its TAB: "-2147483648", and "%f" of the
// largest float with a sign.
constexpr size_t LongestIntField = 11 + 1;
constexpr size_t LongestFloatField = 1 + 39 + 7 + 1;

void AppendIntField(std::string& text, int32_t value);
void AppendRealField(std::string& text, double value);
void AppendStringField(std::string& text, std::string_view value);

// The pieces between TABs; text after the last TAB counts as one more field.
std::vector<std::string_view> SplitFields(std::string_view text);

// Like atoi/atol with 32-bit results: leading blanks, a sign, digits, the rest
// ignored; 0 without digits; values beyond the range stop at its ends.
int32_t FieldToInt(std::string_view field);
// Like atof; 0 without a number, and for infinities and NaN, which no saved
// text holds.
double FieldToReal(std::string_view field);

} // namespace kollo2
