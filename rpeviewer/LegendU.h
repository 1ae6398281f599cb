#pragma once
// TLegend: the small modeless window beside the graph window that explains the graph on screen:
// the maker's logo, the antenna's data from the index record, its long description, for a
// full-plane pattern the feed orientation picture with its explanation, and the key of the four
// cut colours with the cut labels. It holds nothing of its own: every activation redraws it from
// the graph window's current pattern.

#include "platform/forms/Form.h"
#include "rpeviewer/GraphUnit.h"

#include <memory>

class QFrame;
class QPlainTextEdit;
class QPushButton;
class TCanvasRecorder;
class TImage;

namespace Ui {
class Legend;
}

class TLegend : public TForm {
public:
    explicit TLegend(TComponent* AOwner);
    ~TLegend() override;

    // Redraws the whole window from the graph window's pattern.
    void FormActivate();
    // The pen colour of the image's canvas := the colour of the cut; any other index leaves it.
    void SetLegendPenColor(int Cut);
    // Hides the window.
    void CancelBtnClick();
    // Every drawing on the image is also told to this recorder (nullptr for none).
    void SetRecorder(TCanvasRecorder* Value) { FRecorder = Value; }

    QFrame* Panel1 = nullptr;
    TImage* Image1 = nullptr; // the drawing surface
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    // Narrow for a half-plane pattern, wide (with room for the feed picture) otherwise.
    void ApplyLayout(TFeedOrientation Orientation);

    std::unique_ptr<Ui::Legend> ui;
    TCanvasRecorder* FRecorder = nullptr;
};

// The legend window of the run.
extern TLegend* Legend;
