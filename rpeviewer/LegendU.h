#pragma once
// TLegend: the small modeless window beside the graph window that explains the graph on screen:
// the maker's logo, the antenna's data from the index record, its long description, for a
// full-plane pattern the feed orientation picture with its explanation, and the key of the four
// cut colours with the cut labels. It holds nothing of its own: every activation redraws it from
// the pattern it is made over, the graph window's.

#include "platform/forms/Form.h"
#include "rpeviewer/Pattern.h"

#include <memory>

class QFrame;
class QPlainTextEdit;
class QPushButton;
class TCanvasRecorder;
class TImage;

namespace Ui {
class TLegend;
}

class TLegend : public TForm {
public:
    // A legend of Pattern, which outlives it.
    TLegend(TComponent* AOwner, const TPattern& Pattern);
    ~TLegend() override;

    // Redraws the whole window from the pattern.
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

    std::unique_ptr<Ui::TLegend> FUi;
    const TPattern& FPattern;
    TCanvasRecorder* FRecorder = nullptr;
};

// The legend window of the run.
extern TLegend* Legend;
