#include "platform/shell/ShellRecorder.h"

namespace {

// The seam itself: the recorder installed by a test, if any.
TShellRecorder* gCurrent = nullptr;

} // namespace

TShellRecorder::TShellRecorder()
    : FPrevious(gCurrent) {
    gCurrent = this;
}

TShellRecorder::~TShellRecorder() {
    gCurrent = FPrevious;
}

TShellRecorder* TShellRecorder::Current() {
    return gCurrent;
}
