// The screen told as lines of text, for a reader who cannot see it. A changed row is written when
// a line end leaves it or the changed rows right below it, and otherwise before it is cleared away
// and at the end.
#pragma once

#include <climits>
#include <map>
#include <string>

#include "platform/hosts/host.h"

namespace ohmwork {

// Rows are named by their top edge, as in ReadableRows.
class Transcript {
public:
    Transcript(Host& host, const Screen& screen) : host_(host), screen_(screen) {}

    // The program waits, so the user reads the screen. What was read at the last wait and has
    // been written over since is put on record now.
    void NoteWait();

    void WriteRow(int row);
    void WriteChangedRows(int top = INT_MIN, int bottom = INT_MAX);

    // The rows of the area are about to move up.
    void ScrollUp(Rect area, int by);

    // These rows hold nothing new, because they were only moved or uncovered.
    void Settle(int top = INT_MIN, int bottom = INT_MAX);

    // While it is muted, changes are passed over.
    void Mute(bool muted) { muted_ = muted; }

private:
    bool IsNew(int row);
    void WriteIfReplaced(int row, const std::string& text);
    void Write(const std::string& text);

    Host& host_;
    const Screen& screen_;
    std::map<int, std::string> recorded_;  // what each row held when it was last written
    std::map<int, std::string> read_;      // the changed rows at the last wait
    int typing_row_ = -1;                  // the text cursor's row at the last wait
    bool muted_ = false;
};

}  // namespace ohmwork
