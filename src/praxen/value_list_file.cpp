/*
 * Parses a value list line by line, with names in upper case and entries in file order, duplicates
 * included; the first bad line ends it with a Failure.
 */
#include "praxen/value_list_file.h"

#include "platform/numbers/number_text.h"

namespace ohmwork::praxen {

Result<ValueList> ParseValueListFile(std::string_view text) {
    ValueList values;
    int number = 0;
    for (const std::string& line_text : SplitLines(text)) {
        if (std::ssize(values) == kMostValues) break;
        // Counted before blank lines are skipped, so that the number in a failure fits the text.
        ++number;
        TextScanner line(line_text);
        if (line.AtEnd()) continue;
        const std::string_view name = line.Word();
        const auto value = ParseReal<Real48>(line.Word());
        if (Length(name) > kLongestValueName || !value) {
            return Failure{Concat("Line ", number, " needs a name of 1 to ", kLongestValueName,
                                  " characters and a number")};
        }
        values.push_back({UpperCase(name), *value});
    }
    return values;
}

}  // namespace ohmwork::praxen
