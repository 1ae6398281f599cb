// QLX_RPE, the radiation pattern envelope viewer: makes the application object and the viewer's
// windows, the selection window first (it is the main window), and runs until it closes.

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "rpeviewer/ExportDataForm.h"
#include "rpeviewer/ExportOptionsForm.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/PrintOptionsForm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    TApplication application;
    Application->Initialize();
    Application->CreateForm(Select);
    Application->CreateForm(PrintOptionsForm);
    Application->CreateForm(ExportOptionsForm);
    Application->CreateForm(ExportDataForm);
    Application->Run();
    return 0;
}
