// Stand-ins for the graph window's print and export commands until the units that print and
// export the pages take their place: each command does nothing yet.

#include "rpeviewer/GraphUnit.h"

void TGraphForm::Print4Click() {}

void TGraphForm::ExportGraphClick() {}

void TGraphForm::ExportDataClick() {}

void TGraphForm::Print2Click() {}
