#pragma once
// TApplication: the application object. The program's main() makes one after its Qt application,
// and it stands for the whole run as the global Application:
//
//     TQtApplication qt(argc, argv);
//     TApplication app;
//     Application->Initialize();
//     Application->CreateForm(Select);   // the first window made is the main window
//     Application->CreateForm(GraphForm);
//     Application->Run();                // until the main window closes or Terminate
//
// It owns the windows it creates and frees them when it goes. It shows an exception that an
// event handler lets out in an error box (the default exception display), keeps the hint of the
// control under the mouse and tells the hint handler, and shows message boxes.

#include "platform/classes/Component.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DisplayRequired.h"

#include <QApplication>
#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class QEventLoop;
class TForm;

// Flags of MessageBox: the buttons, then the icon.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

class TApplication : public TComponent {
public:
    // Becomes the global Application; the one it replaces comes back when this one goes.
    TApplication();
    ~TApplication() override;

    // Prepares the run: the font substitutes.
    void Initialize();

    // Makes the window or data module T with this application as owner (and Args, when given,
    // after it) and puts it in Reference. The first window made this way is the main window.
    // After Terminate nothing more is made and Reference stays nullptr.
    template <class T, class... Args>
    void CreateForm(T*& Reference, Args&&... args) {
        Reference = nullptr;
        if (FTerminated) {
            return;
        }
        // Owned by this application from its construction.
        T* instance = new T(this, std::forward<Args>(args)...);
        Reference = instance;
        if constexpr (std::is_base_of_v<TForm, T>) {
            if (FMainForm == nullptr) {
                FMainForm = instance;
            }
        }
    }
    TForm* MainForm() const { return FMainForm; }

    // Shows the main window and handles events until the main window closes or Terminate is
    // called; returns at once when Terminate came first.
    void Run();
    // Ends the run: modal windows close with Cancel (without their close handlers) and Run
    // returns once the event being handled is done.
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // The caption of ShowMessage and of the error box: the program's name.
    std::string Title() const;

    // The long hint of the control under the mouse (or of its nearest parent that has one), or
    // of the highlighted menu item.
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value);
    // Called whenever the hint changes; while one is set, hints no longer show in a main
    // window's status bar by themselves.
    void SetOnHint(std::function<void()> Value) { FOnHint = std::move(Value); }

    // The default exception display: an error box with the exception's message, a full stop
    // added when the message does not end in one (or in another punctuation mark).
    void ShowException(const std::exception& E);
    // Runs Action; an exception it raises is shown with ShowException. True when it ran through.
    bool Guard(const std::function<void()>& Action);

    // A message box of the given buttons and icon (MB_ flags); returns the modal result of the
    // button pressed. An empty caption shows the title.
    TModalResult MessageBox(const std::string& Text, const std::string& Caption, unsigned Flags);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TForm;
    class THintFilter;

    TApplication* FPrevious = nullptr;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    QEventLoop* FRunLoop = nullptr;
    std::vector<TForm*> FModalForms;
    std::string FHint;
    std::function<void()> FOnHint;
    std::unique_ptr<THintFilter> FHintFilter;
};

// The application object of the run (nullptr before main() makes one).
extern TApplication* Application;

// The Qt application of a program, made first in main(). It is the one place that catches what an
// event handler lets out, before it can unwind through Qt's event loop: the exception is shown by
// the application object's error box (see HandleException) and the event counts as not handled.
// When no display can be opened, the program says so in one line and ends with exit code 1.
class TQtApplication : private TDisplayRequired, public QApplication {
public:
    TQtApplication(int& Argc, char** Argv);
    bool notify(QObject* Receiver, QEvent* Event) override;
};

// Shows an exception that reached no handler of its own: in the application object's error box,
// or as a critical message while there is no application object.
void HandleException(const std::exception& E);

// Runs Action guarded by the application (see TApplication::Guard).
bool RunGuarded(const std::function<void()>& Action);

// Runs Handler guarded, with the signal's arguments when it takes them, else with none.
template <class F, class... A>
void RunGuardedHandler(const F& Handler, [[maybe_unused]] A&&... Args) {
    if constexpr (std::is_invocable_v<const F&, A...>) {
        RunGuarded([&] { Handler(std::forward<A>(Args)...); });
    } else {
        RunGuarded([&] { Handler(); });
    }
}

// Wraps an event handler for a Qt connection so that an exception it raises is shown by the
// application instead of passing through Qt:
//     QObject::connect(ui.btnQuery, &QPushButton::clicked, Widget(),
//                      Guarded([this] { btnQueryClick(); }));
// The handler may take the signal's arguments or none.
template <class F>
auto Guarded(F Handler) {
    return [Handler](auto&&... Args) {
        RunGuardedHandler(Handler, std::forward<decltype(Args)>(Args)...);
    };
}

// The parts of a hint "short|long"; a hint without "|" is both.
std::string GetShortHint(const std::string& Hint);
std::string GetLongHint(const std::string& Hint);
