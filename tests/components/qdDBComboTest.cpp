// The data-filled combo box: its list follows the dataset of its data source, and typing
// completes the text from the list.

#include "components/qdDBCombo.h"
#include "platform/db/DataSource.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/components/KeyEvents.h"
#include "tests/support/EncodedText.h"
#include "tests/support/TempDir.h"
#include "texttable/uFilterDataSet.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A one-column table "Bands" over a temporary file, with a data source.
struct TListTable {
    // The file has a header line "Freq" followed by one value per line, each ending in CRLF.
    explicit TListTable(const std::vector<std::string>& Values) {
        std::string text = "Freq\r\n";
        for (const auto& value : Values) {
            text += value + "\r\n";
        }
        Table.SetName("Bands");
        Table.SetFileName(Dir.Write("bands.dat", text));
        Source.SetDataSet(&Table);
    }
    // Dir is declared first, so it outlives the table whose file lies in it.
    TempDir Dir;
    TFilterDataSet Table{nullptr};
    TDataSource Source{nullptr};
};

// Items(i) returns each item's stored text, which the encoding test shows to be the field's bytes.
std::vector<std::string> ItemsOf(const TqdDBCombo& Combo) {
    std::vector<std::string> items;
    for (int i = 0; i < Combo.ItemCount(); ++i) {
        items.push_back(Combo.Items(i));
    }
    return items;
}

using TTexts = std::vector<std::string>;

// Binding before the table is opened leaves the list empty. Opening fills it in dataset order,
// keeping the duplicate "A", and the fill walks the dataset to its end without choosing any text.
TEST(qdDBCombo, HoldsOneItemPerRecordInDatasetOrderAndLeavesTheDatasetAtItsEnd) {
    TListTable list({"A", "B", "A"});
    TqdDBCombo combo;
    combo.SetDataSource(&list.Source);
    combo.SetDataField("Freq");
    EXPECT_TRUE(combo.ItemCount() == 0);
    list.Table.Open();
    EXPECT_EQ(ItemsOf(combo), (TTexts{"A", "B", "A"}));
    EXPECT_TRUE(list.Table.Eof());
    EXPECT_EQ(combo.Text(), "");
}

// The field name "FREQ" matches the column "Freq", and binding to an already open dataset fills
// the list at once.
TEST(qdDBCombo, BindsAtOnceOnAnOpenDatasetAndEmptiesWhenItCloses) {
    TListTable list({"6 GHz", "11 GHz"});
    list.Table.Open();
    TqdDBCombo combo;
    combo.SetDataField("FREQ");
    combo.SetDataSource(&list.Source);
    EXPECT_EQ(ItemsOf(combo), (TTexts{"6 GHz", "11 GHz"}));
    list.Table.Close();
    EXPECT_EQ(combo.ItemCount(), 0);
}

// The message names the table, the missing field and the table's full file name. The list filled
// from Freq stays as it was.
TEST(qdDBCombo, AFieldTheDatasetLacksFailsAndKeepsTheItems) {
    TListTable list({"6 GHz"});
    list.Table.Open();
    TqdDBCombo combo;
    combo.SetDataSource(&list.Source);
    combo.SetDataField("Freq");
    try {
        combo.SetDataField("Band");
        FAIL() << "no failure";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Bands: Field 'Band' not found in " + list.Table.FullFileName());
    }
    EXPECT_EQ(ItemsOf(combo), (TTexts{"6 GHz"}));
}

// The first combo's fill leaves the dataset at its end, and the second combo, bound after that
// through another source, gets no items.
TEST(qdDBCombo, TheSecondOfTwoCombosOnOneDatasetEndsEmptyAndTheFirstFull) {
    TListTable list({"A", "B"});
    TDataSource second(nullptr);
    second.SetDataSet(&list.Table);
    list.Table.Open();
    TqdDBCombo first;
    first.SetDataField("Freq");
    first.SetDataSource(&list.Source);
    TqdDBCombo other;
    other.SetDataField("Freq");
    other.SetDataSource(&second);
    EXPECT_EQ(ItemsOf(first), (TTexts{"A", "B"}));
    EXPECT_EQ(other.ItemCount(), 0);
    EXPECT_TRUE(list.Table.Eof());
}

// A combo box over a list of the given values.
struct TTypeAhead {
    explicit TTypeAhead(const std::vector<std::string>& Values)
        : List(Values) {
        List.Table.Open();
        Combo.SetDataField("Freq");
        Combo.SetDataSource(&List.Source);
    }
    // The selected text in the line edit is the completed tail that the next keystroke replaces.
    std::string Selected() const { return Combo.lineEdit()->selectedText().toStdString(); }
    TListTable List;
    TqdDBCombo Combo;
};

// Completion takes the first item that begins with the typed text, ignoring case, and shows the
// item's own spelling with the rest selected. "alp" picks "Alpha" before "alps". "plx" skips "PL",
// which it does not begin, and "2", which begins no item, stays as typed with no index.
TEST(qdDBCombo, TypingCompletesFromTheFirstItemThatBeginsWithTheText) {
    struct TCase {
        std::vector<std::string> Items;
        QString Typed;
        std::string Shown;
        std::string Selected;
        int Index;
    };
    const TCase cases[] = {
        {{"10", "11"}, "1", "10", "0", 0},
        {{"10", "11"}, "11", "11", "", 1},
        {{"Alpha", "alps"}, "alp", "Alpha", "ha", 0},
        {{"PL", "PLX"}, "plx", "PLX", "", 1},
        {{"10", "11"}, "2", "2", "", -1},
    };
    for (const TCase& c : cases) {
        TTypeAhead t(c.Items);
        TypeText(&t.Combo, c.Typed);
        EXPECT_EQ(t.Combo.Text(), c.Shown) << c.Typed.toStdString();
        EXPECT_EQ(t.Selected(), c.Selected) << c.Typed.toStdString();
        EXPECT_EQ(t.Combo.currentIndex(), c.Index) << c.Typed.toStdString();
    }
}

// After "1" completes to "10" with "0" selected, the "5" replaces that "0", giving "15", which is
// item 2.
TEST(qdDBCombo, TheNextCharacterReplacesTheCompletedTail) {
    TTypeAhead t({"10", "11", "15"});
    TypeText(&t.Combo, "1");
    TypeText(&t.Combo, "5");
    EXPECT_EQ(t.Combo.Text(), "15");
    EXPECT_EQ(t.Combo.currentIndex(), 2);
}

// Either key removes the selected "0", and "1" is not completed again even though it begins "10",
// so the cursor stays after the "1".
TEST(qdDBCombo, BackspaceAndDeleteShortenTheTextWithoutCompleting) {
    for (const int key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        TTypeAhead t({"10", "11"});
        TypeText(&t.Combo, "1");
        ASSERT_EQ(t.Combo.Text(), "10");
        PressKey(&t.Combo, key, key == Qt::Key_Backspace ? "\b" : "\x7f");
        EXPECT_EQ(t.Combo.Text(), "1") << key;
        EXPECT_EQ(t.Selected(), "") << key;
        EXPECT_EQ(t.Combo.lineEdit()->cursorPosition(), 1) << key;
    }
}

// Choosing "1" runs completion on it, which finds the earlier "10" and selects its "0". After a
// backspace, the same choice shows just "1".
TEST(qdDBCombo, PickingAnItemThatBeginsAnEarlierOneSelectsTheEarlierOne) {
    for (const bool afterBackspace : {false, true}) {
        TTypeAhead t({"10", "1"});
        if (afterBackspace) {
            PressKey(&t.Combo, Qt::Key_Backspace, "\b");
        }
        t.Combo.setCurrentIndex(1);
        emit t.Combo.activated(1);
        EXPECT_EQ(t.Combo.Text(), afterBackspace ? "1" : "10");
        EXPECT_EQ(t.Selected(), afterBackspace ? "" : "0");
    }
}

// Each item holds the field's bytes in the given encoding and is shown decoded into its
// characters. Text() gives back the bytes for a choice, a completion, or a text of no item.
// Editing that text re-encodes it in the same encoding, except that a character Windows-1252 lacks
// turns the whole text into UTF-8.
TEST(qdDBCombo, ShowsItemsInTheirOwnCharactersAndGivesBackTheBytesOfTheItemChosen) {
    const QString dish = QString::fromUtf8("Dish \u2013 \u00d8 3.0 m");
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        const std::string bytes = Encoded(dish, encoding);
        TTypeAhead t({"Dish", bytes});
        EXPECT_EQ(ItemsOf(t.Combo), (TTexts{"Dish", bytes}));
        EXPECT_EQ(t.Combo.itemText(1), dish);

        // Picked from the list.
        t.Combo.setCurrentIndex(1);
        emit t.Combo.activated(1);
        EXPECT_EQ(t.Combo.Text(), bytes);

        // Typed: the characters complete to the item, which gives its bytes.
        t.Combo.setCurrentIndex(-1);
        t.Combo.setEditText(QString());
        TypeText(&t.Combo, QString::fromUtf8("Dish \u2013"));
        EXPECT_EQ(t.Combo.currentIndex(), 1);
        EXPECT_EQ(t.Combo.lineEdit()->selectedText(), QString::fromUtf8(" \u00d8 3.0 m"));
        EXPECT_EQ(t.Combo.Text(), bytes);

        // Set as a text of no item: shown in its characters, given back as its bytes.
        const std::string other = Encoded(QString::fromUtf8("Grid \u00b0"), encoding);
        t.Combo.setCurrentIndex(-1);
        t.Combo.SetText(other);
        EXPECT_EQ(t.Combo.currentText(), QString::fromUtf8("Grid \u00b0"));
        EXPECT_EQ(t.Combo.Text(), other);

        // Changed: in the encoding of that text, and in UTF-8 where Windows-1252 lacks a
        // character typed.
        TypeText(&t.Combo, QString::fromUtf8("\u00b1"));
        EXPECT_EQ(t.Combo.Text(), Encoded(QString::fromUtf8("Grid \u00b0\u00b1"), encoding));
        TypeText(&t.Combo, QString::fromUtf8("\u2264"));
        EXPECT_EQ(t.Combo.Text(), "Grid \xc2\xb0\xc2\xb1\xe2\x89\xa4");
    }
}

// Pressing Return after a text that matches no item leaves the list with its one item.
TEST(qdDBCombo, ATypedTextNeverJoinsTheList) {
    TTypeAhead t({"10"});
    TypeText(&t.Combo, "7");
    PressKey(&t.Combo, Qt::Key_Return, "\r");
    EXPECT_EQ(ItemsOf(t.Combo), (TTexts{"10"}));
}

} // namespace
