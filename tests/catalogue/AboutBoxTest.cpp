// The About box: the credits panel that the key sequence typed with Alt held shows, the letters
// that count across openings, and the panel hidden again whenever the box closes.

#include "catalogue/uAbout.h"
#include "catalogue/uAntCat.h"
#include "tests/catalogue/WindowsFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace catalogue_test {
namespace {

class About : public TWindowsTest {
public:
    // Types the letters into the box's focused control, each pressed and released with the
    // given modifiers, as a person at the keyboard would.
    static void Type(const std::string& Letters, Qt::KeyboardModifiers Modifiers) {
        QWidget* target = AboutBox->FindControl<QPushButton>("OKButton");
        for (const char c : Letters) {
            const int key = Qt::Key_A + (std::toupper(static_cast<unsigned char>(c)) - 'A');
            const QString text(QChar::fromLatin1(c));
            QKeyEvent press(QEvent::KeyPress, key, Modifiers, text);
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Modifiers, text);
            QApplication::sendEvent(target, &release);
        }
    }
    // Opens the box, types while it is open, and closes it with OK; whether the credits
    // showed just before it closed.
    bool OpenAndType(const std::string& Letters,
                     Qt::KeyboardModifiers Modifiers = Qt::AltModifier) {
        bool shown = false;
        Responder.OnModalForm = [&](TForm&) {
            EXPECT_FALSE(AboutBox->CreditsVisible());
            Type(Letters, Modifiers);
            shown = AboutBox->CreditsVisible();
            AboutBox->FindControl<QPushButton>("OKButton")->click();
            return mrNone;
        };
        frmAntCat->About2Click();
        EXPECT_FALSE(AboutBox->Visible());
        return shown;
    }
};

TEST_F(About, TheKeySequenceWithAltShowsTheCredits) {
    struct TCase {
        const char* Name;
        const char* Letters;
        Qt::KeyboardModifiers Modifiers;
        bool Shown;
    };
    const TCase cases[] = {
        {"with Alt", "ZUKQ", Qt::AltModifier, true},
        {"without Alt", "ZUKQ", Qt::NoModifier, false},
        {"with Shift", "ZUKQ", Qt::ShiftModifier, false},
        {"small letters", "zukq", Qt::AltModifier, true},
        {"a wrong letter in the middle", "ZUXKQ", Qt::AltModifier, false},
        {"the run starting again", "ZUXZUKQ", Qt::AltModifier, true},
        {"a letter repeated", "ZZUKQ", Qt::AltModifier, true},
        {"another order", "QKUZ", Qt::AltModifier, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Letters left from the case before break with the first letter of this one.
        Type("X", Qt::AltModifier);
        EXPECT_EQ(OpenAndType(c.Letters, c.Modifiers), c.Shown);
    }
}

TEST_F(About, LettersTypedInOneOpeningCountAtTheNext) {
    EXPECT_FALSE(OpenAndType("ZU"));
    EXPECT_EQ(AboutBox->KeyBuffer(), "ZU");
    EXPECT_TRUE(OpenAndType("KQ"));
    EXPECT_EQ(AboutBox->KeyBuffer(), "");
}

TEST_F(About, TheCreditsHideWhenTheBoxCloses) {
    EXPECT_TRUE(OpenAndType("ZUKQ"));
    // Reopened, the box shows the picture alone (OpenAndType checks it on opening).
    EXPECT_FALSE(OpenAndType(""));
    // The close box hides it too.
    Responder.OnModalForm = [](TForm& Form) {
        Type("ZUKQ", Qt::AltModifier);
        EXPECT_TRUE(AboutBox->CreditsVisible());
        Form.Close();
        return mrNone;
    };
    frmAntCat->About2Click();
    EXPECT_FALSE(AboutBox->CreditsVisible());
}

TEST_F(About, CapitalisesTheLowByteOfTheKeyCode) {
    unsigned short key = 'z';
    AboutBox->FormKeyUp(key, ssAlt);
    EXPECT_EQ(AboutBox->KeyBuffer(), "Z");
    key = 'U';
    AboutBox->FormKeyUp(key, TShiftState());
    EXPECT_EQ(AboutBox->KeyBuffer(), "Z");
}

} // namespace
} // namespace catalogue_test
