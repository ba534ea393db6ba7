/*
 * Turns the lights text into an ambient colour and a list of device lights, and reads that text
 * from a data file. ItemReader holds one read position in the text and reads whitespace-separated
 * items from it: label words, which are thrown away, integers and floats. ParseLights reads the
 * first label and the ambient integer, then fills one LightRecord per light through ReadRecord.
 * MakeLight turns each record into a Light built by InitLightRecord, and any field given as 9999
 * keeps that default.
 */
#include "actors/lights_file.h"

#include <algorithm>
#include <cstdlib>

#include "actors/description_file.h"
#include "platform/data_file.h"
#include "render/scene_lights.h"

namespace kollo2 {

namespace {
// The same six characters that isspace accepts in the default C locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigitIn(char c, int base)
{
    // The check c - '0' < base turns away '8' and '9' in octal; letters count only in base 16.
    if (c >= '0' && c <= '9')
        return c - '0' < base;
    return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}
// Called only after IsDigitIn has passed, so c is a digit or a hex letter; | 0x20 lowercases the
// letter, so 'B' becomes 'b' and gives 11.
int DigitValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// Reads the items one after another as scanf's "%99s", "%15i" and "%f" would.
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    bool AtEnd()
    {
        SkipSpace();
        return position_ >= text_.size();
    }

    // Fails only at the end of the text. A word longer than 99 characters is split, and the rest
    // is left as the next item, as %99s would leave it.
    bool Label()
    {
        if (AtEnd())
            return false;
        size_t stop = position_;
        while (stop < text_.size() && stop - position_ < 99 && !IsSpace(text_[stop]))
            ++stop;
        position_ = stop;
        return true;
    }

    // Decimal, octal after a leading 0, hexadecimal after 0x; at most 15 characters.
    bool Integer(long long& value)
    {
        SkipSpace();
        // The 15-character width is counted from the first non-space character and includes the
        // sign and any 0x. This bounds the digits to 15 decimal or 13 hex digits (52 bits), so
        // result cannot overflow long long.
        const size_t limit = std::min(text_.size(), position_ + 15);
        size_t p = position_;
        bool negative = false;
        if (p < limit && (text_[p] == '+' || text_[p] == '-'))
            negative = text_[p++] == '-';
        int base = 10;
        // A lone "0" is read as the octal digit 0. "0xg" stays octal, reads only the 0 and leaves
        // "xg" for the next item. "-0x1F" reads as -31.
        if (p < limit && text_[p] == '0') {
            base = 8;
            if (p + 2 < limit && (text_[p + 1] | 0x20) == 'x' && IsDigitIn(text_[p + 2], 16)) {
                base = 16;
                p += 2;
            }
        }
        size_t digits = p;
        long long result = 0;
        while (p < limit && IsDigitIn(text_[p], base))
            result = result * base + DigitValue(text_[p++]);
        // With no digit, the position stays just past the skipped whitespace and the caller's
        // value is left untouched.
        if (p == digits)
            return false;
        value = negative ? -result : result;
        position_ = p;
        return true;
    }

    // A decimal number with optional fraction and exponent, clamped to the float range.
    bool Float(float& value)
    {
        SkipSpace();
        size_t p = position_;
        if (p < text_.size() && (text_[p] == '+' || text_[p] == '-'))
            ++p;
        size_t mantissa = CountDigits(p);
        p += mantissa;
        if (p < text_.size() && text_[p] == '.') {
            size_t fraction = CountDigits(p + 1);
            mantissa += fraction;
            p += 1 + fraction;
        }
        // A sign or a "." with no digit on either side is not a number. Both "5." and ".5" are
        // numbers.
        if (mantissa == 0)
            return false;
        // The exponent is taken only when digits follow it, so "1e" reads as 1 and leaves "e"
        // unread.
        if (p < text_.size() && (text_[p] | 0x20) == 'e') {
            size_t q = p + 1;
            if (q < text_.size() && (text_[q] == '+' || text_[q] == '-'))
                ++q;
            if (size_t exponent = CountDigits(q))
                p = q + exponent;
        }
        // The span just scanned is copied, so strtod sees exactly the characters this reader
        // accepted.
        std::string number(text_.substr(position_, p - position_));
        value = NarrowToFloat(std::strtod(number.c_str(), nullptr));
        position_ = p;
        return true;
    }

    // Stops at the first value that fails; the values read before it stay written.
    bool Floats(float* values, int count)
    {
        for (int i = 0; i < count; ++i)
            if (!Float(values[i]))
                return false;
        return true;
    }

private:
    void SkipSpace()
    {
        while (position_ < text_.size() && IsSpace(text_[position_]))
            ++position_;
    }
    size_t CountDigits(size_t from) const
    {
        size_t p = from;
        while (p < text_.size() && text_[p] >= '0' && text_[p] <= '9')
            ++p;
        return p - from;
    }

    std::string_view text_;
    size_t position_ = 0;
};

// The fields follow the order in which ReadRecord fills them. Only type has an initialiser; a
// successful ReadRecord writes every other field.
struct LightRecord {
    long long type = 0;
    float diffuse[4], specular[4], ambient[4], position[3], direction[3];
    float range, falloff, attenuation0, attenuation1, attenuation2, theta, phi;
};

bool ReadRecord(ItemReader& in, LightRecord& r)
{
    // The && chain stops at the first item that fails. A record is 13 labels, one integer and 25
    // floats, and a label comes before each value or group of values.
    return in.Label() && in.Integer(r.type) && in.Label() && in.Floats(r.diffuse, 4) && in.Label() &&
           in.Floats(r.specular, 4) && in.Label() && in.Floats(r.ambient, 4) && in.Label() &&
           in.Floats(r.position, 3) && in.Label() && in.Floats(r.direction, 3) && in.Label() &&
           in.Float(r.range) && in.Label() && in.Float(r.falloff) && in.Label() && in.Float(r.attenuation0) &&
           in.Label() && in.Float(r.attenuation1) && in.Label() && in.Float(r.attenuation2) && in.Label() &&
           in.Float(r.theta) && in.Label() && in.Float(r.phi);
}

// 9999 in the file means "keep the default".
void Take(float& field, float value)
{
    // The comparison is exact; the text "9999" converts to exactly 9999.0f, so it always matches.
    if (value != 9999.0f)
        field = value;
}

void TakeColor(ColorValue& color, const float* value)
{
    Take(color.r, value[0]);
    Take(color.g, value[1]);
    Take(color.b, value[2]);
}

Light MakeLight(const LightRecord& r)
{
    auto type = static_cast<LightType>(static_cast<uint32_t>(r.type));
    // Position is always taken from the file; InitLightRecord builds the defaults from the type
    // and this position.
    Light light = InitLightRecord(type, r.position[0], r.position[1], r.position[2]);
    TakeColor(light.diffuse, r.diffuse);
    TakeColor(light.specular, r.specular);
    TakeColor(light.ambient, r.ambient);
    // Only x is tested: 9999 in x keeps the whole default direction. Any other x takes all three
    // components, even a 9999 in y or z.
    if (r.direction[0] != 9999.0f)
        light.direction = {r.direction[0], r.direction[1], r.direction[2]};
    Take(light.range, r.range);
    Take(light.attenuation0, r.attenuation0);
    Take(light.attenuation1, r.attenuation1);
    Take(light.attenuation2, r.attenuation2);
    Take(light.theta, r.theta);
    Take(light.phi, r.phi);
    return light;
}
} // namespace

LightsFile ParseLights(std::string_view text)
{
    LightsFile file;
    ItemReader in(text);
    long long ambient = 0;
    // Without a leading label and integer, the result has ambient 0 and no lights.
    if (!in.Label() || !in.Integer(ambient))
        return file;
    file.ambient = static_cast<PackedColor>(ambient);
    LightRecord record;
    // The same record is overwritten on each pass. Because a successful ReadRecord writes every
    // field MakeLight reads, no value carries over from the previous light.
    while (!in.AtEnd() && ReadRecord(in, record))
        file.lights.push_back(MakeLight(record));
    return file;
}

std::optional<LightsFile> ReadLightsFile(const std::string& path, std::string& reason)
{
    std::string text;
    // On failure, reason holds what ReadDataText left in it.
    if (!ReadDataText(path, text, reason))
        return std::nullopt;
    return ParseLights(text);
}

} // namespace kollo2
