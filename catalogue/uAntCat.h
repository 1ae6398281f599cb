#pragma once
// TfrmAntCat: the catalogue's main window. Its creation loads the whole antenna list; closing it
// ends the program.

#include "platform/forms/Form.h"

class TfrmAntCat : public TForm {
public:
    explicit TfrmAntCat(TComponent* AOwner);
    ~TfrmAntCat() override;

private:
    void FormCreate();
};

// The catalogue's main window.
extern TfrmAntCat* frmAntCat;
