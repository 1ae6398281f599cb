// The antenna catalogue.

#include "platform/sysutils/CodePage.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(ToQString("PYLORA\x99"));
    window.resize(670, 595);
    window.show();
    return QApplication::exec();
}
