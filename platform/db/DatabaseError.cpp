/*
 * Builds the framework's error messages and throws them as EDatabaseError.
 */
#include "platform/db/DatabaseError.h"

#include "platform/classes/Component.h"
#include "platform/db/DataSet.h"
#include "platform/sysutils/Consts.h"

void DatabaseError(const std::string& Message, const TComponent* Component) {
    if (Component != nullptr && !Component->Name().empty()) {
        // With a component named Table1 and the message X, the text is "Table1: X".
        throw EDatabaseError(Component->Name() + ": " + Message);
    }
    throw EDatabaseError(Message);
}

void FieldNotFoundError(const std::string& FieldName, const TDataSet* DataSet) {
    std::string message = Format(SFieldNotFound, FieldName.c_str());
    // When the dataset has no source name, the message stays as Format made it.
    if (DataSet != nullptr && !DataSet->SourceName().empty()) {
        message += " in " + DataSet->SourceName();
    }
    DatabaseError(message, DataSet);
}
