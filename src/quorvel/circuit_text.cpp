/*
 * Cuts a circuit description into counted lines and lines into tokens, and puts an edited line
 * back among the original bytes. TakeCountedLine alone decides where a line ends; the functions
 * that take a line number build on it through CountedLines, so a number means the same line to
 * them all. Nothing here keeps state between calls. The views it gives out point into the caller's
 * bytes, which must outlive them.
 */
#include "quorvel/circuit_text.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/text.h"

namespace ohmwork::quorvel {
namespace {

constexpr std::size_t kLongestRead = 159;
constexpr char kEndOfText = '\x1A';
constexpr std::string_view kSeparators = " \t,=\r\n";
constexpr std::string_view kMarks = R"(!@#$%^&*()_+=-`~'";:>,</?\|[]{})";

// The runs between separators that are not empty.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> runs;
    for (std::size_t start = 0, end = 0;
         (start = text.find_first_not_of(separators, end)) != std::string_view::npos;) {
        // The last run may have no separator after it: end is then npos, substr stops at the end
        // of the text, and the next search from npos finds nothing, which ends the loop.
        end = text.find_first_of(separators, start);
        runs.emplace_back(text.substr(start, end - start));
    }
    return runs;
}

}  // namespace

std::string_view TakeCountedLine(std::string_view& rest) {
    // 400 characters and a '\n' come off as 159, 159 and 83. Without a '\n' in the first 159, find
    // gives npos, so min picks 158, plus 1.
    std::size_t length = std::min(rest.substr(0, kLongestRead).find('\n'), kLongestRead - 1) + 1;
    // CR LF is one character, and is never parted.
    if (length < rest.size() && rest.substr(length - 1, 2) == "\r\n") ++length;
    std::string_view line = rest.substr(0, length);
    // A Ctrl-Z stays at the front of rest, so a further call gives an empty line again.
    line = line.substr(0, line.find(kEndOfText));
    rest.remove_prefix(line.size());
    return line;
}

std::vector<std::string_view> CountedLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    for (std::string_view line; !(line = TakeCountedLine(bytes)).empty();) lines.push_back(line);
    return lines;
}

std::string LineForEditing(std::string_view bytes, int number) {
    // A number below 1 or past the last line makes at() throw std::out_of_range.
    std::string line(CountedLines(bytes).at(number - 1));
    if (line.ends_with("\r\n")) line.erase(line.size() - 2, 1);
    return line;
}

std::string WithLineReplaced(std::string_view bytes, int number, std::string_view edited) {
    const std::string_view old_line = CountedLines(bytes).at(number - 1);
    std::string line(edited);
    const std::size_t line_end = line.find('\n');
    if (line_end != std::string::npos && old_line.ends_with("\r\n")) line.insert(line_end, "\r");
    // old_line still points into bytes, so the difference of the two pointers is its offset.
    return std::string(bytes).replace(old_line.data() - bytes.data(), old_line.size(), line);
}

std::vector<std::string> SplitTokens(std::string_view line) {
    return Split(LowerCase(line), kSeparators);
}

// Expects a token in lower case, as SplitTokens gives it.
TokenClass ClassifyCircuitToken(std::string_view token) {
    if (token == "input") return TokenClass::kInput;
    if (token == "output") return TokenClass::kOutput;
    if (token.starts_with('#')) return TokenClass::kComment;
    return IsPinReference(token) ? TokenClass::kPinReference : TokenClass::kName;
}

bool IsPinReference(std::string_view token) {
    return std::ranges::count(token, '.') == 2 && std::ranges::none_of(token, IsLetter) &&
           token.find_first_of(kMarks) == std::string_view::npos;
}

bool IsNumericToken(std::string_view token) {
    return !token.empty() && std::ranges::all_of(token, IsDigit);
}

bool IsReservedWord(std::string_view name) {
    const std::vector<std::string> words = SplitTokens(name);
    if (words.empty()) return false;
    return words[0] == "input" || words[0] == "output" || words[0] == "begin" || words[0] == "end";
}

int LeadingNumber(std::string_view text) {
    if (text.empty() || !IsDigit(text.front())) return 0;
    // from_chars leaves number alone when the value overflows, so INT_MAX remains. The digit test
    // above turns "-3" into 0.
    int number = INT_MAX;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

PinReference SplitPinReference(std::string_view token) {
    std::vector<std::string> parts = Split(token, ".");
    // Split drops empty runs: "1.2." gives two parts, and the empty third one added here reads as
    // 0.
    parts.resize(3);
    return {LeadingNumber(parts[0]), LeadingNumber(parts[1]), LeadingNumber(parts[2])};
}

}  // namespace ohmwork::quorvel
