#pragma once

namespace kollo2 {

// The game tests keys by the classic PC virtual-key codes (0..259); the
// platform maps its own key codes onto these.
namespace Vk {
constexpr int LeftButton = 0x01;
constexpr int RightButton = 0x02;
constexpr int MiddleButton = 0x04;
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12; // Alt
constexpr int Pause = 0x13;
constexpr int Capital = 0x14;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Prior = 0x21;
constexpr int Next = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int Digit0 = 0x30; // '0'..'9' are 0x30..0x39
constexpr int LetterA = 0x41; // 'A'..'Z' are 0x41..0x5A
constexpr int LeftWindows = 0x5B;
constexpr int RightWindows = 0x5C;
constexpr int Numpad0 = 0x60; // numeric pad 0..9 are 0x60..0x69
constexpr int Multiply = 0x6A;
constexpr int Add = 0x6B;
constexpr int Subtract = 0x6D;
constexpr int Decimal = 0x6E;
constexpr int Divide = 0x6F;
constexpr int F1 = 0x70; // F1..F12 are 0x70..0x7B
constexpr int NumLock = 0x90;
constexpr int Scroll = 0x91;
constexpr int LeftShift = 0xA0;
constexpr int RightShift = 0xA1;
constexpr int LeftControl = 0xA2;
constexpr int RightControl = 0xA3;
constexpr int LeftMenu = 0xA4;
constexpr int RightMenu = 0xA5;
constexpr int Semicolon = 0xBA;  // ;:
constexpr int Plus = 0xBB;       // =+
constexpr int Comma = 0xBC;      // ,<
constexpr int Minus = 0xBD;      // -_
constexpr int Period = 0xBE;     // .>
constexpr int Slash = 0xBF;      // /?
constexpr int Grave = 0xC0;      // `~
constexpr int LeftBracket = 0xDB;  // [{
constexpr int Backslash = 0xDC;    // \|
constexpr int RightBracket = 0xDD; // ]}
constexpr int Apostrophe = 0xDE;   // '"

constexpr int Count = 260; // codes 0..259 are asked about
} // namespace Vk

} // namespace kollo2
