#pragma once
// The viewer as its program starts it: the windows made in their order on an application of the
// test's own, in a folder of the test's own that holds the program folder (exe/), the pattern
// data folder (data/) and the current folder (work/), with a registry file of the test's own.
// Pattern files for the data folder are written from header lines.

#include "platform/forms/Application.h"
#include "rpeviewer/ViewerSettings.h"
#include "tests/rpeviewer/OwnRegistry.h"
#include "tests/support/Responder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The header lines of a pattern file, keyword and value, in file order.
using THeader = std::vector<std::pair<std::string, std::string>>;

// The header of a typical pattern file of the model.
THeader TypicalHeader(const std::string& Model, const std::string& PatNum,
                      const std::string& Feed = "RIGHT");
// The header with the value of Keyword replaced, or added before NUPOIN when it has none.
THeader With(THeader Header, const std::string& Keyword, const std::string& Value);
// The header without the lines of Keyword.
THeader Without(THeader Header, const std::string& Keyword);
// A header entry with this value is written as its keyword alone, a line that is no header line.
inline constexpr const char* RawLine = "\n";
// A pattern file: the header lines "KEYWORD:,value" (after NUPOIN, two points), every line
// ended with CR LF.
std::string PatternText(const THeader& Header);

class ViewerTest : public ::testing::Test {
protected:
    ViewerTest();
    ~ViewerTest() override;

    // Makes the viewer's windows in the program's order as the run's instances, over Settings.
    // With OwnFolders the program and data folders are then the test's own.
    void MakeWindows(bool OwnFolders = true);

    // Writes a pattern file into the data folder.
    void WritePattern(const std::string& Name, const THeader& Header) const;
    std::string ExeDir() const { return Dir.File("exe/"); }
    std::string DataDir() const { return Dir.File("data"); }
    std::string WorkDir() const { return Dir.File("work"); }
    // The bytes of FileIndx.dat and of FileIndx.txt in the program folder.
    std::string IndexBytes() const;
    std::string TextIndexBytes() const;
    // The captions of the modal windows shown so far (answered by AnswerModal).
    std::vector<std::string> ModalCaptions;
    // Answers every modal window: the index display is closed, the others cancelled, unless
    // the test sets Responder.OnModalForm itself.
    TModalResult AnswerModal(TForm& Form);
    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages() const;

    TempDir Dir;
    TTestResponder Responder;
    // The folders and the registry key the windows work with.
    TViewerSettings Settings;

private:
    TOwnRegistry FRegistry{Dir};
    std::string FSavedDir;
    std::unique_ptr<TApplication> FApp;
};
