// The antenna catalogue.

#include "catalogue/PyloraMain.h"
#include "platform/forms/Application.h"
#include "platform/forms/QtArguments.h"

#include <QApplication>

int main(int argc, char** argv) {
    TQtArguments arguments(argc, argv);
    TQtApplication qt(arguments.Count(), arguments.Values());
    TApplication application;
    // Both objects live on main's stack, so they exist for the whole of PyloraMain, its message
    // loop included.
    return PyloraMain();
}
