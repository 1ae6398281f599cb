/*
 * Builds a spin button from two auto-repeating arrow tool buttons, up stacked over down. Each
 * button's clicks are forwarded to a callback that can be set.
 */
#include "components/Spin.h"

#include "platform/forms/Application.h"

#include <QToolButton>

namespace {

QToolButton* MakeArrowButton(QWidget* Parent, Qt::ArrowType Arrow) {
    auto* button = new QToolButton(Parent); // child of the spin button
    button->setArrowType(Arrow);
    button->setAutoRepeat(true);
    // Neither arrow nor the pair takes focus, so clicking them leaves the keyboard focus where it
    // was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TSpinButton::TSpinButton(QWidget* Parent)
    : QWidget(Parent)
    , FUpButton(MakeArrowButton(this, Qt::UpArrow))
    , FDownButton(MakeArrowButton(this, Qt::DownArrow)) {
    setFocusPolicy(Qt::NoFocus);
    connect(FUpButton, &QToolButton::clicked, this, Guarded([this] {
                if (FOnUpClick) {
                    FOnUpClick();
                }
            }));
    connect(FDownButton, &QToolButton::clicked, this, Guarded([this] {
                if (FOnDownClick) {
                    FOnDownClick();
                }
            }));
}

void TSpinButton::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // The up button gets half the height rounded down and the down button gets the rest, so a
    // height of 17 splits into 8 and 9.
    const int upper = height() / 2;
    FUpButton->setGeometry(0, 0, width(), upper);
    FDownButton->setGeometry(0, upper, width(), height() - upper);
}
