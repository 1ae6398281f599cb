#pragma once
// The option set of TdxDBGrid and its look. The grid acts on egoAutoWidth, egoColumnSizing,
// egoDrawEndEllipsis, egoIndicator and egoTabThrough (see dxDBGrid.h); it shows records and does
// not edit, insert, delete, sort or drag them, so the other options are kept as a window
// description sets them and change nothing.

#include <cstdint>
#include <initializer_list>

enum TdxDBGridOption {
    egoAutoSort,
    egoAutoWidth,
    egoBandHeaderWidth,
    egoBandSizing,
    egoCancelOnExit,
    egoCanDelete,
    egoCanInsert,
    egoCanNavigation,
    egoColumnSizing,
    egoConfirmDelete,
    egoDragScroll,
    egoDrawEndEllipsis,
    egoEditing,
    egoEnterShowEditor,
    egoIndicator,
    egoTabThrough,
    egoUseBitmap,
    egoVertThrough,
};

// A set of grid options: Options() << egoAutoWidth adds one, Options() >> egoAutoWidth takes it
// out.
class TdxDBGridOptions {
public:
    constexpr TdxDBGridOptions() = default;
    constexpr TdxDBGridOptions(std::initializer_list<TdxDBGridOption> Items) {
        for (TdxDBGridOption item : Items) {
            FBits |= Bit(item);
        }
    }

    constexpr bool Contains(TdxDBGridOption Item) const { return (FBits & Bit(Item)) != 0; }
    constexpr TdxDBGridOptions& operator<<(TdxDBGridOption Item) {
        FBits |= Bit(Item);
        return *this;
    }
    constexpr TdxDBGridOptions& operator>>(TdxDBGridOption Item) {
        FBits &= ~Bit(Item);
        return *this;
    }
    friend constexpr bool operator==(TdxDBGridOptions, TdxDBGridOptions) = default;

private:
    static constexpr std::uint32_t Bit(TdxDBGridOption Item) { return std::uint32_t{1} << Item; }

    std::uint32_t FBits = 0;
};

// The grid's look: the class library's three-dimensional frame, a flat one-pixel frame, or a
// plain box.
enum TdxLookAndFeel { lfStandard, lfFlat, lfUltraFlat };
