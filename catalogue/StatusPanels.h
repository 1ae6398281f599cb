#pragma once
// TStatusPanels: the panels of a status bar, sunken boxes side by side from the left, each of
// its own width and showing one text; the last one reaches to the right edge, however narrow its
// own width. The window adds it to its status bar as a permanent part, so that menu and tool-bar
// hints never cover the panels. A panel's width is its width, not a least width: the panels ask
// for their widths but never hold the window wider, and a bar narrower than they are cuts them
// at its right edge.

#include "platform/sysutils/StoredText.h"

#include <QWidget>
#include <string>
#include <vector>

class QLabel;

class TStatusPanels : public QWidget {
public:
    explicit TStatusPanels(QWidget* Parent = nullptr);

    // Adds a panel of that width at the right end.
    void AddPanel(int Width);
    int Count() const { return static_cast<int>(FPanels.size()); }
    // A panel's text, shown in its own characters and given back as the bytes it was set to.
    // Fail with EListError "List index out of bounds (%d)" for a panel that does not exist.
    std::string Text(int Index) const;
    void SetText(int Index, const std::string& Value);
    // The panel's own width; the last panel shows at least that wide.
    int Width(int Index) const;
    void SetWidth(int Index, int Value);

    // The panels side by side at their widths; as least, the height of a panel alone.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    QLabel* Panel(int Index) const;
    // Places the panels side by side at their widths, the last one reaching to the right edge.
    void ApplyWidths();

    std::vector<QLabel*> FPanels; // children of this widget
    std::vector<TStoredText> FTexts;
    std::vector<int> FWidths;
};
