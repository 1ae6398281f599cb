#pragma once
// Raising the dataset framework's errors: the message, preceded by the name of the component
// concerned and ": " when that component has a name.

#include "platform/sysutils/Exceptions.h"

#include <string>

class TComponent;

[[noreturn]] void DatabaseError(const std::string& Message, const TComponent* Component = nullptr);

class TDataSet;

// "Field '%s' not found", preceded by the dataset's name and followed, when the dataset tells
// where its data comes from (TDataSet::SourceName), by " in " and that source.
[[noreturn]] void FieldNotFoundError(const std::string& FieldName, const TDataSet* DataSet);
