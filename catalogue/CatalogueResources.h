#pragma once
// The catalogue's pictures (forms/catalogue.qrc) live in the catalogue library; this registers
// them with Qt's resource system. Every window that shows one calls it; calling it again does
// nothing.

void InitCatalogueResources();
