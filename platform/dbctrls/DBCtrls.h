#pragma once
// The data-aware controls in one include.

#include "platform/dbctrls/DBEdit.h"
#include "platform/dbctrls/DBMemo.h"
#include "platform/dbctrls/DBNavigator.h"
#include "platform/dbctrls/DBText.h"
#include "platform/dbctrls/dxDBGrid.h"
#include "platform/dbctrls/dxDBGridIndicator.h"
#include "platform/dbctrls/dxDBGridModel.h"
