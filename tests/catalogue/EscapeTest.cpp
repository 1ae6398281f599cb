// Escape in every dialog window of the catalogue: the window closes as its Close or Cancel button
// closes it, with that button's result.

#include "catalogue/uAbout.h"
#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uFindRecord.h"
#include "catalogue/uQuery.h"
#include "catalogue/uTower.h"
#include "catalogue/uWindload.h"
#include "tests/catalogue/WindowsFixture.h"
#include "texttable/uFilterDataSet.h"

#include <QApplication>
#include <QKeyEvent>
#include <functional>

namespace catalogue_test {
namespace {

class Escape : public TWindowsTest {};

TEST_F(Escape, ClosesEveryDialogWindowAsItsCloseOrCancelButtonWould) {
    struct TCase {
        const char* Window;
        std::function<TModalResult()> Open;
        TModalResult Result; // that of the window's Close or Cancel button
    };
    const TCase cases[] = {
        {"query", [] { return frmQuery->Execute() ? mrOk : mrCancel; }, mrCancel},
        {"find", [] { return frmFindRecord->Execute(DataMod->AntData) ? mrOk : mrCancel; },
         mrCancel},
        {"tower", [] { return frmTower->Execute() ? mrOk : mrCancel; }, mrOk},
        {"wind loads", [] { return frmWindload->Execute() ? mrOk : mrCancel; }, mrCancel},
        {"about", [] { return AboutBox->ShowModal(); }, mrOk},
    };
    GoToAntenna("QFP6-107");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Window);
        bool closed = false;
        Responder.OnModalForm = [&](TForm& Form) {
            // The key goes where a person's key goes: to the control that has the focus.
            QWidget* focus = Form.Widget()->focusWidget();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(focus != nullptr ? focus : Form.Widget(), &key);
            closed = !Form.Modal();
            // A window left open is closed here, so that the run goes on.
            return Form.Modal() ? mrAbort : mrNone;
        };
        EXPECT_EQ(c.Open(), c.Result);
        EXPECT_TRUE(closed);
    }
}

} // namespace
} // namespace catalogue_test
