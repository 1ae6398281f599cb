// QLX_RPE, the radiation pattern envelope viewer: makes the application object and the viewer's
// windows in their order, the selection window first (it is the main window), and runs until the
// selection window closes or the graph window ends the program.

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/QtArguments.h"
#include "platform/graphics/Resources.h"
#include "rpeviewer/ChooseDlg.h"
#include "rpeviewer/DirectorySelect.h"
#include "rpeviewer/ExportDataForm.h"
#include "rpeviewer/ExportOptionsForm.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/IndexFileForm.h"
#include "rpeviewer/LegendU.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/PrintOptionsForm.h"
#include "rpeviewer/RefreshForm.h"

#include <QApplication>
#include <QIcon>
#include <QString>

int main(int argc, char** argv) {
    TQtArguments arguments(argc, argv);
    QApplication qt(arguments.Count(), arguments.Values());
    TApplication application;
    Application->Initialize();
    QApplication::setWindowIcon(QIcon(QString::fromStdString(FindResource("MAINICON"))));
    Application->CreateForm(Select);
    Application->CreateForm(RefreshForm);
    Application->CreateForm(IndexFileForm);
    Application->CreateForm(GraphForm);
    Application->CreateForm(Legend);
    Application->CreateForm(ChooseDlg);
    Application->CreateForm(DirectorySelect);
    Application->CreateForm(PrintOptionsForm);
    Application->CreateForm(ExportOptionsForm);
    Application->CreateForm(ExportDataForm);
    Application->Run();
    return 0;
}
