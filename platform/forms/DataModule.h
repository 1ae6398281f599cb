#pragma once
// TDataModule: a container of non-visual components (datasets, data sources, reports) that
// windows share; the application creates it like a window, but it is never shown.

#include "platform/classes/Component.h"

class TDataModule : public TComponent {
public:
    explicit TDataModule(TComponent* AOwner)
        : TComponent(AOwner) {}
};
