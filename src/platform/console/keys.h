#pragma once

namespace ohmwork {

// A character code from 1 to 255, or for an extended key its scan code times 256.
using Key = int;

constexpr bool IsExtended(Key key) { return key > 0xFF; }
constexpr int ScanCode(Key key) { return key >> 8; }

// A key that types a visible character or a blank.
constexpr bool IsPrintable(Key key) { return key >= ' ' && key != 0x7F && !IsExtended(key); }

namespace key {

constexpr Key Ctrl(char letter) { return letter & 0x1F; }
constexpr Key Function(int number) { return (0x3A + number) << 8; }

inline constexpr Key kBackspace = 8, kTab = 9, kLineFeed = 10, kEnter = 13, kEsc = 27;
inline constexpr Key kHome = 0x4700, kUp = 0x4800, kPageUp = 0x4900, kLeft = 0x4B00,
                     kRight = 0x4D00, kEnd = 0x4F00, kDown = 0x5000, kPageDown = 0x5100,
                     kInsert = 0x5200, kDelete = 0x5300;
inline constexpr Key kF1 = Function(1), kF2 = Function(2), kF3 = Function(3), kF4 = Function(4),
                     kF5 = Function(5), kF6 = Function(6), kF7 = Function(7), kF8 = Function(8),
                     kF9 = Function(9), kF10 = Function(10);

}  // namespace key

// 1 to 10 for a function key, else 0.
constexpr int FunctionKeyNumber(Key key) {
    return key >= key::kF1 && key <= key::kF10 ? ScanCode(key) - ScanCode(key::kF1) + 1 : 0;
}

}  // namespace ohmwork
