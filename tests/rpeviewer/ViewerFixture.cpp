/*
 * Helpers here build pattern-file headers as ordered keyword/value pairs and turn them into CR LF
 * text, and the fixture gives each test its own exe/, data/ and work/ folders, the viewer's
 * windows and a record of modal windows and message boxes. The constructor makes the folders,
 * enters work/ and sends every modal window to AnswerModal. MakeWindows then creates the windows
 * on a fresh application, and WritePattern puts PatternText output into data/. The destructor
 * drops the application, nulls the window pointers and returns to the saved folder, so no test
 * leaves windows or a changed current folder behind.
 */
#include "tests/rpeviewer/ViewerFixture.h"

#include "platform/forms/Form.h"
#include "platform/forms/Responder.h"
#include "platform/sysutils/FileUtils.h"
#include "rpeviewer/ChooseDlg.h"
#include "rpeviewer/DirectorySelect.h"
#include "rpeviewer/ExportDataForm.h"
#include "rpeviewer/ExportOptionsForm.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/IndexFileForm.h"
#include "rpeviewer/LegendU.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/PrintOptionsForm.h"
#include "rpeviewer/RefreshForm.h"

#include <algorithm>
#include <filesystem>

// Fourteen lines that end with NUPOIN "2", so PatternText appends its two points after a complete
// header; only MODNUM, PATNUM and FEDORN come from the arguments.
THeader TypicalHeader(const std::string& Model, const std::string& PatNum,
                      const std::string& Feed) {
    return {{"REVNUM", "NSMA WG16.99.050"},
            {"ANTMAN", "VARNOK CORPORATION"},
            {"MODNUM", Model},
            {"PATNUM", PatNum},
            {"FEDORN", Feed},
            {"DESCR1", "Rev. A"},
            {"DESCR2", "10 ft (3.0 m) antenna, single polarized"},
            {"DTDATA", "19980305"},
            {"LOWFRQ", "5925"},
            {"HGHFRQ", "6425"},
            {"MDGAIN", "43.2"},
            {"PATCUT", "H"},
            {"POLARI", "H/H"},
            {"NUPOIN", "2"}};
}

// Header is taken by value, so the caller's header is unchanged, and only the first line with
// Keyword is replaced.
THeader With(THeader Header, const std::string& Keyword, const std::string& Value) {
    const auto line = std::find_if(Header.begin(), Header.end(),
                                   [&](const auto& Line) { return Line.first == Keyword; });
    if (line != Header.end()) {
        line->second = Value;
        return Header;
    }
    // When there is no NUPOIN line, find_if gives end() and the new line goes last; with
    // TypicalHeader, With(h, "GUNITS", "DBI") lands between POLARI and NUPOIN.
    const auto points = std::find_if(Header.begin(), Header.end(),
                                     [](const auto& Line) { return Line.first == "NUPOIN"; });
    Header.insert(points, {Keyword, Value});
    return Header;
}

THeader Without(THeader Header, const std::string& Keyword) {
    // Every line of Keyword is removed, not only the first, and a keyword that is absent leaves
    // the header as it was.
    std::erase_if(Header, [&](const auto& Line) { return Line.first == Keyword; });
    return Header;
}

std::string PatternText(const THeader& Header) {
    std::string text;
    bool points = false;
    for (const auto& [keyword, value] : Header) {
        // For example {"MDGAIN", "43.2"} becomes "MDGAIN:,43.2\r\n", while {"junk", RawLine}
        // becomes "junk\r\n".
        text += (value == RawLine ? keyword : keyword + ":," + value) + "\r\n";
        points = points || keyword == "NUPOIN";
    }
    // The two points always come after the last header line, not straight after NUPOIN, and only
    // when some NUPOIN line exists.
    if (points) {
        text += "0.00,0.0,\r\n180.00,-70.0,\r\n";
    }
    return text;
}

ViewerTest::ViewerTest()
    : FSavedDir(GetCurrentDir()) {
    std::filesystem::create_directories(ExeDir());
    std::filesystem::create_directories(DataDir());
    std::filesystem::create_directories(WorkDir());
    SetCurrentDir(WorkDir());
    // Clearing the log first means Messages reports only this test's boxes.
    ClearMessageLog();
    // The lambda captures this, so AnswerModal compares against whatever window pointers
    // MakeWindows has set by the time a window is shown.
    Responder.OnModalForm = [this](TForm& Form) { return AnswerModal(Form); };
}

ViewerTest::~ViewerTest() {
    // The application goes first and the global window pointers are nulled after it, so no pointer
    // outlives the application that made its window.
    FApp.reset();
    Select = nullptr;
    RefreshForm = nullptr;
    IndexFileForm = nullptr;
    GraphForm = nullptr;
    Legend = nullptr;
    ChooseDlg = nullptr;
    DirectorySelect = nullptr;
    PrintOptionsForm = nullptr;
    ExportOptionsForm = nullptr;
    ExportDataForm = nullptr;
    SetCurrentDir(FSavedDir);
}

void ViewerTest::MakeWindows(bool OwnFolders) {
    // The old application is destroyed before the new one is made, so two sets of windows never
    // exist at once.
    FApp.reset();
    FApp = std::make_unique<TApplication>();
    FApp->CreateForm(Select, Settings);
    FApp->CreateForm(RefreshForm, Settings);
    FApp->CreateForm(IndexFileForm, Settings);
    FApp->CreateForm(GraphForm, Settings);
    // Legend is built from GraphForm's pattern, so GraphForm must be created before it.
    FApp->CreateForm(Legend, GraphForm->Pattern());
    FApp->CreateForm(ChooseDlg);
    FApp->CreateForm(DirectorySelect);
    FApp->CreateForm(PrintOptionsForm);
    FApp->CreateForm(ExportOptionsForm);
    FApp->CreateForm(ExportDataForm);
    // The folders change only after every window has been created with the earlier Settings
    // values.
    if (OwnFolders) {
        Settings.ExeDir = ExeDir();
        Settings.SourceDir = DataDir();
    }
}

void ViewerTest::WritePattern(const std::string& Name, const THeader& Header) const {
    // The relative "data/" path names the same folder as DataDir().
    Dir.Write("data/" + Name, PatternText(Header));
}

std::string ViewerTest::IndexBytes() const {
    // ExeDir() ends in "/", so a file name can be appended directly; DataDir() and WorkDir() have
    // no trailing slash.
    return TempDir::Read(ExeDir() + "FileIndx.dat");
}

std::string ViewerTest::TextIndexBytes() const {
    return TempDir::Read(ExeDir() + "FileIndx.txt");
}

TModalResult ViewerTest::AnswerModal(TForm& Form) {
    // Every caption is recorded before the answer, whichever window it is.
    ModalCaptions.push_back(Form.Caption());
    // The index display is closed and gets mrNone; every other window gets mrCancel.
    if (&Form == IndexFileForm) {
        Form.Close();
        return mrNone;
    }
    return mrCancel;
}

std::vector<std::string> ViewerTest::Messages() const {
    std::vector<std::string> texts;
    for (const TMessageRecord& message : MessageLog()) {
        texts.push_back(message.Text);
    }
    return texts;
}
