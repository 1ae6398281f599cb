#pragma once
// Message boxes: the information, warning, error and question boxes with their icons, and the
// plain box without one. Each goes through the responder seam and into the message log.

#include "platform/forms/Responder.h"

#include <QString>
#include <string>

// Shows a message box and returns the modal result of the button pressed.
TModalResult ShowMessageBox(TMsgDlgType Kind, const std::string& Caption, const std::string& Text,
                            TMsgDlgButtons Buttons);

// A box titled after its kind ("Warning", "Error", "Information", "Confirm"; the plain box
// carries the application's title).
TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                        int HelpCtx = 0);

// The plain box with an OK button, titled with the application's title.
void ShowMessage(const std::string& Msg);

// The text a box shows for Text: its characters as text that is only shown (ToScreenQString:
// UTF-8 of a file quoted in a message reads as the characters it is), carriage returns, with or
// without line feeds, breaking lines.
QString MessageBoxText(const std::string& Text);
