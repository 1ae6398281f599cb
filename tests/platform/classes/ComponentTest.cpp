/*
 * Checks the ownership and notice rules of TComponent. An owner deletes the components it owns,
 * the last made first, and names are unique within an owner without regard to case. A component
 * being deleted sends opRemove to watchers set with FreeNotification and to siblings under the
 * same owner. Probe logs its own destruction to a shared vector and keeps every notice it receives
 * in Heard, so each test reads both afterwards.
 */
#include "platform/classes/Component.h"
#include "platform/sysutils/Exceptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Records every notice it hears, and its own end in a shared log.
class Probe : public TComponent {
public:
    Probe(TComponent* owner, std::vector<std::string>* log, std::string tag)
        : TComponent(owner)
        , FLog(log)
        , FTag(std::move(tag)) {}
    // The log must outlive every probe, since each one writes to it as it is destroyed.
    ~Probe() override { FLog->push_back("free " + FTag); }

    std::vector<std::pair<TComponent*, TOperation>> Heard;

protected:
    void Notification(TComponent* c, TOperation op) override { Heard.emplace_back(c, op); }

private:
    std::vector<std::string>* FLog;
    std::string FTag;
};

} // namespace

TEST(Component, OwnerFreesWhatItOwnsLastMadeFirst) {
    std::vector<std::string> log;
    {
        TComponent owner(nullptr);
        new Probe(&owner, &log, "a");
        new Probe(&owner, &log, "b");
        EXPECT_EQ(owner.ComponentCount(), 2);
    }
    // b, made last, is the first freed.
    EXPECT_EQ(log, (std::vector<std::string>{"free b", "free a"}));
}

TEST(Component, NamesAreUniqueWithinAnOwnerWithoutRegardToCase) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("AntData");
    EXPECT_EQ(owner.FindComponent("ANTDATA"), a);
    try {
        b->SetName("antdata");
        FAIL() << "a second component of the same name was accepted";
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), "A component named antdata already exists");
    }
    // The rejected name is not kept: b's name stays empty.
    EXPECT_EQ(b->Name(), "");
}

TEST(Component, FreeNotificationTellsTheWatcherWhenTheWatchedGoes) {
    std::vector<std::string> log;
    Probe watcher(nullptr, &log, "watcher");
    auto* watched = new TComponent(nullptr);
    watcher.FreeNotification(watched);
    delete watched;
    ASSERT_EQ(watcher.Heard.size(), 1u);
    // Heard keeps only the pointer, which is compared here but not dereferenced after the delete.
    EXPECT_EQ(watcher.Heard[0].first, watched);
    EXPECT_EQ(watcher.Heard[0].second, TOperation::opRemove);
}

TEST(Component, SiblingsHearOfAComponentThatLeavesTheOwner) {
    std::vector<std::string> log;
    TComponent owner(nullptr);
    auto* sibling = new Probe(&owner, &log, "sibling");
    auto* leaving = new TComponent(&owner);
    // Drops whatever the probe heard before, so only the notice about leaving is counted.
    sibling->Heard.clear();
    delete leaving;
    ASSERT_EQ(sibling->Heard.size(), 1u);
    EXPECT_EQ(sibling->Heard[0].second, TOperation::opRemove);
    EXPECT_EQ(owner.ComponentCount(), 1);
}
