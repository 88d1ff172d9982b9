/*
 * Changes case, pads, trims and splits text, and scans it field by field. The padding functions
 * build on Repeated, and TextScanner moves on only through Take, which shortens the view of what
 * is left. Trimmed and scanned results are views into the caller's text, good only while that text
 * lives.
 */
#include "platform/text.h"

#include <algorithm>

namespace ohmwork {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kSeparators = " \t\r\n";

}  // namespace

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& character : result) character = UpperCase(character);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& character : result) character = LowerCase(character);
    return result;
}

std::string Repeated(char character, int count) {
    std::string text(std::max(count, 0), character);
    return text;
}

std::string LeftAligned(std::string_view text, int width) {
    return Concat(text, Repeated(' ', width - Length(text)));
}

std::string RightAligned(std::string_view text, int width) {
    return Concat(Repeated(' ', width - Length(text)), text);
}

std::string Centred(std::string_view text, int width) {
    // For "ab" and width 7, (7 - 2) / 2 puts two blanks on the left, and LeftAligned adds three on
    // the right.
    return LeftAligned(Concat(Repeated(' ', (width - Length(text)) / 2), text), width);
}

std::string_view TrimmedRight(std::string_view text) {
    // With nothing but blanks the search gives npos, and npos + 1 wraps round to 0, so the result
    // is empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return TrimmedRight(text);
}

// "a\n\nb" gives "a", "" and "b", but "a\n" gives only "a".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::string_view TextScanner::Take(std::size_t count) {
    // A search that finds nothing passes npos as the count; substr cuts that to what is left, so
    // the whole rest is taken.
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
}

bool TextScanner::AtEnd() {
    Take(rest_.find_first_not_of(kSeparators));
    return rest_.empty();
}

bool TextScanner::AtLineEnd() {
    Take(rest_.find_first_not_of(kBlanks));
    return rest_.empty() || rest_.front() == '\n';
}

std::string_view TextScanner::Word() {
    // AtEnd has to run first, as it moves rest_ to the start of the word.
    return AtEnd() ? std::string_view() : Take(rest_.find_first_of(kSeparators));
}

std::string_view TextScanner::RestOfLine() {
    const std::string_view line = Take(rest_.find('\n'));
    Take(1);
    return line;
}

}  // namespace ohmwork
