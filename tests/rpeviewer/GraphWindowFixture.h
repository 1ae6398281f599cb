#pragma once
// The graph window as the viewer sets it up: a selection window (which fills the settings: the
// data folder, the registry key), the graph window and the legend window as the run's instances, a
// data folder of the test's own for pattern files and a registry file of its own. Load() opens a
// pattern as the selection window does and goes back to the selection through the window's
// Selection command.

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/IndexRecord.h"
#include "rpeviewer/LegendU.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/ViewerSettings.h"
#include "tests/rpeviewer/OwnRegistry.h"
#include "tests/support/Responder.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

// The lines of a pattern file, each ended with CR LF.
inline std::string PatternLines(std::initializer_list<std::string> Lines) {
    std::string text;
    for (const std::string& line : Lines) {
        text += line + "\r\n";
    }
    return text;
}

// An index record naming a pattern file, with the fields the legend and pages print.
inline TIndexRecord PatternRecord(const std::string& FileName, const std::string& Feed) {
    TIndexRecord rec;
    rec.FileName = FileName;
    rec.Feed = Feed;
    rec.ModNum = "QZT10-47";
    rec.Size = "10";
    rec.RpeNum = "5123";
    rec.Descr1 = "Rev. A";
    rec.FreqRange = " 5.925-6.425";
    rec.MidFreq = "6.175";
    rec.Gain = "43.2";
    rec.Descr2 = "10 ft single polarized antenna";
    return rec;
}

class GraphWindowTest : public ::testing::Test {
protected:
    // Makes the windows; call it after the registry holds what the test needs.
    void MakeWindows() {
        FSelect = std::make_unique<TSelect>(nullptr, Settings);
        Select = FSelect.get();
        Settings.SourceDir = Data.Path();
        FGraph = std::make_unique<TGraphForm>(nullptr, Settings);
        GraphForm = FGraph.get();
        FLegend = std::make_unique<TLegend>(nullptr, GraphForm->Pattern());
        Legend = FLegend.get();
    }

    void TearDown() override {
        Legend = nullptr;
        GraphForm = nullptr;
        Select = nullptr;
    }

    // Shows the pattern of the record; while the window is up, Action runs on it, then the
    // Selection command takes it back to the selection window.
    void Load(const TIndexRecord& Rec, const std::function<void(TGraphForm&)>& Action = {}) {
        TTestResponder responder;
        responder.OnModalForm = [&](TForm& Form) {
            EXPECT_EQ(&Form, GraphForm);
            if (Action) {
                Action(*GraphForm);
            }
            if (GraphForm->Modal()) {
                GraphForm->Select1Click();
            }
            return mrNone;
        };
        GraphForm->ShowPattern(Rec);
    }

    // Writes the file into the data folder and shows it with the given feed orientation.
    void LoadFile(const std::string& Text, const std::string& Feed = "RIGHT") {
        Data.Write("P.zpt", Text);
        Load(PatternRecord("P.zpt", Feed));
    }

    TempDir Data;
    // The folders and the registry key the windows work with.
    TViewerSettings Settings;

private:
    TOwnRegistry FRegistry{Data};
    std::unique_ptr<TSelect> FSelect;
    std::unique_ptr<TGraphForm> FGraph;
    std::unique_ptr<TLegend> FLegend;
};
