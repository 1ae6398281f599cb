// QLX_RPE, the radiation pattern envelope viewer: makes the application object and the viewer's
// windows in their order, the selection window first (it is the main window, and it fills the
// settings the others work with), and runs until the selection window closes or the graph window
// ends the program.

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
#include "rpeviewer/ViewerSettings.h"

#include <QApplication>
#include <QIcon>
#include <QString>

int main(int argc, char** argv) {
    TQtArguments arguments(argc, argv);
    TQtApplication qt(arguments.Count(), arguments.Values());
    // The folders and the registry key of the run; they outlive the windows.
    TViewerSettings settings;
    TApplication application;
    Application->Initialize();
    QApplication::setWindowIcon(QIcon(QString::fromStdString(FindResource("MAINICON"))));
    Application->CreateForm(Select, settings);
    Application->CreateForm(RefreshForm, settings);
    Application->CreateForm(IndexFileForm, settings);
    Application->CreateForm(GraphForm, settings);
    Application->CreateForm(Legend, GraphForm->Pattern());
    Application->CreateForm(ChooseDlg);
    Application->CreateForm(DirectorySelect);
    Application->CreateForm(PrintOptionsForm);
    Application->CreateForm(ExportOptionsForm);
    Application->CreateForm(ExportDataForm);
    Application->Run();
    return 0;
}
