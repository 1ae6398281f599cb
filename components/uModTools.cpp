/*
 * Builds a TModTools that owns one TToolList, which starts with two empty name lists (the second
 * sorted, repeats ignored) and the program's folder. The list view and menu item are held in
 * guarded pointers, and each Do method passes the tool on only when a handler is set.
 */
#include "components/uModTools.h"

#include "platform/classes/StringList.h"
#include "platform/sysutils/FileUtils.h"

#include <QAction>
#include <QTreeWidget>

TToolList::TToolList(TModTools* ATools)
    : FNames(std::make_unique<TStringList>())
    , FSortedNames(std::make_unique<TStringList>())
    , FFolder(ProgramFolder())
    , FTools(ATools) {
    FSortedNames->SetSorted(true);
    FSortedNames->SetDuplicates(TDuplicates::dupIgnore);
}

TToolList::~TToolList() {
    FTools = nullptr;
}

TModTools::TModTools(TComponent* AOwner)
    : TComponent(AOwner)
    , FToolList(std::make_unique<TToolList>(this)) {}

TModTools::~TModTools() = default;

QTreeWidget* TModTools::ListView() const {
    return FListView;
}

void TModTools::SetListView(QTreeWidget* Value) {
    FListView = Value;
}

QAction* TModTools::MenuItem() const {
    return FMenuItem;
}

void TModTools::SetMenuItem(QAction* Value) {
    FMenuItem = Value;
}

void TModTools::DoAfterExecuteTool(TToolItem* ToolItem) {
    if (FOnAfterExecuteTool) {
        FOnAfterExecuteTool(ToolItem);
    }
}

void TModTools::DoBeforeExecuteTool(TToolItem* ToolItem, std::string& Params) {
    if (FOnBeforeExecuteTool) {
        FOnBeforeExecuteTool(ToolItem, Params);
    }
}
