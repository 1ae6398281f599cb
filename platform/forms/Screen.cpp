/*
 * Keeps the one screen object and maps its cursor onto Qt's application-wide override cursor. The
 * stored value changes first, so Cursor() reports it even when no application object exists.
 * TCursorGuard saves that value and sets it back.
 */
#include "platform/forms/Screen.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

TScreen TheScreen;

Qt::CursorShape Shape(TCursor Cursor) {
    switch (Cursor) {
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crHourGlass:
        return Qt::WaitCursor;
    case crAppStart:
        return Qt::BusyCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

TScreen* Screen = &TheScreen;

void TScreen::SetCursor(TCursor Value) {
    FCursor = Value;
    if (QGuiApplication::instance() == nullptr) {
        return;
    }
    if (Value == crDefault) {
        // crDefault pops every override on Qt's stack until none is left, so the plain cursor
        // shows again.
        while (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    } else if (QGuiApplication::overrideCursor() != nullptr) {
        // Changing rather than pushing keeps this code to one override on Qt's stack, whatever the
        // nesting.
        QGuiApplication::changeOverrideCursor(QCursor(Shape(Value)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(Shape(Value)));
    }
}

TCursorGuard::TCursorGuard(TCursor Cursor)
    : FSaved(Screen->Cursor()) {
    Screen->SetCursor(Cursor);
}

TCursorGuard::~TCursorGuard() {
    Screen->SetCursor(FSaved);
}
