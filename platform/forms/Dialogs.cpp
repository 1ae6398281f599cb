/*
 * Builds and shows message boxes. MessageDlg picks a caption from the kind, and ShowMessageBox
 * packs kind, caption, text and buttons into one record and logs it. The record then goes to the
 * installed responder or, when there is none, to a QMessageBox run modally. The button table works
 * both ways: it turns the requested buttons into Qt's and the pressed Qt button back into a modal
 * result.
 */
#include "platform/forms/Dialogs.h"

#include "platform/forms/Application.h"
#include "platform/sysutils/CodePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace {

// The custom kind, and any value the switch does not name, gets no icon.
QMessageBox::Icon Icon(TMsgDlgType Kind) {
    switch (Kind) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

// Each Qt button appears once, so the reverse lookup in RunMessageBox finds at most one entry for
// the button pressed.
constexpr std::pair<TMsgDlgBtn, QMessageBox::StandardButton> ButtonMap[] = {
    {mbYes, QMessageBox::Yes},       {mbNo, QMessageBox::No},       {mbOK, QMessageBox::Ok},
    {mbCancel, QMessageBox::Cancel}, {mbAbort, QMessageBox::Abort}, {mbRetry, QMessageBox::Retry},
    {mbIgnore, QMessageBox::Ignore},
};

TModalResult RunMessageBox(const TMessageRecord& Message) {
    QMessageBox box(Icon(Message.Kind), ToQString(Message.Caption), MessageBoxText(Message.Text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    QMessageBox::StandardButtons buttons;
    for (const auto& [button, standard] : ButtonMap) {
        if (Message.Buttons.Contains(button)) {
            buttons |= standard;
        }
    }
    box.setStandardButtons(buttons);
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const auto& [button, standard] : ButtonMap) {
        if (standard == pressed) {
            return ButtonResult(button);
        }
    }
    // A pressed button that matches no entry ends up here: Cancel wins when it was offered,
    // otherwise DefaultButton picks the result.
    return Message.Buttons.Contains(mbCancel) ? mrCancel : DefaultButton(Message.Buttons);
}

} // namespace

QString MessageBoxText(const std::string& Text) {
    QString text = ToScreenQString(Text);
    // The pairs go first. Turning lone carriage returns into line feeds first would make "a\r\nb"
    // two line breaks; in this order "a\r\nb\rc" becomes the three lines "a", "b" and "c".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

TModalResult ShowMessageBox(TMsgDlgType Kind, const std::string& Caption, const std::string& Text,
                            TMsgDlgButtons Buttons) {
    TMessageRecord message;
    message.Kind = Kind;
    message.Caption = Caption;
    message.Text = Text;
    message.Buttons = Buttons;
    // Logged before the responder is asked, so a box a responder answers is recorded too.
    LogMessage(message);
    if (TResponder* responder = Responder()) {
        return responder->MessageBox(message);
    }
    return RunMessageBox(message);
}

TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int) {
    std::string caption;
    switch (DlgType) {
    case mtWarning:
        caption = "Warning";
        break;
    case mtError:
        caption = "Error";
        break;
    case mtInformation:
        caption = "Information";
        break;
    case mtConfirmation:
        caption = "Confirm";
        break;
    case mtCustom:
        // With no application object yet, the plain box has an empty caption.
        caption = Application != nullptr ? Application->Title() : std::string();
        break;
    }
    return ShowMessageBox(DlgType, caption, Msg, Buttons);
}

void ShowMessage(const std::string& Msg) {
    MessageDlg(Msg, mtCustom, mbOK);
}
