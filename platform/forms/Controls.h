#pragma once
// The small types that windows, keys and cursors share: modal results, the held shift keys, key
// codes, cursors and how a window closes.

// The result a modal window ends with.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

// The shift keys and mouse buttons held during a key or mouse event.
enum TShiftStateItem : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};

class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(TShiftStateItem Item)
        : FBits(Item) {}

    constexpr bool Contains(TShiftStateItem Item) const { return (FBits & Item) != 0; }
    constexpr TShiftState& operator<<(TShiftStateItem Item) {
        FBits |= Item;
        return *this;
    }
    friend constexpr bool operator==(TShiftState, TShiftState) = default;

private:
    unsigned FBits = 0;
};

// Key codes: letters and digits are their capital characters ('A' to 'Z', '0' to '9').
inline constexpr unsigned short VK_BACK = 8;
inline constexpr unsigned short VK_TAB = 9;
inline constexpr unsigned short VK_RETURN = 13;
inline constexpr unsigned short VK_SHIFT = 16;
inline constexpr unsigned short VK_CONTROL = 17;
inline constexpr unsigned short VK_MENU = 18; // Alt
inline constexpr unsigned short VK_ESCAPE = 27;
inline constexpr unsigned short VK_SPACE = 32;
inline constexpr unsigned short VK_PRIOR = 33;
inline constexpr unsigned short VK_NEXT = 34;
inline constexpr unsigned short VK_END = 35;
inline constexpr unsigned short VK_HOME = 36;
inline constexpr unsigned short VK_LEFT = 37;
inline constexpr unsigned short VK_UP = 38;
inline constexpr unsigned short VK_RIGHT = 39;
inline constexpr unsigned short VK_DOWN = 40;
inline constexpr unsigned short VK_INSERT = 45;
inline constexpr unsigned short VK_DELETE = 46;
inline constexpr unsigned short VK_F1 = 112;

// The screen cursor's shapes.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHandPoint = -21;

// What closing a window does with it.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// Where a window appears when it is shown.
enum TPosition { poDesigned, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
