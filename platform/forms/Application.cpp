/*
 * Keeps one process-wide TApplication pointer and restores the previous one on destruction, so
 * instances nest. Constructing one routes ApplicationHandleException to ShowException. When a
 * QApplication exists, it also installs a filter that turns hover and menu status tips into the
 * application's hint, and OnHint runs on each change. Run shows the main form and loops until
 * Terminate, which ends every modal form and quits the current loop. Failures from events, Guard
 * and RunGuarded all end in ShowException, or in the log when there is no application.
 */
#include "platform/forms/Application.h"

#include "platform/classes/ExceptionHook.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/graphics/FontSubstitutes.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/Exceptions.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QWidget>

TApplication* Application = nullptr;

namespace {

// The long hint of the widget, or of its nearest parent that has one.
std::string LongHintOf(QWidget* Widget) {
    // Each widget's status tip is tried before its tooltip, then each parent in turn. A null
    // widget gives an empty hint.
    for (QWidget* w = Widget; w != nullptr; w = w->parentWidget()) {
        QString tip = w->statusTip();
        if (tip.isEmpty()) {
            tip = w->toolTip();
        }
        if (!tip.isEmpty()) {
            return GetLongHint(FromQString(tip));
        }
    }
    return {};
}

} // namespace

// Follows the mouse over the controls and menus for the application's hint.
class TApplication::THintFilter : public QObject {
public:
    explicit THintFilter(TApplication& Owner)
        : FOwner(Owner) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        switch (Event->type()) {
        case QEvent::Enter:
            if (auto* widget = qobject_cast<QWidget*>(Watched)) {
                FOwner.SetHint(LongHintOf(widget));
            }
            break;
        case QEvent::Leave:
            if (auto* widget = qobject_cast<QWidget*>(Watched)) {
                // On leaving a widget, the hint falls back to that of its enclosing widget.
                FOwner.SetHint(LongHintOf(widget->parentWidget()));
            }
            break;
        case QEvent::StatusTip:
            // Menus tell the highlighted item's hint this way.
            if (qobject_cast<QMenu*>(Watched) != nullptr ||
                qobject_cast<QMenuBar*>(Watched) != nullptr) {
                FOwner.SetHint(
                    GetLongHint(FromQString(static_cast<QStatusTipEvent*>(Event)->tip())));
            }
            // Returning true stops the status tip event only while an OnHint handler is set.
            return static_cast<bool>(FOwner.FOnHint);
        default:
            break;
        }
        return false;
    }

private:
    TApplication& FOwner;
};

TApplication::TApplication()
    : TComponent(nullptr)
    , FPrevious(Application) {
    Application = this;
    ApplicationHandleException = [](const std::exception& E) {
        if (Application != nullptr) {
            Application->ShowException(E);
        }
    };
    if (qApp != nullptr) {
        FHintFilter = std::make_unique<THintFilter>(*this);
        qApp->installEventFilter(FHintFilter.get());
    }
}

TApplication::~TApplication() {
    BeginDestroy();
    if (qApp != nullptr && FHintFilter) {
        qApp->removeEventFilter(FHintFilter.get());
    }
    // The windows go while this is still the application they know.
    while (ComponentCount() > 0) {
        // The count is re-read on every pass, so the loop ends only as each deleted component
        // leaves this owner's list; the last one goes first.
        delete Components(ComponentCount() - 1);
    }
    Application = FPrevious;
}

void TApplication::Initialize() {
    InstallFontSubstitutes();
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FMainForm) {
        FMainForm = nullptr;
    }
}

void TApplication::Run() {
    if (FTerminated) {
        return;
    }
    if (FMainForm != nullptr && !FMainForm->Visible()) {
        RunGuarded([this] { FMainForm->Show(); });
    }
    // Any end of the loop other than through Terminate starts a new one, so only FTerminated ends
    // Run.
    while (!FTerminated) {
        QEventLoop loop;
        FRunLoop = &loop;
        loop.exec();
        FRunLoop = nullptr;
    }
}

void TApplication::Terminate() {
    FTerminated = true;
    // The loop walks a copy of the list. A form that has no result yet closes with mrCancel.
    const std::vector<TForm*> modal = FModalForms;
    for (TForm* form : modal) {
        if (form->FModalResult == mrNone) {
            form->FModalResult = mrCancel;
        }
        form->EndModal();
    }
    if (FRunLoop != nullptr) {
        FRunLoop->quit();
    }
}

std::string TApplication::Title() const {
    return FromQString(QCoreApplication::applicationName());
}

void TApplication::SetHint(const std::string& Value) {
    if (Value == FHint) {
        return;
    }
    FHint = Value;
    if (FOnHint) {
        RunGuarded(FOnHint);
    }
}

void TApplication::ShowException(const std::exception& E) {
    const auto* exception = dynamic_cast<const Exception*>(&E);
    std::string message = exception != nullptr ? exception->Message() : std::string(E.what());
    // A period is added only when the last byte sorts after '.'. So "Disk full" becomes "Disk
    // full.", while text ending in '.', '!' or a space stays as it is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    MessageBox(message, Title(), MB_OK | MB_ICONERROR);
}

bool TApplication::Guard(const std::function<void()>& Action) {
    try {
        Action();
        return true;
    } catch (const std::exception& e) {
        ShowException(e);
    }
    return false;
}

TModalResult TApplication::MessageBox(const std::string& Text, const std::string& Caption,
                                      unsigned Flags) {
    TMsgDlgButtons buttons;
    // The low four bits pick the buttons, and an unknown value gives OK alone. The next four bits
    // pick the icon, and an unknown value leaves it custom.
    switch (Flags & 0xF) {
    case MB_OKCANCEL:
        buttons = mbOK | mbCancel;
        break;
    case MB_ABORTRETRYIGNORE:
        buttons = mbAbort | mbRetry;
        buttons << mbIgnore;
        break;
    case MB_YESNOCANCEL:
        buttons = mbYes | mbNo;
        buttons << mbCancel;
        break;
    case MB_YESNO:
        buttons = mbYes | mbNo;
        break;
    case MB_RETRYCANCEL:
        buttons = mbRetry | mbCancel;
        break;
    default:
        buttons = mbOK;
        break;
    }
    TMsgDlgType kind = mtCustom;
    switch (Flags & 0xF0) {
    case MB_ICONERROR:
        kind = mtError;
        break;
    case MB_ICONQUESTION:
        kind = mtConfirmation;
        break;
    case MB_ICONWARNING:
        kind = mtWarning;
        break;
    case MB_ICONINFORMATION:
        kind = mtInformation;
        break;
    default:
        break;
    }
    // An empty caption falls back to the application's title.
    return ShowMessageBox(kind, Caption.empty() ? Title() : Caption, Text, buttons);
}

TQtApplication::TQtApplication(int& Argc, char** Argv)
    : TDisplayRequired(Argc > 0 ? Argv[0] : nullptr)
    , QApplication(Argc, Argv) {
    DisplayOpened();
}

bool TQtApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        // An exception from any receiver is shown instead of leaving the event loop, and the event
        // then counts as unhandled.
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& e) {
        HandleException(e);
    }
    return false;
}

void HandleException(const std::exception& E) {
    if (Application != nullptr) {
        Application->ShowException(E);
    } else {
        qCritical("%s", E.what());
    }
}

bool RunGuarded(const std::function<void()>& Action) {
    // With an application, the action runs through Guard. Without one, a failure goes to
    // HandleException, which logs it.
    if (Application != nullptr) {
        return Application->Guard(Action);
    }
    try {
        Action();
        return true;
    } catch (const std::exception& e) {
        HandleException(e);
    }
    return false;
}

std::string GetShortHint(const std::string& Hint) {
    // Text before the first bar is the short hint and text after it the long one, so "Open|Opens a
    // file" gives "Open" and "Opens a file". With no bar, both are the whole hint.
    const size_t bar = Hint.find('|');
    return bar == std::string::npos ? Hint : Hint.substr(0, bar);
}

std::string GetLongHint(const std::string& Hint) {
    const size_t bar = Hint.find('|');
    return bar == std::string::npos ? Hint : Hint.substr(bar + 1);
}
