// TModTools: the settings it keeps and owns, the empty tool list, forgetting a list view or menu
// item that goes, and its two event triggers.

#include "components/uModTools.h"
#include "platform/classes/StringList.h"
#include "platform/sysutils/FileUtils.h"

#include <QAction>
#include <QPixmap>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// FindComponent finds "RPETool" under the lower-case name, so lookup by name ignores case.
TEST(ModTools, KeepsTheDataModulesSettingsBesideItsCreationValues) {
    TComponent dataModule(nullptr);
    auto* tool = new TModTools(&dataModule); // freed by its owner
    tool->SetName("RPETool");
    tool->SetRegistryPath("Software\\Varnok");
    tool->SetIniSection("RPE Tool");

    EXPECT_EQ(dataModule.FindComponent("rpetool"), tool);
    EXPECT_EQ(tool->RegistryPath(), "Software\\Varnok");
    EXPECT_EQ(tool->IniSection(), "RPE Tool");
    EXPECT_EQ(tool->IniFileName(), "");
    EXPECT_EQ(tool->ToolGroup(), "");
    EXPECT_EQ(tool->URL(), "");
    EXPECT_TRUE(tool->URLIcon().isNull());
    EXPECT_TRUE(tool->UseRegistry());
    EXPECT_EQ(tool->ListView(), nullptr);
    EXPECT_EQ(tool->MenuItem(), nullptr);

    // The tool list points back to its tool. Its Names list keeps insertion order, while
    // SortedNames is sorted and drops duplicates. It starts with no 32x32 images and looks in the
    // program's folder.
    const TToolList* list = tool->ToolList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Tools(), tool);
    EXPECT_EQ(list->Names()->Count(), 0);
    EXPECT_EQ(list->SortedNames()->Count(), 0);
    EXPECT_TRUE(list->SortedNames()->Sorted());
    EXPECT_EQ(list->SortedNames()->Duplicates(), TDuplicates::dupIgnore);
    EXPECT_FALSE(list->Names()->Sorted());
    EXPECT_TRUE(list->Images().Images.empty());
    EXPECT_EQ(list->Images().Width, 32);
    EXPECT_EQ(list->Images().Height, 32);
    EXPECT_EQ(list->Folder(), ProgramFolder());
}

// The icon and its pixmap are destroyed when the inner block ends, so the red pixel read
// afterwards comes from what the tool kept itself.
TEST(ModTools, OwnsACopyOfTheIconItIsGiven) {
    TModTools tool(nullptr);
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        const auto icon = std::make_unique<QIcon>(pixmap);
        tool.SetURLIcon(*icon);
    }
    ASSERT_FALSE(tool.URLIcon().isNull());
    EXPECT_EQ(tool.URLIcon().pixmap(16, 16).toImage().pixel(0, 0), qRgb(255, 0, 0));
}

// Destroying the view clears only ListView, and MenuItem stays set until the action itself is
// destroyed.
TEST(ModTools, ForgetsAListViewOrMenuItemThatGoes) {
    TModTools tool(nullptr);
    auto view = std::make_unique<QTreeWidget>();
    auto item = std::make_unique<QAction>(QStringLiteral("Tools"));
    tool.SetListView(view.get());
    tool.SetMenuItem(item.get());
    EXPECT_EQ(tool.ListView(), view.get());
    EXPECT_EQ(tool.MenuItem(), item.get());
    view.reset();
    EXPECT_EQ(tool.ListView(), nullptr);
    EXPECT_EQ(tool.MenuItem(), item.get());
    item.reset();
    EXPECT_EQ(tool.MenuItem(), nullptr);
}

// With no handlers set, both Do calls do nothing and the parameters are left unchanged. Once set,
// the before handler gets the item and the parameters by reference, so what it appends reaches the
// caller, and the after handler gets the same item.
TEST(ModTools, RaisesItsEventsOnlyWithHandlers) {
    TModTools tool(nullptr);
    TToolItem toolItem;
    std::string params = "VHP2-060";
    tool.DoBeforeExecuteTool(&toolItem, params);
    tool.DoAfterExecuteTool(&toolItem);
    EXPECT_EQ(params, "VHP2-060");

    TToolItem* seenBefore = nullptr;
    TToolItem* seenAfter = nullptr;
    tool.SetOnBeforeExecuteTool([&](TToolItem* Item, std::string& Params) {
        seenBefore = Item;
        Params += " /quiet";
    });
    tool.SetOnAfterExecuteTool([&](TToolItem* Item) { seenAfter = Item; });
    tool.DoBeforeExecuteTool(&toolItem, params);
    tool.DoAfterExecuteTool(&toolItem);
    EXPECT_EQ(params, "VHP2-060 /quiet");
    EXPECT_EQ(seenBefore, &toolItem);
    EXPECT_EQ(seenAfter, &toolItem);
}

} // namespace
