#pragma once
// TStatusPanels: the panels of a status bar, sunken boxes side by side from the left, each of
// its own width and showing one text; the last one reaches to the right edge, however narrow its
// own width. The window adds it to its status bar as a permanent part, so that menu and tool-bar
// hints never cover the panels.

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

private:
    QLabel* Panel(int Index) const;
    // Fixes each panel's width on the screen, the last one's as its least.
    void ApplyWidths();

    std::vector<QLabel*> FPanels; // children of this widget
    std::vector<TStoredText> FTexts;
    std::vector<int> FWidths;
};
