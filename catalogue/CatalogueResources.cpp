#include "catalogue/CatalogueResources.h"

#include <QtGlobal>

// Outside any namespace, as the resource's initialiser is.
static bool RegisterCatalogueResources() {
    Q_INIT_RESOURCE(catalogue);
    return true;
}

void InitCatalogueResources() {
    static const bool registered = RegisterCatalogueResources();
    (void)registered;
}
