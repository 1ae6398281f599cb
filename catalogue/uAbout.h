#pragma once
// TAboutBox: the About box with the product picture. It also holds a hidden credits panel that
// shows when the user, holding the Alt key, types the key sequence; it hides again whenever the
// box closes. Made once at start-up.

#include "platform/forms/Form.h"

#include <memory>
#include <string>

namespace Ui {
class TAboutBox;
}

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* AOwner);
    ~TAboutBox() override;

    // Closes the box, with the OK result when it is shown modally.
    void OKButtonClick();
    // Collects the letters released with Alt held; the whole sequence shows the credits panel.
    void FormKeyUp(unsigned short& Key, TShiftState Shift);
    // Hides the credits panel; the letters collected so far stay.
    void FormClose(TCloseAction& Action);

    // The letters typed with Alt held that still fit the key sequence.
    const std::string& KeyBuffer() const { return FKeyBuffer; }
    // Whether the credits panel shows.
    bool CreditsVisible() const;

private:
    std::unique_ptr<Ui::TAboutBox> FUi;
    std::string FKeyBuffer;
};

// The catalogue's About box.
extern TAboutBox* AboutBox;
