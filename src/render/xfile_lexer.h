#pragma once
// Splits the body of an X file, text or binary, into one stream of tokens, so
// that one parser reads both forms. Binary number lists come out one number at
// a time, like the numbers of the text form.
#include <cstddef>
#include <cstdint>
#include <string>

namespace kollo2 {

enum class XToken {
    End,        // no more data
    Error,      // malformed data; see XLexer::Error
    Name,       // identifier
    String,     // quoted text
    Number,     // integer or float
    OpenBrace,
    CloseBrace,
    Separator,  // ';' or ','
    Guid,
    Template,   // the "template" keyword
    Other,      // template syntax: brackets, type keywords, dots
};

class XLexer {
public:
    XLexer(const uint8_t* data, size_t size, bool binary, bool doubleFloats);

    XToken Next();
    XToken Peek();
    // Name or string text of the token Next returned last.
    const std::string& Text() const { return text_; }
    double Number() const { return number_; }
    const std::string& Error() const { return error_; }
    // Bytes not yet scanned: no count in the file can ask for more items than that.
    size_t BytesLeft() const { return static_cast<size_t>(end_ - at_); }

    // Consumes everything up to and including the brace that closes a block
    // whose opening brace was just read. False when the data ends first.
    bool SkipBlock();

private:
    struct Token {
        XToken kind = XToken::End;
        std::string text;
        double number = 0.0;
    };
    Token Scan();
    Token ScanText();
    Token ScanBinary();
    Token ScanListElement();
    Token Fail(const char* message);
    bool Take(size_t bytes, const uint8_t*& at);
    bool ReadDword(uint32_t& value);

    const uint8_t* at_;
    const uint8_t* end_;
    bool binary_;
    size_t floatSize_;

    // Inside a binary number list.
    uint32_t listLeft_ = 0;
    bool listFloats_ = false;
    // While skipping, numbers are stepped over without being converted.
    bool skipping_ = false;

    bool hasPeeked_ = false;
    Token peeked_;
    std::string text_;
    double number_ = 0.0;
    std::string error_;
};

} // namespace kollo2
