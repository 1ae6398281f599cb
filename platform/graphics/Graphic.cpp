/*
 * Provides the out-of-line destructor and calls the change callback only when one is set.
 */
#include "platform/graphics/Graphic.h"

TGraphic::~TGraphic() = default;

void TGraphic::Changed() const {
    if (FOnChange) {
        FOnChange();
    }
}
