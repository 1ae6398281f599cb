#pragma once
// Stands first in a program's Qt application while Qt opens its display. Qt ends a program that
// finds no display with an abort and a hint to reinstall it; this says in one line that the
// program needs a graphical session, follows it with what Qt said on the way (its reason, such
// as a display that refused the connection), and ends the program with exit code 1 instead.
// Qt's own messages of that moment are held back and, when the display opens, passed on as they
// came.

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

class TDisplayRequired {
public:
    // Program: what the line names, argv[0] as given (its folder is dropped).
    explicit TDisplayRequired(const char* Program);
    TDisplayRequired(const TDisplayRequired&) = delete;
    TDisplayRequired& operator=(const TDisplayRequired&) = delete;

    // Called once the display is open: Qt's messages go their usual way again.
    void DisplayOpened();

    // The line a program prints when no display can be opened, from the environment it ran in.
    static std::string NoDisplayMessage(const std::string& Program);

private:
    struct THeldMessage {
        QtMsgType Type;
        QByteArray Category;
        QString Text;
    };
    static void Hold(QtMsgType Type, const QMessageLogContext& Context, const QString& Text);

    std::string FProgram;
    QtMessageHandler FPrevious = nullptr;
    std::vector<THeldMessage> FHeld;
};
