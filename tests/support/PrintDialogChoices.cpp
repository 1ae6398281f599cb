/*
 * Drives a QPrintDialog's own widgets, found by their object names, as a person would.
 * ChoosePdfFile picks the PDF file printer and types the path. ChoosePaper installs a
 * TPropertiesPage filter, then presses Properties; the filter catches the page dialog when it
 * shows and makes its choices once that dialog's modal loop runs. PaperPoints gives the page size
 * the resulting PDF should report. A missing widget fails the current test instead of throwing.
 */
#include "tests/support/PrintDialogChoices.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Acts on the Properties page as soon as it shows, from inside its own modal loop: the choices
// are queued when the page is shown and made once its loop runs, as a person makes them.
class TPropertiesPage : public QObject {
public:
    TPropertiesPage(QPrintDialog& Dialog, QPageSize::PageSizeId Paper,
                    QPageLayout::Orientation Orientation)
        : FDialog(Dialog)
        , FPaper(Paper)
        , FOrientation(Orientation) {
        // The filter watches every object's events because the page dialog only comes into being
        // after the button is clicked, so the filter must be in place before the click.
        qApp->installEventFilter(this);
    }
    ~TPropertiesPage() override { qApp->removeEventFilter(this); }
    TPropertiesPage(const TPropertiesPage&) = delete;
    TPropertiesPage& operator=(const TPropertiesPage&) = delete;

    bool Shown() const { return FShown; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        auto* page = qobject_cast<QDialog*>(Watched);
        // Only a dialog whose parent is this print dialog counts. Choose is queued because Show
        // comes before the page's exec loop runs, and only that loop carries out queued calls.
        if (Event->type() == QEvent::Show && page != nullptr && page->parent() == &FDialog) {
            FShown = true;
            QMetaObject::invokeMethod(
                page, [this, page] { Choose(*page); }, Qt::QueuedConnection);
        }
        // Returning false lets the Show event still reach the page.
        return false;
    }

private:
    void Choose(QDialog& Page) const {
        auto* sizes = Page.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        const char* orientationName =
            FOrientation == QPageLayout::Landscape ? "landscape" : "portrait";
        auto* orientation = Page.findChild<QRadioButton*>(QString::fromLatin1(orientationName));
        auto* buttons = Page.findChild<QDialogButtonBox*>();
        const QString name = QPageSize(FPaper).name();
        // findText needs the exact QPageSize name, such as "A4" for QPageSize::A4; it gives -1
        // when the list lacks the name or no combo box was found.
        const int index = sizes != nullptr ? sizes->findText(name) : -1;
        if (index < 0 || orientation == nullptr || !orientation->isVisible() ||
            buttons == nullptr) {
            ADD_FAILURE() << "The Properties page offers no paper \"" << name.toStdString()
                          << "\" or no " << orientationName;
            // Rejecting the page ends its modal loop, so the click in ChoosePaper returns instead
            // of waiting for a person.
            Page.reject();
            return;
        }
        sizes->setCurrentIndex(index);
        orientation->click();
        // Pressing OK accepts the page and ends its modal loop with the chosen paper and
        // orientation.
        buttons->button(QDialogButtonBox::Ok)->click();
    }

    QPrintDialog& FDialog;
    QPageSize::PageSizeId FPaper;
    QPageLayout::Orientation FOrientation;
    bool FShown = false;
};

} // namespace

void ChoosePdfFile(QPrintDialog& Dialog, const std::string& File) {
    auto* printers = Dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fileName = Dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(printers, nullptr);
    ASSERT_NE(fileName, nullptr);
    // The ASSERT macros return only from this void function; a missing entry leaves both the
    // printer and the file name unchanged.
    const int pdf = printers->findText(QStringLiteral("Print to File (PDF)"));
    ASSERT_GE(pdf, 0) << "the dialog lists no PDF file printer";
    printers->setCurrentIndex(pdf);
    fileName->setText(QString::fromStdString(File));
}

void ChoosePaper(QPrintDialog& Dialog, QPageSize::PageSizeId Paper,
                 QPageLayout::Orientation Orientation) {
    auto* properties = Dialog.findChild<QPushButton*>(QStringLiteral("properties"));
    if (properties == nullptr || !properties->isVisible() || !properties->isEnabled()) {
        ADD_FAILURE() << "The dialog \"" << Dialog.windowTitle().toStdString()
                      << "\" offers no Properties page to choose the paper on";
        return;
    }
    // The filter lives only for this call. click() returns after the page's modal loop has ended,
    // so Shown() is read after the page was handled or rejected.
    TPropertiesPage page(Dialog, Paper, Orientation);
    properties->click();
    EXPECT_TRUE(page.Shown()) << "the Properties page did not show";
}

QSizeF PaperPoints(QPageSize::PageSizeId Paper, QPageLayout::Orientation Orientation) {
    const QSizeF size = QPageSize(Paper).size(QPageSize::Point);
    // A4, for instance, is about 595 x 842 points, and landscape turns that into 842 x 595.
    return Orientation == QPageLayout::Landscape ? size.transposed() : size;
}
