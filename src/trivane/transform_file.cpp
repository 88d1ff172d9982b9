/*
 * Writes recorded transforms as lines of text and parses such text back into commands. The reader
 * is looser than the writer: it takes several commands on a line and a number joined to its
 * letter.
 */
#include "trivane/transform_file.h"

#include "platform/numbers/number_text.h"

namespace ohmwork::trivane {

std::string TransformCommandFile(const std::vector<CommandRecord>& commands) {
    std::string text;
    for (const auto& [letter, value, axis] : commands) {
        text += Concat(letter, ' ', FormatFixed(value, 0, 6), ' ', axis, '\n');
    }
    return text;
}

Result<std::vector<CommandRecord>> ReadTransformFile(std::string_view text) {
    std::vector<CommandRecord> commands;
    int count = 0;
    for (const std::string& line : SplitLines(text)) {
        ++count;
        // "R30 X S 2 Y" gives two commands. A word that starts with another letter ends the line
        // but not the file.
        for (TextScanner fields(line); !fields.AtEnd();) {
            const std::string_view first = fields.Word();
            const char letter = first.front();
            if (letter != kRotate && letter != kScale && letter != kTranslate) break;
            // Takes the number from the rest of the word in "R30", or from the next word in "R
            // 30".
            const auto value = ParseSingle(first.size() > 1 ? first.substr(1) : fields.Word());
            const std::string_view axis = fields.Word();
            if (!value || axis.size() != 1) {
                // One bad command fails the whole read, and those already collected are not
                // returned. The count includes skipped lines, so it matches the file.
                return Failure{
                    Concat("ERROR: Line ", count, " needs a letter, a number and an axis")};
            }
            commands.push_back({letter, *value, axis.front()});
        }
    }
    return commands;
}

}  // namespace ohmwork::trivane
