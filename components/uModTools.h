#pragma once
// TModTools: holds the settings of a list of outside tools: where the list is kept (a registry
// path, or an ini file with a section and a tool group), a list view and a menu item to show the
// tools in, a web address with its icon, and two events around running a tool. It keeps these
// settings and an empty tool list, and does nothing more: it reads no registry key or ini file,
// fills no list, makes no menu entry and runs no tool.
//
// TToolList is the tool list it owns; TToolItem the class of one tool entry as the events name it.

#include "platform/classes/Component.h"

#include <QIcon>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QTreeWidget;
class TModTools;
class TStringList;

// One tool entry; the catalogue makes none.
class TToolItem : public TObject {};

using TOnBeforeExecuteTool = std::function<void(TToolItem* ToolItem, std::string& Params)>;
using TOnAfterExecuteTool = std::function<void(TToolItem* ToolItem)>;

// Pictures of one size for the tools.
struct TToolImages {
    int Width = 32;
    int Height = 32;
    std::vector<QIcon> Images;
};

// The tools of a TModTools: two name lists (the second sorted, duplicates ignored) and their
// pictures, all empty, and the running program's folder.
class TToolList : public TObject {
public:
    explicit TToolList(TModTools* ATools);
    ~TToolList() override;

    TStringList* Names() const { return FNames.get(); }
    TStringList* SortedNames() const { return FSortedNames.get(); }
    const TToolImages& Images() const { return FImages; }
    // The program's folder, ending in "/".
    const std::string& Folder() const { return FFolder; }
    TModTools* Tools() const { return FTools; }

private:
    std::unique_ptr<TStringList> FNames;
    std::unique_ptr<TStringList> FSortedNames;
    TToolImages FImages;
    std::string FFolder;
    TModTools* FTools;
};

class TModTools : public TComponent {
public:
    explicit TModTools(TComponent* AOwner);
    ~TModTools() override;

    const std::string& RegistryPath() const { return FRegistryPath; }
    void SetRegistryPath(const std::string& Value) { FRegistryPath = Value; }
    const std::string& IniFileName() const { return FIniFileName; }
    void SetIniFileName(const std::string& Value) { FIniFileName = Value; }
    const std::string& ToolGroup() const { return FToolGroup; }
    void SetToolGroup(const std::string& Value) { FToolGroup = Value; }
    const std::string& IniSection() const { return FIniSection; }
    void SetIniSection(const std::string& Value) { FIniSection = Value; }
    // The list view and menu item to show the tools in; not owned, forgotten when they go.
    QTreeWidget* ListView() const;
    void SetListView(QTreeWidget* Value);
    QAction* MenuItem() const;
    void SetMenuItem(QAction* Value);
    const std::string& URL() const { return FURL; }
    void SetURL(const std::string& Value) { FURL = Value; }
    // The component's own icon; setting it copies the given one.
    const QIcon& URLIcon() const { return FURLIcon; }
    void SetURLIcon(const QIcon& Value) { FURLIcon = Value; }
    // True at creation.
    bool UseRegistry() const { return FUseRegistry; }
    void SetUseRegistry(bool Value) { FUseRegistry = Value; }
    void SetOnBeforeExecuteTool(TOnBeforeExecuteTool Value) {
        FOnBeforeExecuteTool = std::move(Value);
    }
    void SetOnAfterExecuteTool(TOnAfterExecuteTool Value) {
        FOnAfterExecuteTool = std::move(Value);
    }

    TToolList* ToolList() const { return FToolList.get(); }

    // Raise the events when a handler is set; Params comes back as the handler left it.
    virtual void DoAfterExecuteTool(TToolItem* ToolItem);
    virtual void DoBeforeExecuteTool(TToolItem* ToolItem, std::string& Params);

private:
    QPointer<QTreeWidget> FListView;
    QPointer<QAction> FMenuItem;
    std::unique_ptr<TToolList> FToolList;
    std::string FRegistryPath;
    std::string FIniFileName;
    std::string FToolGroup;
    std::string FIniSection;
    std::string FURL;
    QIcon FURLIcon;
    bool FUseRegistry = true;
    TOnAfterExecuteTool FOnAfterExecuteTool;
    TOnBeforeExecuteTool FOnBeforeExecuteTool;
};
