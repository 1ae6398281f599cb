#pragma once
// The whole dataset framework in one include.

#include "platform/db/DBConsts.h"
#include "platform/db/DBTypes.h"
#include "platform/db/DataLink.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDataLink.h"
#include "platform/db/FieldDefs.h"
#include "platform/db/Fields.h"
