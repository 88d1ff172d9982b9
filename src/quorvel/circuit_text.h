// The lines and tokens of the circuit description language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quorvel/chip_types.h"

namespace ohmwork::quorvel {

// Takes off the next line as messages count them, with its line end: one of more than 159
// characters counts as several. Empty at the end of the text, which a Ctrl-Z also marks.
std::string_view TakeCountedLine(std::string_view& rest);

// All of them, as views into the bytes.
std::vector<std::string_view> CountedLines(std::string_view bytes);

// A counted line, numbered from 1, with its line end as '\n'.
std::string LineForEditing(std::string_view bytes, int number);

// Puts such a line back. Every other byte of the file stays, and so does its kind of line end.
std::string WithLineReplaced(std::string_view bytes, int number, std::string_view edited);

// In lower case.
std::vector<std::string> SplitTokens(std::string_view line);

enum class TokenClass { kInput, kOutput, kName, kPinReference, kComment };
TokenClass ClassifyCircuitToken(std::string_view token);

bool IsPinReference(std::string_view token);
bool IsNumericToken(std::string_view token);

// Whether the first word of a declaration is a keyword.
bool IsReservedWord(std::string_view name);

// The number that the leading figures make, 0 without any; one too large is the largest int.
int LeadingNumber(std::string_view text);

PinReference SplitPinReference(std::string_view token);

}  // namespace ohmwork::quorvel
