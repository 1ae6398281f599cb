#pragma once
// Keys as a person types them, sent straight to a control.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// One key press and release with the text it types.
inline void PressKey(QWidget* Control, int Key, const QString& Text = QString(),
                     Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, Key, Modifiers, Text);
    QApplication::sendEvent(Control, &press);
    QKeyEvent release(QEvent::KeyRelease, Key, Modifiers, Text);
    QApplication::sendEvent(Control, &release);
}

// Types each character of Text as its own key.
inline void TypeText(QWidget* Control, const QString& Text) {
    for (const QChar c : Text) {
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        PressKey(Control, key, QString(c));
    }
}
