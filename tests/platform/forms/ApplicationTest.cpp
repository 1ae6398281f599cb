// The application object: windows made in order, the run and its end, the default exception
// display, message boxes, hints, and the screen cursor.

#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/Responder.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QStatusTipEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A main-window form; made first through CreateForm, it becomes the application's MainForm, as the
// first test checks.
class TSelectWindow : public TForm {
public:
    explicit TSelectWindow(TComponent* AOwner)
        : TForm(AOwner, fkMainWindow) {}
};

// A second main-window form; made after TSelectWindow it is not the main form, and the first test
// shows it modally from the main form's OnShow.
class TGraphWindow : public TForm {
public:
    explicit TGraphWindow(TComponent* AOwner)
        : TForm(AOwner, fkMainWindow) {}
};

TEST(ApplicationRun, TerminatingFromAModalWindowEndsTheProgramOnceTheHandlerIsDone) {
    TApplication app;
    TSelectWindow* select = nullptr;
    TGraphWindow* graph = nullptr;
    // Order matters: the first form CreateForm makes becomes MainForm, so select must be made
    // before graph or the checks below would see graph as the main window.
    app.CreateForm(select);
    app.CreateForm(graph);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(app.MainForm(), select);

    // Every way of leaving the graph window but the Selection command ends the program.
    graph->SetOnClose([&](TCloseAction&) {
        // mrOk stands for the Selection command here; any other result, such as the mrCancel of
        // the second answer, asks the application to end.
        if (graph->ModalResult() != mrOk) {
            // Terminate only marks the end: the second ShowModal still returns its answer into
            // results, and Run stops only after the OnShow handler has returned.
            app.Terminate();
        }
    });
    std::vector<TModalResult> results;
    // The main form's OnShow runs inside Run, so both modal runs of graph happen during the run
    // and before Run returns.
    select->SetOnShow([&] {
        results.push_back(graph->ShowModal());
        results.push_back(graph->ShowModal());
    });
    TTestResponder responder;
    std::vector<TModalResult> answers = {mrOk, mrCancel};
    // Answers each modal run with the next queued result: mrOk first, which keeps the program
    // going, then mrCancel, which makes the close handler call Terminate.
    responder.OnModalForm = [&](TForm&) {
        const TModalResult answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    };
    app.Run();
    EXPECT_EQ(results, (std::vector<TModalResult>{mrOk, mrCancel}));
    EXPECT_TRUE(app.Terminated());

    // Once the application has terminated, CreateForm leaves the pointer null instead of making a
    // window.
    TGraphWindow* late = nullptr;
    app.CreateForm(late);
    EXPECT_EQ(late, nullptr) << "no window is made after the end";
}

TEST(ApplicationRun, ClosingTheMainWindowEndsTheRun) {
    TApplication app;
    TSelectWindow* select = nullptr;
    app.CreateForm(select);
    bool closed = false;
    select->SetOnClose([&](TCloseAction&) { closed = true; });
    select->SetOnShow([&] {
        // Queued so the close reaches the widget from the event loop after OnShow has returned, as
        // a click on the close box would.
        QMetaObject::invokeMethod(
            qApp, [&] { select->Widget()->close(); }, Qt::QueuedConnection);
    });
    app.Run();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(select->Visible());
}

TEST(ApplicationRun, ATerminateBeforeTheRunEndsItAtOnce) {
    TApplication app;
    // Terminate before Run: Run must come back at once even though it was never started.
    app.Terminate();
    app.Run();
    EXPECT_TRUE(app.Terminated());
}

TEST(ExceptionDisplay, AnExceptionOfAHandlerIsShownInAnErrorBox) {
    QPushButton button;
    // Guarded wraps the slot so the exception thrown in it ends up as one error box in the message
    // log, captioned with the application title and with a full stop added to its text.
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded([] {
        throw EConvertError("'12,5x' is not a valid floating point value");
    }));
    button.click();
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Caption, Application->Title());
    EXPECT_EQ(MessageLog()[0].Text, "'12,5x' is not a valid floating point value.");
}

// What an object's own event handling lets out, whether the event is sent or comes through the
// event loop, stops at the Qt application, which shows it as the handler above; the loop goes on
// with the events after it.
TEST(ExceptionDisplay, WhatAnEventHandlerLetsOutIsShownByTheApplication) {
    // Throws only for QEvent::User; every other custom event is just counted, which shows whether
    // delivery goes on after a throw.
    class TFailingObject : public QObject {
    public:
        int Handled = 0;

    protected:
        void customEvent(QEvent* Event) override {
            ++Handled;
            if (Event->type() == QEvent::User) {
                throw EStringListError("List index out of bounds (5)");
            }
        }
    };
    // Catching what event handlers let out is the job of the application subclass, so qApp must be
    // a TQtApplication for this test to mean anything.
    ASSERT_NE(dynamic_cast<TQtApplication*>(qApp), nullptr);
    TFailingObject object;
    QEvent sent(QEvent::User);
    // The application catches the exception and shows it, so the test goes on and sendEvent
    // reports the event as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &sent));
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    // The User+1 event queued after the throwing one must still be delivered: Handled reaches 3
    // while only the two User events log a box.
    QCoreApplication::postEvent(&object, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::sendPostedEvents(&object);

    EXPECT_EQ(object.Handled, 3);
    ASSERT_EQ(MessageLog().size(), 2u);
    for (const TMessageRecord& message : MessageLog()) {
        EXPECT_EQ(message.Kind, mtError);
        EXPECT_EQ(message.Text, "List index out of bounds (5)");
    }
}

TEST(ExceptionDisplay, AddsAFullStopOnlyWhereTheMessageLacksOne) {
    // A message ending in a letter gains a full stop; one ending in '.', '!' or a quote is left as
    // is, and an empty message stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"Cannot open file /data/R1.zpt", "Cannot open file /data/R1.zpt."},
        {"Stream read error.", "Stream read error."},
        {"The file was not found!!!", "The file was not found!!!"},
        {"Failed to set data for 'Path'", "Failed to set data for 'Path'"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        ClearMessageLog();
        Application->ShowException(Exception(message));
        ASSERT_EQ(MessageLog().size(), 1u);
        EXPECT_EQ(MessageLog()[0].Text, shown);
    }
}

TEST(MessageBoxes, EachKindIsLoggedWithItsCaptionAndTheAnswerComesBack) {
    TTestResponder responder;
    responder.OnMessageBox = [](const TMessageRecord& message) {
        // Answers No wherever a No button is offered and Ok otherwise, so only the Yes/No box
        // returns mrNo.
        return message.Buttons.Contains(mbNo) ? mrNo : mrOk;
    };
    ShowMessage("Press Ok when ready to print second side");
    EXPECT_EQ(MessageDlg("Sorry, no antennas are availble for this query.", mtInformation, mbOK),
              mrOk);
    EXPECT_EQ(
        Application->MessageBox("Unable to create PDF file.", "QLX_RPE", MB_OK | MB_ICONERROR),
        mrOk);
    EXPECT_EQ(Application->MessageBox("Replace?", "", MB_YESNO | MB_ICONQUESTION), mrNo);

    const std::vector<TMessageRecord>& log = MessageLog();
    ASSERT_EQ(log.size(), 4u);
    // ShowMessage logs mtCustom under the application title, MessageDlg takes a caption named
    // after its kind, and MessageBox takes its own caption, falls back to the title when it is
    // empty, and gets its kind from the MB_ icon flag.
    EXPECT_EQ(log[0].Kind, mtCustom);
    EXPECT_EQ(log[0].Caption, Application->Title());
    EXPECT_EQ(log[0].Text, "Press Ok when ready to print second side");
    EXPECT_EQ(log[1].Kind, mtInformation);
    EXPECT_EQ(log[1].Caption, "Information");
    EXPECT_EQ(log[2].Kind, mtError);
    EXPECT_EQ(log[2].Caption, "QLX_RPE");
    EXPECT_EQ(log[3].Kind, mtConfirmation);
    EXPECT_EQ(log[3].Caption, Application->Title());
    EXPECT_TRUE(log[3].Buttons.Contains(mbYes) && log[3].Buttons.Contains(mbNo));
}

TEST(MessageBoxes, KeepTheTextsBytesAndLineBreaks) {
    // A bare \r and a \r\n in one text must both be logged byte for byte; they are turned into
    // line breaks only for display, as the next test shows.
    const std::string text = "The following error was encountered:\rMWAnts.dat does not exist\r\n";
    MessageDlg(text, mtError, mbOK);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Text, text);
}

TEST(MessageBoxes, ShowTheCharactersAFileQuotedInUtf8AndBreakLinesAtCarriageReturns) {
    // The literal is split so that the hex escape ends at \x90 and does not swallow the digits 150
    // after it.
    EXPECT_EQ(MessageBoxText("'\xe2\x80\x90"
                             "150' is not a valid floating point value"),
              QString::fromUtf8("'\u2010150' is not a valid floating point value"));
    // A lone \xe9 that is not valid UTF-8 shows as U+00E9, and both the \r and the \r\n become a
    // single \n.
    EXPECT_EQ(MessageBoxText("Caf\xe9\rMWAnts.dat\r\nend"),
              QString::fromUtf8("Caf\u00e9\nMWAnts.dat\nend"));
}

// Sends the event the platform sends when the mouse comes over the widget.
void MouseEnters(QWidget* Widget) {
    // Local, window and screen positions are all (1, 1); only the fact that the mouse entered
    // matters.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(Widget, &enter);
}

TEST(ApplicationHint, FollowsTheMouseToTheNearestLongHint) {
    TApplication app;
    std::vector<std::string> told;
    // OnHint fires once for each change of the hint, which the told list records in order.
    app.SetOnHint([&] { told.push_back(app.Hint()); });

    TForm select(nullptr, fkMainWindow);
    select.SetHint("QLX RPE Viewer Created: 10:15:00");
    auto* list = new QListWidget(select.Widget());
    list->setToolTip("Select Frequency Range");
    // The label has no tooltip, so entering it falls back to the hint of its form.
    auto* label = new QLabel(select.Widget());

    MouseEnters(list);
    EXPECT_EQ(app.Hint(), "Select Frequency Range");
    MouseEnters(label);
    EXPECT_EQ(app.Hint(), "QLX RPE Viewer Created: 10:15:00");

    QMenu menu;
    // A menu's status tip also becomes the application hint, though the menu belongs to no form.
    QStatusTipEvent tip("Select RPE Data Directory");
    QApplication::sendEvent(&menu, &tip);
    EXPECT_EQ(app.Hint(), "Select RPE Data Directory");

    EXPECT_EQ(told, (std::vector<std::string>{"Select Frequency Range",
                                              "QLX RPE Viewer Created: 10:15:00",
                                              "Select RPE Data Directory"}));
    // A hint is split at '|': the long hint is the part after it, the short hint the part before
    // it.
    EXPECT_EQ(GetLongHint("Exit|Exit QLX RPE Viewer"), "Exit QLX RPE Viewer");
    EXPECT_EQ(GetShortHint("Exit|Exit QLX RPE Viewer"), "Exit");
}

TEST(ScreenCursor, TheHourglassGoesAwayAlsoWhenTheWorkFails) {
    try {
        // The guard sets the hourglass for its scope, and its destructor puts the cursor back
        // while the exception unwinds the stack.
        TCursorGuard busy;
        EXPECT_EQ(Screen->Cursor(), crHourGlass);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw EInOutError("File not found");
    } catch (const EInOutError&) {
    }
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ScreenCursor, RememberedCursorsComeBackInNestedWork) {
    const TCursor outer = Screen->Cursor();
    Screen->SetCursor(crHourGlass);
    {
        const TCursor remembered = Screen->Cursor();
        // Setting the same cursor again and restoring the remembered one must not leave an extra
        // Qt override cursor behind: one SetCursor(outer) below clears it.
        Screen->SetCursor(crHourGlass);
        Screen->SetCursor(remembered);
    }
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    Screen->SetCursor(outer);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
