/*
 * Wraps a Qt window in a form that sends its events to the form's handlers and can run it modally.
 * The constructor builds a QMainWindow or a TFormDialog and puts a TFormFilter on it. The dialog's
 * done, its Escape key and the filter's Close event all lead into Close, SetModalResult or
 * DialogDone, so each of these ways of closing passes the close handlers. ShowModal sets
 * FModalOpen and then either lets a responder answer turn by turn or runs a local QEventLoop that
 * EndModal quits. CloseModal asks the handlers first and can put the result back to mrNone. FAlive
 * lets a queued Release see that the form is already gone.
 */
#include "platform/forms/Form.h"

#include "platform/forms/Application.h"
#include "platform/forms/Responder.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/Exceptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <QScreen>
#include <QWindow>

namespace {

constexpr const char* SCannotShowModal = "Cannot make a visible window modal";
constexpr const char* SControlNotFound = "Control %s not found";
constexpr const char* SModalLeftOpen = "No answer closed the modal window %s";
// A responder that keeps answering while the close handlers keep refusing gives up here.
constexpr int MaxResponderTurns = 100;
constexpr const char* SDefaultFontName = "MS Sans Serif";
constexpr int DefaultFontPixels = 11;
// How long Update waits for a window just shown to come up on the screen, in milliseconds.
constexpr int ExposeWait = 1000;
constexpr int ExposeStep = 10;

// Maps a Qt key to the key codes of Controls.h. Letters and digits pass through unchanged. F keys
// are offset from VK_F1, so Key_F3 gives VK_F1 + 2. Every key not listed gives 0, which KeyEvent
// treats as no key for OnKeyUp.
unsigned short KeyCode(int Key) {
    if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9)) {
        return static_cast<unsigned short>(Key);
    }
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24) {
        return static_cast<unsigned short>(VK_F1 + (Key - Qt::Key_F1));
    }
    switch (Key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab; both count as Tab, and the held Shift shows in the shift state
    // instead.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

TShiftState ShiftState(Qt::KeyboardModifiers Modifiers) {
    TShiftState shift;
    if (Modifiers & Qt::ShiftModifier) {
        shift << ssShift;
    }
    if (Modifiers & Qt::AltModifier) {
        shift << ssAlt;
    }
    if (Modifiers & Qt::ControlModifier) {
        shift << ssCtrl;
    }
    // The mouse buttons are read from the application at the time of the call, since a key event's
    // modifiers carry only the keyboard's keys.
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    if (buttons & Qt::LeftButton) {
        shift << ssLeft;
    }
    if (buttons & Qt::RightButton) {
        shift << ssRight;
    }
    if (buttons & Qt::MiddleButton) {
        shift << ssMiddle;
    }
    return shift;
}

} // namespace

// A dialog window whose accept, reject and Escape go through the form: Escape presses the cancel
// button, or closes the window as its close box does when it has none.
class TForm::TFormDialog : public QDialog {
public:
    explicit TFormDialog(TForm& Form)
        : FForm(Form) {}

    // Accept and reject end in done; handing the code to the form instead of QDialog::done leaves
    // the window open until the form's close handlers agree.
    void done(int Result) override { FForm.DialogDone(Result); }

protected:
    void keyPressEvent(QKeyEvent* Event) override {
        // Only a bare Escape is taken here, so the cancel button's click runs. Any other key,
        // Shift+Escape included, goes on to QDialog.
        if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
            FForm.EscapePressed();
            Event->accept();
            return;
        }
        QDialog::keyPressEvent(Event);
    }

private:
    TForm& FForm;
};

// Hears the window's events for the form. A second one, installed on the application while
// KeyPreview is on, hears the keys of the window's controls before they do.
class TForm::TFormFilter : public QObject {
public:
    TFormFilter(TForm& Form, bool KeysOfControls)
        : FForm(Form)
        , FKeysOfControls(KeysOfControls) {}

protected:
    // Key events of both filters go to KeyFilter. Other events count only for the window filter,
    // and only when the window itself is watched, so the application-wide filter and the child
    // widgets' events pass untouched. Returning false lets Qt deliver the event as usual.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        QWidget* window = FForm.FWindow.get();
        const QEvent::Type type = Event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            return KeyFilter(Watched, static_cast<QKeyEvent*>(Event));
        }
        if (FKeysOfControls || Watched != window) {
            return false;
        }
        switch (type) {
        case QEvent::Close:
            // The close box, or close() from code: the form decides.
            Event->ignore();
            // Ignoring the event and consuming it keeps Qt from hiding the window itself; Close
            // then hides it, or not, as the handlers choose.
            RunGuarded([this] { FForm.Close(); });
            return true;
        case QEvent::Show:
            if (FForm.FOnShow) {
                RunGuarded(FForm.FOnShow);
            }
            break;
        case QEvent::WindowActivate:
            if (FForm.FOnActivate) {
                RunGuarded(FForm.FOnActivate);
            }
            break;
        case QEvent::Resize:
            if (FForm.FOnResize) {
                RunGuarded(FForm.FOnResize);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The window filter handles keys aimed at the window only while KeyPreview is off, so with it
    // on only the application filter reports them and none is reported twice. The application
    // filter takes keys of any widget in this window, the window included, and returns true to
    // stop the event once the form's handler consumed it.
    bool KeyFilter(QObject* Watched, QKeyEvent* Event) {
        QWidget* window = FForm.FWindow.get();
        if (!FKeysOfControls) {
            return Watched == window && !FForm.FKeyPreview && FForm.KeyEvent(Event);
        }
        auto* widget = qobject_cast<QWidget*>(Watched);
        // Events for other windows, or for objects that are not widgets, go by untouched.
        if (widget == nullptr || widget->window() != window) {
            return false;
        }
        // A key the control leaves is passed on to its parent, and comes by here again: it
        // counts once.
        const bool passedOn = Event == FLastEvent && FLastReceiver != nullptr &&
                              FLastReceiver->parentWidget() == widget &&
                              Event->type() == FLastType && Event->key() == FLastKey;
        FLastEvent = Event;
        FLastReceiver = widget;
        FLastType = Event->type();
        FLastKey = Event->key();
        return !passedOn && FForm.KeyEvent(Event);
    }

    TForm& FForm;
    bool FKeysOfControls;
    // These identify the last key delivery. A later event could sit at the same address, so the
    // receiver's parent, the type and the key are compared as well.
    const QKeyEvent* FLastEvent = nullptr;
    QWidget* FLastReceiver = nullptr;
    QEvent::Type FLastType = QEvent::None;
    int FLastKey = 0;
};

TForm::TForm(TComponent* AOwner, TFormKind Kind)
    : TComponent(AOwner)
    , FAlive(std::make_shared<bool>(true)) {
    if (Kind == fkMainWindow) {
        FWindow = std::make_unique<QMainWindow>();
    } else {
        FWindow = std::make_unique<TFormDialog>(*this);
    }
    // The class library's window font, which the window's description may replace: the controls
    // were laid out for text of this size.
    QFont font(QString::fromLatin1(SDefaultFontName));
    font.setPixelSize(DefaultFontPixels);
    FWindow->setFont(font);
    // FFilter watches only the window. FKeyFilter is installed on the application by SetKeyPreview
    // and is kept here so that it can be removed again.
    FFilter = std::make_unique<TFormFilter>(*this, false);
    FKeyFilter = std::make_unique<TFormFilter>(*this, true);
    FWindow->installEventFilter(FFilter.get());
}

TForm::~TForm() {
    // The order matters. BeginDestroy and the cleared FAlive come first, so a pending Release
    // skips this form. The owned components go while the window still exists. Then the modal run
    // ends, the filters come off and the window goes.
    BeginDestroy();
    *FAlive = false;
    // What the form owns may still look at its controls while it goes.
    while (ComponentCount() > 0) {
        // The loop relies on each deleted component leaving the owner's list, so the count drops
        // by one on each pass.
        delete Components(ComponentCount() - 1);
    }
    if (FModalOpen) {
        // Ends a modal run that is still open and quits its local event loop.
        EndModal();
    }
    if (qApp != nullptr) {
        // With no application object there is no key filter installed on it to remove.
        qApp->removeEventFilter(FKeyFilter.get());
    }
    FWindow->removeEventFilter(FFilter.get());
    // The window class's handlers are gone: its controls must not call them while they go.
    for (QObject* child : FWindow->findChildren<QObject*>()) {
        child->blockSignals(true);
    }
    FWindow.reset();
}

QDialog* TForm::Dialog() const {
    return qobject_cast<QDialog*>(FWindow.get());
}

QMainWindow* TForm::MainWindow() const {
    return qobject_cast<QMainWindow*>(FWindow.get());
}

void TForm::ControlNotFound(const std::string& Name) {
    throw EComponentError(Format(SControlNotFound, Name.c_str()));
}

std::string TForm::Caption() const {
    return FromQString(FWindow->windowTitle());
}

void TForm::SetCaption(const std::string& Value) {
    FWindow->setWindowTitle(ToQString(Value));
}

void TForm::SetHint(const std::string& Value) {
    FHint = Value;
    FWindow->setStatusTip(ToQString(GetLongHint(Value)));
}

bool TForm::Visible() const {
    return FWindow->isVisible();
}

void TForm::PlaceOnScreen() {
    // Centres the frame on an area chosen by FPosition. For poMainFormCenter this is the main
    // form's frame, when that form is another, visible one. Otherwise it is the whole virtual
    // desktop for poDesktopCenter, or the primary screen's available area for any other position.
    // An invalid area, as with no screen, leaves the window where it is.
    if (FPosition == poDesigned) {
        return;
    }
    QRect area;
    TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
    if (FPosition == poMainFormCenter && main != nullptr && main != this && main->Visible()) {
        area = main->Widget()->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area =
            FPosition == poDesktopCenter ? screen->virtualGeometry() : screen->availableGeometry();
    }
    if (area.isValid()) {
        const QSize size = FWindow->frameGeometry().size();
        // A 400x300 frame in an area centred on (960, 540) moves to (760, 390).
        FWindow->move(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
    }
}

void TForm::Show() {
    // Only a hidden window is placed, so a shown one stays where it was moved. Polishing first
    // applies style and font before PlaceOnScreen reads the frame size.
    if (!FWindow->isVisible()) {
        FWindow->ensurePolished();
        PlaceOnScreen();
    }
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
}

void TForm::Update() {
    if (!FWindow->isVisible()) {
        return;
    }
    const QWindow* handle = FWindow->windowHandle();
    const QDeadlineTimer deadline(ExposeWait);
    // Processing events without user input lets the window system expose the window while keys and
    // clicks wait. Each pass waits at most ExposeStep ms, and the loop stops after ExposeWait even
    // when the window never comes up.
    while (handle != nullptr && !handle->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, ExposeStep);
    }
    // repaint paints at once, where update would only queue a paint for the event loop.
    FWindow->repaint();
}

void TForm::Hide() {
    // A modal window is not just hidden: EndModal also quits its loop or ends the responder's
    // turns.
    if (FModalOpen) {
        if (FModalResult == mrNone) {
            FModalResult = mrCancel;
        }
        EndModal();
        return;
    }
    FWindow->hide();
}

void TForm::BringToFront() {
    FWindow->raise();
    FWindow->activateWindow();
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (FOnCloseQuery) {
        FOnCloseQuery(canClose);
    }
    return canClose;
}

void TForm::Close() {
    if (FModalOpen) {
        SetModalResult(mrCancel);
        return;
    }
    // FClosing is true while CloseModal asks the handlers; a Close arriving then does nothing
    // rather than asking them a second time.
    if (FClosing || !CloseQuery()) {
        return;
    }
    TCloseAction action = caHide;
    if (FOnClose) {
        FOnClose(action);
    }
    if (action == caNone) {
        return;
    }
    // Closing the main form ends the program, whatever action other than caNone the handler chose.
    if (Application != nullptr && Application->MainForm() == this) {
        FWindow->hide();
        Application->Terminate();
        return;
    }
    switch (action) {
    case caMinimize:
        FWindow->showMinimized();
        break;
    case caFree:
        FWindow->hide();
        // caFree hides at once but frees later, since the form may still be on the call stack of
        // the event that closed it.
        Release();
        break;
    default:
        FWindow->hide();
        break;
    }
}

void TForm::Release() {
    std::weak_ptr<bool> alive = FAlive;
    // The queued call runs from the event loop after the current event. The weak pointer and the
    // flag the destructor clears stop it when the form was destroyed meanwhile, so two Release
    // calls free the form once.
    QMetaObject::invokeMethod(
        qApp,
        [this, alive] {
            if (const auto flag = alive.lock(); flag && *flag) {
                delete this; // the form's owner lets go of it in its destructor
            }
        },
        Qt::QueuedConnection);
}

void TForm::SetModalResult(TModalResult Value) {
    FModalResult = Value;
    if (FModalOpen && Value != mrNone) {
        CloseModal();
    }
}

void TForm::CloseModal() {
    // FClosing guards against re-entry: a handler that calls Close or sets a modal result would
    // otherwise run the handlers again from inside themselves.
    if (FClosing) {
        return;
    }
    FClosing = true;
    TCloseAction action = caHide;
    // A handler that fails keeps the window open, as one that refuses does.
    const bool handled = RunGuarded([&] {
        if (!CloseQuery()) {
            action = caNone;
        } else if (FOnClose) {
            FOnClose(action);
        }
    });
    FClosing = false;
    // A refusal or an exception puts the result back to mrNone, so the window stays open and a
    // later non-zero result tries again.
    if (!handled || action == caNone) {
        FModalResult = mrNone;
        return;
    }
    EndModal();
    if (action == caFree) {
        Release();
    }
}

void TForm::EndModal() {
    if (!FModalOpen) {
        return;
    }
    // Clearing the flag first turns a second call into a no-op.
    FModalOpen = false;
    FWindow->hide();
    if (FModalLoop != nullptr) {
        // Quitting lets loop.exec return in ShowModal. With a responder there is no loop, and the
        // cleared flag ends its turns.
        FModalLoop->quit();
    }
}

TModalResult TForm::ShowModal() {
    if (FWindow->isVisible() || FModalOpen) {
        throw EInvalidOperation(SCannotShowModal);
    }
    FModalResult = mrNone;
    FModalOpen = true;
    if (Application != nullptr) {
        // FModalForms lists the application's open modal forms; the cleanup removes this one
        // however ShowModal ends.
        Application->FModalForms.push_back(this);
    }
    FWindow->setWindowModality(Qt::ApplicationModal);
    // The cleanup runs on every exit, including an exception from a responder or a handler, and
    // leaves the window hidden and non-modal.
    struct TCleanup {
        TForm& Form;
        ~TCleanup() {
            Form.FModalOpen = false;
            Form.FModalLoop = nullptr;
            Form.FWindow->hide();
            Form.FWindow->setWindowModality(Qt::NonModal);
            if (Application != nullptr) {
                std::erase(Application->FModalForms, &Form);
            }
        }
    } cleanup{*this};

    Show();
    // With a responder no event loop runs. Each turn processes pending events, asks the responder
    // for an answer and applies it as the modal result. It fails on mrNone, or once 100 applied
    // answers were all refused by the handlers and a 101st comes.
    if (TResponder* responder = Responder()) {
        for (int turn = 0; FModalOpen; ++turn) {
            if (Application != nullptr && Application->Terminated()) {
                break;
            }
            // The window is up and active, as a person would find it.
            QCoreApplication::processEvents();
            // Pending events, such as a button click, may already have closed the window; the
            // result they set then stands.
            if (!FModalOpen) {
                break;
            }
            const TModalResult answer = responder->ModalForm(*this);
            // The responder may have closed the window itself, through the dialog's buttons.
            if (!FModalOpen) {
                break;
            }
            if (answer == mrNone || turn == MaxResponderTurns) {
                throw EInvalidOperation(Format(SModalLeftOpen, Caption().c_str()));
            }
            SetModalResult(answer);
        }
    } else {
        QEventLoop loop;
        FModalLoop = &loop;
        // A window already closed, or an application already terminating, skips exec rather than
        // waiting for a quit that has already come.
        if (FModalOpen && (Application == nullptr || !Application->Terminated())) {
            loop.exec(QEventLoop::DialogExec);
        }
    }
    // A run that ends with no result, as on termination, reports Cancel.
    if (FModalResult == mrNone) {
        FModalResult = mrCancel;
    }
    return FModalResult;
}

void TForm::DialogDone(int Result) {
    // QDialog's accepted code maps to mrOk and every other code to mrCancel. Outside a modal run,
    // the dialog closes as through its close box.
    const TModalResult result = Result == QDialog::Accepted ? mrOk : mrCancel;
    if (FModalOpen) {
        SetModalResult(result);
    } else {
        Close();
    }
}

void TForm::EscapePressed() {
    if (FCancelButton == nullptr) {
        RunGuarded([this] { Close(); });
    } else if (FCancelButton->isEnabled()) {
        FCancelButton->click();
    }
}

void TForm::SetButtonModalResult(QAbstractButton* Button, TModalResult Result) {
    // The window is the connection's context object, so the connection goes away with the window.
    QObject::connect(Button, &QAbstractButton::clicked, FWindow.get(),
                     [this, Result] { SetModalResult(Result); });
}

void TForm::SetKeyPreview(bool Value) {
    FKeyPreview = Value;
    if (qApp == nullptr) {
        return;
    }
    qApp->removeEventFilter(FKeyFilter.get());
    if (Value) {
        qApp->installEventFilter(FKeyFilter.get());
    }
}

bool TForm::KeyEvent(QKeyEvent* Event) {
    // Key presses reach only OnKeyPress, and releases reach only OnKeyUp.
    unsigned short key = KeyCode(Event->key());
    const TShiftState shift = ShiftState(Event->modifiers());
    bool handled = false;
    if (Event->type() == QEvent::KeyPress) {
        const std::string text = FromQString(Event->text());
        // Only a press whose text converts to exactly one char is reported; keys with no text are
        // not.
        if (FOnKeyPress && text.size() == 1) {
            char typed = text[0];
            RunGuarded([&] { FOnKeyPress(typed); });
            // A handler that sets the value to 0 marks the event handled, which stops it before
            // the control.
            handled = typed == 0;
        }
    } else if (FOnKeyUp && key != 0) {
        RunGuarded([&] { FOnKeyUp(key, shift); });
        handled = key == 0;
    }
    return handled;
}

int TForm::Width() const {
    return FWindow->frameGeometry().width();
}

void TForm::SetWidth(int Value) {
    const int frame = FWindow->frameGeometry().width() - FWindow->width();
    // Width counts the frame but resize does not. Asking for 500 with a frame 8 wider than the
    // client resizes the client to 492.
    FWindow->resize(Value - frame, FWindow->height());
}

void TForm::SetHeight(int Value) {
    // The same frame allowance as in SetWidth, for height.
    const int frame = FWindow->frameGeometry().height() - FWindow->height();
    FWindow->resize(FWindow->width(), Value - frame);
}

int TForm::ClientWidth() const {
    return FWindow->width();
}

int TForm::ClientHeight() const {
    return FWindow->height();
}
