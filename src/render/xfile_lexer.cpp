/*
 * Turns X file bytes into tokens for one parser, scanning the text form or the binary form as
 * chosen at construction. Next and Peek share Scan, with at most one token buffered, and only Next
 * publishes the token's text and number. The first failure records its message and moves to the
 * end, after which every scan returns Error. A binary number list is held as a count and an
 * element kind, and each later scan yields one element until the count runs out.
 */
#include "render/xfile_lexer.h"

#include <charconv>
#include <cstring>

namespace kollo2 {

namespace {
// Binary token codes.
enum : uint16_t {
    kName = 1, kString = 2, kInteger = 3, kGuid = 5, kIntegerList = 6, kFloatList = 7,
    kOpenBrace = 0x0a, kCloseBrace = 0x0b, kComma = 0x13, kSemicolon = 0x14, kTemplate = 0x1f,
};

// NUL counts as whitespace, so zero bytes between text tokens are skipped.
bool IsSpace(uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == 0; }

bool IsDelimiter(uint8_t c)
{
    return IsSpace(c) || std::strchr("{};,\"<>[]()", c) != nullptr;
}
} // namespace

XLexer::XLexer(const uint8_t* data, size_t size, bool binary, bool doubleFloats)
    : at_(data), end_(data + size), binary_(binary), floatSize_(doubleFloats ? 8 : 4)
{
}

XToken XLexer::Next()
{
    // A token fetched by Peek is handed out here rather than scanned again. Text and Number change
    // only at this point, so a Peek leaves the previous token's values in place.
    Token token = hasPeeked_ ? std::move(peeked_) : Scan();
    hasPeeked_ = false;
    text_ = std::move(token.text);
    number_ = token.number;
    return token.kind;
}

XToken XLexer::Peek()
{
    if (!hasPeeked_) {
        peeked_ = Scan();
        hasPeeked_ = true;
    }
    return peeked_.kind;
}

bool XLexer::SkipBlock()
{
    // Depth starts at 1 for the brace already read. For example, with "{ a } }" left, the inner
    // brace raises depth to 2 and the two closing braces bring it back to 0.
    int depth = 1;
    skipping_ = true;
    while (depth > 0) {
        XToken t = Next();
        if (t == XToken::OpenBrace)
            ++depth;
        else if (t == XToken::CloseBrace)
            --depth;
        else if (t == XToken::End || t == XToken::Error)
            break;
    }
    skipping_ = false;
    return depth == 0;
}

XLexer::Token XLexer::Fail(const char* message)
{
    if (error_.empty())
        error_ = message;
    // Jumping to the end and clearing the list count stop all further reading, and only the first
    // message is kept.
    at_ = end_;
    listLeft_ = 0;
    return {XToken::Error, {}, 0.0};
}

bool XLexer::Take(size_t bytes, const uint8_t*& at)
{
    // Comparing against the bytes remaining avoids forming a pointer past the end.
    if (static_cast<size_t>(end_ - at_) < bytes)
        return false;
    at = at_;
    at_ += bytes;
    return true;
}

bool XLexer::ReadDword(uint32_t& value)
{
    const uint8_t* p;
    if (!Take(4, p))
        return false;
    value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return true;
}

XLexer::Token XLexer::Scan()
{
    if (!error_.empty())
        return {XToken::Error, {}, 0.0};
    return binary_ ? ScanBinary() : ScanText();
}

XLexer::Token XLexer::ScanText()
{
    for (;;) {
        while (at_ < end_ && IsSpace(*at_))
            ++at_;
        if (at_ == end_)
            return {};
        // Comments run to the end of the line. The loop repeats so that blank lines and further
        // comments after it are skipped too.
        bool lineComment = *at_ == '#' || (*at_ == '/' && end_ - at_ > 1 && at_[1] == '/');
        if (!lineComment)
            break;
        while (at_ < end_ && *at_ != '\n')
            ++at_;
    }
    uint8_t c = *at_;
    switch (c) {
    case '{': ++at_; return {XToken::OpenBrace, {}, 0.0};
    case '}': ++at_; return {XToken::CloseBrace, {}, 0.0};
    case ';':
    case ',': ++at_; return {XToken::Separator, {}, 0.0};
    case '"': {
        // There are no escapes: the string ends at the next quote.
        const uint8_t* close = static_cast<const uint8_t*>(std::memchr(at_ + 1, '"', end_ - at_ - 1));
        if (!close)
            return Fail("unterminated string");
        Token token{XToken::String, std::string(at_ + 1, close), 0.0};
        at_ = close + 1;
        return token;
    }
    case '<': {
        // The guid's text is discarded and only the token kind is kept.
        const uint8_t* close = static_cast<const uint8_t*>(std::memchr(at_ + 1, '>', end_ - at_ - 1));
        if (!close)
            return Fail("unterminated guid");
        at_ = close + 1;
        return {XToken::Guid, {}, 0.0};
    }
    case '[': case ']': case '(': case ')': case '>':
        ++at_;
        return {XToken::Other, {}, 0.0};
    default: break;
    }
    const uint8_t* start = at_;
    while (at_ < end_ && !IsDelimiter(*at_))
        ++at_;
    const char* first = reinterpret_cast<const char*>(start);
    const char* last = reinterpret_cast<const char*>(at_);
    // A leading sign, digit or dot only suggests a number. A word that from_chars cannot read
    // completely, such as "1.2.3", falls through and becomes a Name.
    bool numeric = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    if (numeric) {
        if (skipping_)
            return {XToken::Number, {}, 0.0};
        // from_chars rejects a leading plus, so it is stripped first.
        if (*first == '+')
            ++first;
        double value = 0.0;
        auto [end, ec] = std::from_chars(first, last, value);
        if (ec == std::errc() && end == last)
            return {XToken::Number, {}, value};
    }
    std::string word(reinterpret_cast<const char*>(start), last);
    return {word == "template" ? XToken::Template : XToken::Name, std::move(word), 0.0};
}

XLexer::Token XLexer::ScanListElement()
{
    // Integer elements are always 4 bytes; float elements are 4 or 8 bytes, as set in the
    // constructor.
    size_t size = listFloats_ ? floatSize_ : 4;
    if (skipping_) {
        // Step over the rest of the list at once.
        at_ += size * listLeft_;
        listLeft_ = 0;
        return {XToken::Number, {}, 0.0};
    }
    // The list's length was checked against the data when it started.
    const uint8_t* p = at_;
    at_ += size;
    --listLeft_;
    double value;
    if (!listFloats_) {
        // Integers are unsigned little-endian dwords, while floats are copied in host byte order.
        uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        value = v;
    } else if (size == 4) {
        float f;
        std::memcpy(&f, p, 4);
        value = f;
    } else {
        std::memcpy(&value, p, 8);
    }
    return {XToken::Number, {}, value};
}

XLexer::Token XLexer::ScanBinary()
{
    if (listLeft_ > 0)
        return ScanListElement();
    const uint8_t* p;
    uint16_t code;
    // Empty number lists carry nothing: step over them.
    do {
        // A list with a count of 0 yields nothing, so the loop reads the next code. A code that is
        // not a list leaves the loop with listLeft_ still 0.
        if (!Take(2, p))
            return {};
        code = uint16_t(p[0] | p[1] << 8);
        if (code != kIntegerList && code != kFloatList)
            break;
        uint32_t count;
        if (!ReadDword(count))
            return Fail("truncated list");
        listFloats_ = code == kFloatList;
        size_t size = listFloats_ ? floatSize_ : 4;
        // Dividing avoids overflow in count * size. With 10 bytes left and 4-byte elements, 10 / 4
        // = 2, so a count of 3 fails.
        if (static_cast<size_t>(end_ - at_) / size < count)
            return Fail("list longer than the file");
        listLeft_ = count;
    } while (listLeft_ == 0);
    if (listLeft_ > 0)
        return ScanListElement();
    switch (code) {
    case kName:
    case kString: {
        uint32_t length;
        const uint8_t* chars;
        // A length dword is followed by that many bytes, with no terminator.
        if (!ReadDword(length) || !Take(length, chars))
            return Fail("truncated name or string");
        return {code == kName ? XToken::Name : XToken::String, std::string(chars, chars + length), 0.0};
    }
    case kInteger: {
        uint32_t value;
        if (!ReadDword(value))
            return Fail("truncated integer");
        return {XToken::Number, {}, double(value)};
    }
    case kGuid:
        if (!Take(16, p))
            return Fail("truncated guid");
        return {XToken::Guid, {}, 0.0};
    case kOpenBrace: return {XToken::OpenBrace, {}, 0.0};
    case kCloseBrace: return {XToken::CloseBrace, {}, 0.0};
    case kComma:
    case kSemicolon: return {XToken::Separator, {}, 0.0};
    case kTemplate: return {XToken::Template, {}, 0.0};
    default:
        // Template syntax: brackets, dot, and the type keywords.
        if ((code >= 0x0c && code <= 0x12) || (code >= 0x28 && code <= 0x34))
            return {XToken::Other, {}, 0.0};
        return Fail("unknown binary token");
    }
}

} // namespace kollo2
