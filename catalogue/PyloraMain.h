#pragma once
// The start-up of the catalogue: the splash window while the data module and the windows are
// made, then the message loop until the main window closes. The program's main() makes the Qt
// application and the application object and calls PyloraMain.

// Shows the splash window, initialises the application and makes, in this order, the data
// module DataMod, the main window frmAntCat, the query dialog frmQuery, the tower window
// frmTower, the wind-load dialog frmWindload, the About box AboutBox and the find dialog
// frmFindRecord; then frees the splash window. When the data module cannot start, it has shown
// why and ended the run: no window is made. When a window cannot be made, the failure is shown in
// the same error box and the run ends: no further window is made. True when the run can go on.
bool CreateCatalogue();

// CreateCatalogue, then the message loop until the main window closes. Returns the program's exit
// code: 0, or 1 when the start failed (the message loop does not run then).
int PyloraMain();
