#pragma once
// TSpinButton: a pair of auto-repeating arrow buttons, up above down, as the class library's
// spin button has them. Holding a button down repeats its click until it is released.

#include <QWidget>
#include <functional>

class QToolButton;

class TSpinButton : public QWidget {
    Q_OBJECT

public:
    explicit TSpinButton(QWidget* Parent = nullptr);

    void SetOnUpClick(std::function<void()> Value) { FOnUpClick = std::move(Value); }
    void SetOnDownClick(std::function<void()> Value) { FOnDownClick = std::move(Value); }

    QToolButton* UpButton() const { return FUpButton; }
    QToolButton* DownButton() const { return FDownButton; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    QToolButton* FUpButton;   // child widget
    QToolButton* FDownButton; // child widget
    std::function<void()> FOnUpClick;
    std::function<void()> FOnDownClick;
};
