/*
 * Checks the two owning containers. TObjectList holds its objects, frees them on Delete, Clear and
 * its own end, hands one back unfreed through Extract, and range-checks indexes. TCollection
 * builds items through NewItem, and Assign rebuilds one collection as a copy of another. Point
 * counts its destructions in a shared int, and the local TDataField copies only FieldName in
 * Assign.
 */
#include "platform/classes/Collection.h"
#include "platform/classes/ObjectList.h"

#include <gtest/gtest.h>

namespace {

struct Point {
    Point(double angle, double level, int* freed)
        : Angle(angle)
        , Level(level)
        , Freed(freed) {}
    ~Point() { ++*Freed; }
    double Angle;
    double Level;
    int* Freed;
};

class TDataField : public TCollectionItem {
public:
    std::string FieldName;
    void Assign(const TCollectionItem& Source) override {
        FieldName = static_cast<const TDataField&>(Source).FieldName;
    }
};

class TDataFields : public TCollection {
protected:
    // Add, and Assign when it rebuilds, get their items here; the casts on second's items rely on
    // them being TDataField.
    std::unique_ptr<TCollectionItem> NewItem() override { return std::make_unique<TDataField>(); }
};

} // namespace

TEST(ObjectList, OwnsItsObjectsAndChecksIndexes) {
    int freed = 0;
    {
        TObjectList<Point> cut;
        cut.Emplace(-180.0, -60.0, &freed);
        cut.Add(std::make_unique<Point>(0.0, 0.0, &freed));
        Point* last = cut.Emplace(180.0, -60.0, &freed);
        EXPECT_EQ(cut.Count(), 3);
        EXPECT_EQ(cut.Items(1)->Level, 0.0);
        EXPECT_EQ(cut.Last(), last);
        try {
            cut.Items(3);
            FAIL();
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (3)");
        }
        cut.Delete(0);
        EXPECT_EQ(freed, 1);
        std::unique_ptr<Point> taken = cut.Extract(last);
        EXPECT_EQ(cut.Count(), 1);
        EXPECT_EQ(freed, 1);
        cut.Clear();
        EXPECT_EQ(freed, 2);
        cut.Emplace(1.0, -1.0, &freed);
    }
    // Four are freed: one by Delete and one by Clear. The item emplaced after Clear is freed by
    // the list's end, and taken by its own end.
    EXPECT_EQ(freed, 4);
}

TEST(Collection, AssignMakesAnIndependentCopy) {
    TDataFields first;
    static_cast<TDataField*>(first.Add())->FieldName = "PartNum";
    static_cast<TDataField*>(first.Add())->FieldName = "Gain";
    auto second = std::make_unique<TDataFields>();
    second->Add();
    // The item second already held is replaced, not kept, so the count is two.
    second->Assign(first);
    ASSERT_EQ(second->Count(), 2);
    EXPECT_EQ(static_cast<TDataField*>(second->Items(1))->FieldName, "Gain");
    EXPECT_EQ(second->Items(1)->Index(), 1);
    EXPECT_EQ(second->Items(0)->Collection(), second.get());
    second.reset();
    EXPECT_EQ(static_cast<TDataField*>(first.Items(0))->FieldName, "PartNum");
    EXPECT_EQ(first.Items(0)->DisplayName(), "TDataField");
    EXPECT_THROW(first.Items(2), EListError);
}
