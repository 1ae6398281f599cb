#pragma once
// TfSplash: the splash window shown while the catalogue starts: the product picture in a window
// without border or title bar, centred on the screen, sized to the picture.

#include "platform/forms/Form.h"

#include <memory>

namespace Ui {
class TfSplash;
}

class TfSplash : public TForm {
public:
    explicit TfSplash(TComponent* AOwner);
    ~TfSplash() override;

private:
    std::unique_ptr<Ui::TfSplash> FUi;
};
