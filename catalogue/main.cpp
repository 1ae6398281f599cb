// The antenna catalogue.

#include "catalogue/PyloraMain.h"
#include "platform/forms/Application.h"

#include <QApplication>

int main(int argc, char** argv) {
    TQtApplication qt(argc, argv);
    TApplication application;
    return PyloraMain();
}
