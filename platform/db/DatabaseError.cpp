#include "platform/db/DatabaseError.h"

#include "platform/classes/Component.h"

void DatabaseError(const std::string& Message, const TComponent* Component) {
    if (Component != nullptr && !Component->Name().empty()) {
        throw EDatabaseError(Component->Name() + ": " + Message);
    }
    throw EDatabaseError(Message);
}
