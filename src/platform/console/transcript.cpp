/*
 * Decides which screen rows reach the host as text, and when. One map holds what was last written
 * for a row, the other what the user saw at the last wait but has not yet been written. Each write
 * first settles the seen text that the new text replaces, so older lines come out before newer
 * ones.
 */
#include "platform/console/transcript.h"

#include "platform/screen/code_page.h"

namespace ohmwork {
namespace {

// Whether a row has only had characters typed into it or one rubbed out. Editors show the room
// that is left with dots or an underline.
bool IsBeingTyped(std::string_view before, std::string_view after) {
    const auto typed = [](std::string_view text) {
        // Text made up of filler alone becomes empty, because npos + 1 is 0.
        return text.substr(0, text.find_last_not_of("_. ") + 1);
    };
    before = typed(before);
    after = typed(after);
    // "12_" turned into "1__" is a rubout, but losing the only character counts as a replacement.
    if (before.size() == after.size() + 1 && before.starts_with(after)) return !after.empty();
    return after.size() >= before.size() &&
           std::ranges::equal(before, after.substr(0, before.size()),
                              [](char old, char now) { return old == ' ' || old == now; });
}

}  // namespace

void Transcript::Write(const std::string& text) {
    // The callers update their maps even when muted, so changes made meanwhile are not written
    // afterwards.
    if (!muted_) host_.Transcribe(Channel::kOutput, ToUtf8(text) + '\n');
}

void Transcript::WriteIfReplaced(int row, const std::string& text) {
    // Extracting forgets the row whatever follows; the loop in NoteWait ends only because of this.
    const auto read = read_.extract(row);
    if (!read || IsBeingTyped(read.mapped(), text)) return;
    const bool edited_in_place = row == typing_row_ && row == screen_.cursor.y && !text.empty();
    if (!edited_in_place) Write(read.mapped());
    // Without its old record the row counts as new, even if it shows again what was written
    // earlier.
    recorded_.erase(row);
}

void Transcript::NoteWait() {
    auto rows = ReadableRows(screen_, INT_MIN, INT_MAX);
    while (!read_.empty()) WriteIfReplaced(read_.begin()->first, rows[read_.begin()->first]);
    std::erase_if(recorded_, [&rows](const auto& row) { return rows[row.first] != row.second; });
    std::erase_if(rows, [this](const auto& row) {
        return row.second.empty() || recorded_.contains(row.first);
    });
    read_ = std::move(rows);
    typing_row_ = screen_.in_graphics ? -1 : screen_.cursor.y;
}

bool Transcript::IsNew(int row) {
    const std::string text = ReadableRows(screen_, row, row)[row];
    return !text.empty() && text != recorded_[row];
}

void Transcript::WriteRow(int row) {
    // What stands right above it, such as the top of its frame, is read first.
    int first = row;
    while (!screen_.in_graphics && IsNew(first - 1)) --first;
    if (first < row) WriteChangedRows(first, row - 1);
    const std::string text = ReadableRows(screen_, row, row)[row];
    WriteIfReplaced(row, text);
    if (text.empty() || text != recorded_[row]) Write(text);
    recorded_[row] = text;
}

void Transcript::WriteChangedRows(int top, int bottom) {
    auto rows = ReadableRows(screen_, top, bottom);
    for (const auto& read : read_) {
        // A seen row that is blank by now gets an empty entry, so that its old text is still
        // written.
        if (read.first >= top && read.first <= bottom) rows.try_emplace(read.first);
    }
    for (const auto& [row, text] : rows) {
        WriteIfReplaced(row, text);
        if (!text.empty() && text != recorded_[row]) Write(text);
        recorded_[row] = text;
    }
}

void Transcript::ScrollUp(Rect area, int by) {
    WriteChangedRows(area.top, area.top + by - 1);
    ScrollRowsUp(recorded_, area, by);
    ScrollRowsUp(read_, area, by);
}

void Transcript::Settle(int top, int bottom) {
    for (auto* rows : {&recorded_, &read_}) {
        // Old entries must go first, since merge keeps an existing entry over a new one.
        rows->erase(rows->lower_bound(top), rows->upper_bound(bottom));
    }
    recorded_.merge(ReadableRows(screen_, top, bottom));
}

}  // namespace ohmwork
