// The controls that show one field: TDBText, TDBEdit and TDBMemo follow their data source, and the
// edit and the memo change the field of the current record through the dataset.

#include "platform/dbctrls/DBEdit.h"
#include "platform/dbctrls/DBMemo.h"
#include "platform/dbctrls/DBText.h"
#include "platform/forms/Responder.h"
#include "tests/platform/dbctrls/DBTestTable.h"
#include "tests/support/EncodedText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Shown gives the field's bytes as the control reports them (Caption or Text), while
// ShownCharacters reads the Qt widget's own characters.
std::string Shown(const TDBText& Control) {
    return Control.Caption();
}
std::string Shown(const TDBEdit& Control) {
    return Control.Text();
}
std::string Shown(const TDBMemo& Control) {
    return Control.Text();
}
QString ShownCharacters(const QLineEdit& Control) {
    return Control.text();
}
QString ShownCharacters(const QPlainTextEdit& Control) {
    return Control.toPlainText();
}
bool TakesTyping(const QLineEdit& Control) {
    return !Control.isReadOnly();
}
bool TakesTyping(const QPlainTextEdit& Control) {
    return !Control.isReadOnly();
}

// A focus-out event sent straight to the control, which for the edit and the memo writes the typed
// text to the field.
void LeaveControl(QWidget& Control) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&Control, &out);
}

// Replaces the control's whole text by typing, as a person would.
void TypeOver(QWidget& Control, const char* Text) {
    // Ctrl+A selects the whole text, so the keys that follow replace it.
    QTest::keyClick(&Control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&Control, QString::fromLatin1(Text));
}

// Types each character as its own key, whatever its code page; QTest types Latin-1 only.
void TypeCharacters(QWidget& Control, const QString& Text) {
    for (const QChar c : Text) {
        // The character itself is the event's text, which is what the widget inserts.
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(&Control, &press);
        QKeyEvent release(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(&Control, &release);
    }
}

// Sends a plain Escape and tells whether the control took it.
bool Escape(QWidget& Control) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&Control, &press);
    // Escape counts as taken only if the control accepted the event.
    return press.isAccepted();
}

// Each control type gets a fresh test table with its data source and an unbound control.
template <class TControl>
class FieldControl : public ::testing::Test {
protected:
    TDBTestTable Data;
    TControl Control;
};

using TFieldControls = ::testing::Types<TDBText, TDBEdit, TDBMemo>;
TYPED_TEST_SUITE(FieldControl, TFieldControls);

// The control is empty with no field until the table opens, and then follows every move. A change
// to PartNum shows, but a change to Freq does not. A move made while controls are disabled shows
// only at EnableControls. Close empties the control and drops its field, and reopening shows the
// first record.
TYPED_TEST(FieldControl, FollowsOpenCloseScrollAndFieldChange) {
    auto& data = this->Data;
    auto& control = this->Control;
    control.SetDataSource(&data.Source);
    control.SetDataField("PartNum");
    EXPECT_EQ(Shown(control), "");
    EXPECT_EQ(control.Field(), nullptr);

    data.Table.Open();
    EXPECT_EQ(Shown(control), "QZT01");
    data.Table.Next();
    EXPECT_EQ(Shown(control), "QZT02");
    data.Table.Last();
    EXPECT_EQ(Shown(control), "QZT05");
    data.Table.SetRecNo(3);
    EXPECT_EQ(Shown(control), "QZT03");

    data.Change("PartNum", "QZT03-B");
    EXPECT_EQ(Shown(control), "QZT03-B");
    data.Change("Freq", "9 GHz");
    EXPECT_EQ(Shown(control), "QZT03-B");

    data.Table.DisableControls();
    data.Table.Next();
    EXPECT_EQ(Shown(control), "QZT03-B") << "controls disabled";
    data.Table.EnableControls();
    EXPECT_EQ(Shown(control), "QZT04");

    data.Table.Close();
    EXPECT_EQ(Shown(control), "");
    EXPECT_EQ(control.Field(), nullptr);
    data.Table.Open();
    EXPECT_EQ(Shown(control), "QZT01");
}

// A field named before the source shows nothing until the source arrives. Removing the source
// empties the control but keeps the field's name.
TYPED_TEST(FieldControl, BindsInEitherOrderAndLetsGoOfItsSource) {
    auto& data = this->Data;
    auto& control = this->Control;
    data.Table.Open();
    data.Table.Next();
    control.SetDataField("Freq");
    EXPECT_EQ(Shown(control), "");
    control.SetDataSource(&data.Source);
    EXPECT_EQ(Shown(control), "7 GHz");
    control.SetDataField("Desc");
    EXPECT_EQ(Shown(control), "High performance dish");

    control.SetDataSource(nullptr);
    EXPECT_EQ(Shown(control), "");
    EXPECT_EQ(control.DataField(), "Desc");
}

// An unknown field on an open table throws a message naming the table and its file. The control is
// left without a field and shows nothing.
TYPED_TEST(FieldControl, UnknownFieldFailsAndShowsNothing) {
    auto& data = this->Data;
    auto& control = this->Control;
    control.SetDataSource(&data.Source);
    control.SetDataField("PartNum");
    data.Table.Open();
    EXPECT_EQ(MessageOf([&] { control.SetDataField("Gain"); }),
              "Ants: Field 'Gain' not found in " + data.Table.FullFileName());
    EXPECT_EQ(control.Field(), nullptr);
    EXPECT_EQ(Shown(control), "");
}

// A record whose line lacks the control's field shows empty, and a second control on the same
// source still follows: the failing read stops neither.
TYPED_TEST(FieldControl, ShowsAFieldItsRecordsLineLacksAsEmpty) {
    auto& data = this->Data;
    auto& control = this->Control;
    // The last record's line holds only its part number, so its Desc is missing.
    data.Table.SetFileName(data.Dir.Write("short.dat", "PartNum|Freq|Desc\r\n"
                                                       "P|F|D\r\n"
                                                       "QZT01|6 GHz|Standard dish\r\n"
                                                       "QZT02\r\n"));
    control.SetDataSource(&data.Source);
    control.SetDataField("Desc");
    TDBText partNumber;
    partNumber.SetDataSource(&data.Source);
    partNumber.SetDataField("PartNum");
    data.Table.Open();
    EXPECT_EQ(Shown(control), "Standard dish");
    data.Table.Next();
    // The failed read of Desc leaves the control empty, while the PartNum label on the same source
    // still follows.
    EXPECT_EQ(Shown(control), "");
    EXPECT_EQ(partNumber.Caption(), "QZT02");
    data.Table.Prior();
    EXPECT_EQ(Shown(control), "Standard dish");
}

// The table and source die at the end of the block while the control lives on. The control must
// let go of its source and show nothing.
TYPED_TEST(FieldControl, OutlivesItsDataSourceAndItsDataSet) {
    auto& control = this->Control;
    {
        TDBTestTable data;
        control.SetDataSource(&data.Source);
        control.SetDataField("PartNum");
        data.Table.Open();
        EXPECT_EQ(Shown(control), "QZT01");
    }
    EXPECT_EQ(control.DataSource(), nullptr);
    EXPECT_EQ(Shown(control), "");
}

TEST(DBText, ShowsTheFieldAsPlainText) {
    TDBTestTable data;
    TDBText label;
    label.SetDataSource(&data.Source);
    label.SetDataField("Desc");
    data.Table.Open();
    // Markup must show literally. The byte \x99 is expected to show as U+2122 in text(), while
    // Caption keeps the byte.
    data.Change("Desc", "<b>Dish</b> & \x99");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), QString::fromUtf8("<b>Dish</b> & \u2122"));
    EXPECT_EQ(label.Caption(), "<b>Dish</b> & \x99");
}

TEST(DBText, ShowsAFilesTextInItsOwnCharactersAndKeepsItsBytes) {
    TDBTestTable data;
    TDBText label;
    label.SetDataSource(&data.Source);
    label.SetDataField("Desc");
    data.Table.Open();
    // For each encoding the label shows the same characters, while Caption returns the bytes as
    // stored.
    for (const TTextEncoding encoding : TextEncodings) {
        const std::string bytes = Encoded(DescrCharacters(), encoding);
        data.Change("Desc", bytes);
        EXPECT_EQ(label.text(), DescrCharacters()) << EncodingName(encoding);
        EXPECT_EQ(label.Caption(), bytes) << EncodingName(encoding);
    }
}

// ----- editing: the edit box and the memo -----

template <class TControl>
class EditingControl : public ::testing::Test {
protected:
    // Both controls are bound before Open, so opening fills them. Showing the control lets it take
    // keys.
    void SetUp() override {
        Control.SetDataSource(&Data.Source);
        Control.SetDataField("PartNum");
        Other.SetDataSource(&Data.Source);
        Other.SetDataField("PartNum");
        Data.Table.Open();
        Control.show();
    }

    TDBTestTable Data;
    TControl Control;
    TDBText Other; // another control on the same field
};

using TEditingControls = ::testing::Types<TDBEdit, TDBMemo>;
TYPED_TEST_SUITE(EditingControl, TEditingControls);

// Typing switches the table to edit and changes the control's text, but the record keeps its value
// until the control is left. After that, Other shows the new value, and moving on keeps it.
TYPED_TEST(EditingControl, TypingEditsTheRecordAndLeavingWritesIt) {
    auto& data = this->Data;
    auto& control = this->Control;
    EXPECT_TRUE(TakesTyping(control));
    TypeOver(control, "QZT01-X");
    EXPECT_EQ(data.Table.State(), dsEdit);
    EXPECT_EQ(Shown(control), "QZT01-X");
    EXPECT_EQ(data.Value("PartNum"), "QZT01");

    LeaveControl(control);
    EXPECT_EQ(data.Value("PartNum"), "QZT01-X");
    EXPECT_EQ(Shown(this->Other), "QZT01-X");

    data.Table.Next();
    EXPECT_EQ(data.Table.State(), dsBrowse);
    EXPECT_EQ(Shown(control), "QZT02");
    data.Table.First();
    EXPECT_EQ(Shown(control), "QZT01-X");
}

// Moving the table without leaving the control still posts the typed text first.
TYPED_TEST(EditingControl, MovingTheDataSetPostsWhatWasTyped) {
    auto& data = this->Data;
    auto& control = this->Control;
    TypeOver(control, "NEW");
    data.Table.Last();
    EXPECT_EQ(data.Table.State(), dsBrowse);
    EXPECT_EQ(Shown(control), "QZT05");
    data.Table.First();
    EXPECT_EQ(Shown(control), "NEW");
}

// With the text unchanged, Escape is not taken. After typing, Escape is taken and restores the
// field's text, so leaving afterwards writes nothing.
TYPED_TEST(EditingControl, EscapeGivesUpTheChange) {
    auto& data = this->Data;
    auto& control = this->Control;
    EXPECT_FALSE(Escape(control)) << "an unchanged text leaves Escape to the window";
    TypeOver(control, "GONE");
    EXPECT_TRUE(Escape(control));
    EXPECT_EQ(Shown(control), "QZT01");
    LeaveControl(control);
    EXPECT_EQ(data.Value("PartNum"), "QZT01");
}

TYPED_TEST(EditingControl, TakesNoTypingWhereTheFieldCannotChange) {
    auto& data = this->Data;
    struct TCase {
        const char* What;
        std::function<void()> Prepare;
        std::function<void()> Restore;
    };
    // Each case makes the field unwritable in one way, and Restore undoes it before the next case.
    const TCase cases[] = {
        {"closed dataset", [&] { data.Table.Close(); }, [&] { data.Table.Open(); }},
        {"read-only field", [&] { data.Table.FieldByName("PartNum")->SetReadOnly(true); },
         [&] { data.Table.FieldByName("PartNum")->SetReadOnly(false); }},
        {"no automatic edit", [&] { data.Source.SetAutoEdit(false); },
         [&] { data.Source.SetAutoEdit(true); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        c.Prepare();
        // A fresh control is built after Prepare, so it starts in the prepared state. Typing must
        // change neither its text nor the table's state.
        TypeParam control;
        control.SetDataSource(&data.Source);
        control.SetDataField("PartNum");
        control.show();
        const std::string shown = Shown(control);
        EXPECT_FALSE(TakesTyping(control));
        QTest::keyClicks(&control, QStringLiteral("zz"));
        EXPECT_EQ(Shown(control), shown);
        EXPECT_NE(data.Table.State(), dsEdit);
        c.Restore();
    }
}

TYPED_TEST(EditingControl, AFailingEditIsShownAndTheTextGoesBack) {
    auto& data = this->Data;
    auto& control = this->Control;
    // A BeforeEdit that throws makes the first typed key fail. The table must stay in browse, the
    // text must revert, and one error message is logged with a full stop added.
    data.Table.SetBeforeEdit([](TDataSet*) { throw EDatabaseError("Record locked"); });
    QTest::keyClicks(&control, QStringLiteral("z"));
    EXPECT_EQ(data.Table.State(), dsBrowse);
    EXPECT_EQ(Shown(control), "QZT01");
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Text, "Record locked.");
}

TYPED_TEST(EditingControl, ShowsAFilesCharactersAndStoresAChangeInTheEncodingOfItsText) {
    auto& data = this->Data;
    auto& control = this->Control;
    const QString descr = DescrCharacters();
    struct TCase {
        const char* What;
        QString Typed;
        bool Utf8; // stored in UTF-8 whatever the text's encoding was
    };
    const TCase cases[] = {
        {"nothing typed", QString(), false},
        {"a character the text's code page has", QString::fromUtf8(" \u00b0"), false},
        {"one Windows-1252 lacks", QString::fromUtf8(" \u2264 5"), true},
    };
    // For every encoding and case, PartNum gets the encoded text. The control shows its
    // characters, and Text returns the bytes. Leaving after appending keeps the text's own
    // encoding when it holds the typed characters, and otherwise stores UTF-8.
    for (const TTextEncoding encoding : TextEncodings) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(EncodingName(encoding)) + ", " + c.What);
            const std::string bytes = Encoded(descr, encoding);
            data.Change("PartNum", bytes);
            EXPECT_EQ(ShownCharacters(control), descr);
            EXPECT_EQ(Shown(control), bytes);
            // Focus and Ctrl+End put the caret after the text, so the typed characters append.
            control.setFocus();
            QTest::keyClick(&control, Qt::Key_End, Qt::ControlModifier);
            TypeCharacters(control, c.Typed);
            EXPECT_EQ(ShownCharacters(control), descr + c.Typed);
            LeaveControl(control);
            const QString stored = descr + c.Typed;
            EXPECT_EQ(data.Value("PartNum"),
                      c.Utf8 ? stored.toStdString() : Encoded(stored, encoding));
            EXPECT_EQ(ShownCharacters(control), stored);
        }
    }
}

// The memo wraps at word breaks within its width. CR LF and a lone LF both show as line breaks,
// and Text gives each back as CR LF. Enter and Shift+Enter are both stored as CR LF.
TEST(DBMemo, WrapsWordsAndKeepsLinesAsCrLf) {
    TDBTestTable data;
    TDBMemo memo;
    memo.SetDataSource(&data.Source);
    memo.SetDataField("Desc");
    data.Table.Open();
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo.wordWrapMode(), QTextOption::WordWrap);

    data.Change("Desc", "Line one\r\nLine two\nLine three");
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Line one\nLine two\nLine three"));
    EXPECT_EQ(memo.Text(), "Line one\r\nLine two\r\nLine three");

    memo.show();
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("Four"));
    // A line break within the paragraph (Shift+Enter) is a line break as well.
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, QStringLiteral("Five"));
    LeaveControl(memo);
    EXPECT_EQ(data.Value("Desc"), "Line one\r\nLine two\r\nLine three\r\nFour\r\nFive");

    // A no-break space stays one, also in a changed text.
    data.Change("Desc", "6\xa0GHz");
    EXPECT_EQ(memo.Text(), "6\xa0GHz");
    // Appending "!" and leaving must store the no-break byte unchanged.
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&memo, QStringLiteral("!"));
    LeaveControl(memo);
    EXPECT_EQ(data.Value("Desc"), "6\xa0GHz!");
}

} // namespace
