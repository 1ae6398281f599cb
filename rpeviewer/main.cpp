// The radiation pattern envelope viewer.

#include "platform/sysutils/CodePage.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(ToQString("Varnok Farlinq RPE Viewer"));
    window.resize(530, 379);
    window.show();
    return QApplication::exec();
}
