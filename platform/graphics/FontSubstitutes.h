#pragma once
// The faces the programs name that this system does not have, mapped once to faces it has:
// "MS Sans Serif" and "MS Shell Dlg" to Liberation Sans, "Tahoma" and "Verdana" to DejaVu Sans,
// "8514oem" to DejaVu Sans Mono. "Arial" and "Times New Roman" find their metric twins, Liberation
// Sans and Liberation Serif, by themselves. The programs' start-up and the test main call this.

void InstallFontSubstitutes();
