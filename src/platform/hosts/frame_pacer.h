#pragma once

#include "platform/hosts/host.h"

namespace ohmwork {

// A program that waits is painted at once; one that only polls, at most once a frame.
class FramePacer {
public:
    bool ShouldPaint(Deadline deadline) {
        const Deadline now = std::chrono::steady_clock::now();
        if (deadline <= now && now < next_frame_) return false;
        next_frame_ = now + Milliseconds(16);
        return true;
    }

private:
    Deadline next_frame_;
};

}  // namespace ohmwork
