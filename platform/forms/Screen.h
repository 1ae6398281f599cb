#pragma once
// TScreen: the screen cursor of the whole program. Setting crHourGlass shows the busy cursor over
// every window until the cursor is set back; set and restore may nest, as long as each restore
// puts back the value it found. TCursorGuard does that for a scope, also when it ends through an
// exception.

#include "platform/forms/Controls.h"

class TScreen {
public:
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);

private:
    TCursor FCursor = crDefault;
};

// The one screen object.
extern TScreen* Screen;

// Sets the screen cursor for its lifetime and then restores the cursor it found.
class TCursorGuard {
public:
    explicit TCursorGuard(TCursor Cursor = crHourGlass);
    ~TCursorGuard();
    TCursorGuard(const TCursorGuard&) = delete;
    TCursorGuard& operator=(const TCursorGuard&) = delete;

private:
    TCursor FSaved;
};
