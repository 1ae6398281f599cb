// The graph window as a whole: the seven options read from the registry in their order with
// their defaults, the hidden check boxes mirrored into the menu checks, the legend command, and
// the ways of closing the window: the Selection command goes back to the selection window, every
// other way ends the program.

#include "platform/forms/Application.h"
#include "platform/registry/RegIniFile.h"
#include "platform/registry/Registry.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/rpeviewer/GraphWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace {

// The options as the window holds them.
struct TOptions {
    // The seven menu checks, in the order the registry values are read.
    bool Color, MakePdf, MakeGif, MakeJpg, Graph, Data, Pause;
    // The flags the window reports, then the two hidden check boxes; in every case below they
    // match their menu checks.
    bool PdfFlag, GifFlag, JpgFlag, GraphBox, DataBox;
    // The defaulted comparison checks all twelve fields, so one EXPECT_EQ covers a whole case.
    friend bool operator==(const TOptions&, const TOptions&) = default;
};

// Prints the options by name, so a failing case shows which of them differ.
std::ostream& operator<<(std::ostream& Stream, const TOptions& O) {
    return Stream << "Color " << O.Color << " MakePDF " << O.MakePdf << " MakeGIF " << O.MakeGif
                  << " MakeJPG " << O.MakeJpg << " Graph " << O.Graph << " Data " << O.Data
                  << " Pause " << O.Pause << " / flags " << O.PdfFlag << O.GifFlag << O.JpgFlag
                  << " / boxes " << O.GraphBox << O.DataBox;
}

TOptions OptionsOf(const TGraphForm& Form) {
    return {Form.Color1->isChecked(),
            Form.MakePDF1->isChecked(),
            Form.MakeGIF1->isChecked(),
            Form.MakeJPG1->isChecked(),
            Form.Graph1->isChecked(),
            Form.Data1->isChecked(),
            Form.Pause1->isChecked(),
            Form.MakePdf(),
            Form.MakeGif(),
            Form.MakeJpg(),
            Form.CheckBox1->isChecked(),
            Form.CheckBox2->isChecked()};
}

class GraphFormWindow : public GraphWindowTest {};

TEST_F(GraphFormWindow, ReadsItsOptionsFromTheRegistryWithTheirDefaults) {
    struct TCase {
        const char* Stored;
        std::map<std::string, std::string> Values;
        TOptions Expected;
    };
    // With nothing stored, only Graph and its box are set. "2" and "$1" count as set. "yes", "no"
    // and "" keep the default, so MakeGIF stays off and Graph stays on.
    const std::vector<TCase> cases = {
        {"nothing stored",
         {},
         {false, false, false, false, true, false, false, false, false, false, true, false}},
        {"every option turned round",
         {{"PenColor", "1"},
          {"MakePDF", "1"},
          {"MakeGIF", "1"},
          {"MakeJPG", "1"},
          {"PrintGraph", "0"},
          {"PrintData", "1"},
          {"PrintPause", "1"}},
         {true, true, true, true, false, true, true, true, true, true, false, true}},
        {"integer texts, and texts that are none",
         {{"PenColor", "2"},
          {"MakePDF", "$1"},
          {"MakeGIF", "yes"},
          {"PrintGraph", "no"},
          {"PrintData", ""},
          {"PrintPause", "0"}},
         {true, true, false, false, true, false, false, true, false, false, true, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        {
            TRegistry registry;
            // The key is deleted first, so values from an earlier case or test cannot carry over;
            // the inner block ends the registry objects' lifetimes before the windows are made.
            registry.DeleteKey("Software\\Varnok\\QLXRPE");
            TRegIniFile regIni("Software\\Varnok\\");
            for (const auto& [name, value] : c.Values) {
                regIni.WriteString("QLXRPE", name, value);
            }
        }
        MakeWindows();
        EXPECT_EQ(OptionsOf(*GraphForm), c.Expected);
        // Texts that are no integer fall back quietly; only a value of the wrong type gives a
        // message.
        EXPECT_TRUE(MessageLog().empty());
    }
}

TEST_F(GraphFormWindow, FontsHaveThePixelSizesTheWindowsGive) {
    MakeWindows();
    const struct {
        const char* Name;
        QFont Font;
        const char* Family;
    } cases[] = {
        {"graph window", GraphForm->MainWindow()->font(), "MS Sans Serif"},
        {"its menu bar", GraphForm->MainWindow()->menuBar()->font(), "MS Sans Serif"},
        {"tool bar", GraphForm->ToolBar1->font(), "Tahoma"},
        {"tool button", GraphForm->ToolBar1->widgetForAction(GraphForm->tbPrint)->font(), "Tahoma"},
        {"legend's description", Legend->Memo1->font(), "Arial"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Font.family().toStdString(), c.Family) << c.Name;
        // Every font here has a 13-pixel size, whatever its family.
        EXPECT_EQ(c.Font.pixelSize(), 13) << c.Name;
        EXPECT_FALSE(c.Font.bold()) << c.Name;
    }
    // The tool buttons' captions fit their 59 pixels.
    for (QAction* action :
         {GraphForm->tbExport, GraphForm->tbPrint, GraphForm->tbLegend, GraphForm->tbSelect}) {
        const QWidget* button = GraphForm->ToolBar1->widgetForAction(action);
        // Each caption must be narrower than its button, so none is cut off.
        EXPECT_LT(QFontMetrics(button->font()).horizontalAdvance(action->text()), button->width())
            << action->text().toStdString();
    }
}

TEST_F(GraphFormWindow, AValueOfTheWrongTypeIsShownAndTheWindowIsStillMade) {
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey("Software\\Varnok\\QLXRPE", true));
        // An integer is stored where the window reads a text, which brings up the message below.
        registry.WriteInteger("MakeGIF", 1);
    }
    MakeWindows();
    ASSERT_NE(GraphForm, nullptr);
    ASSERT_FALSE(MessageLog().empty());
    EXPECT_EQ(MessageLog().back().Text, "Invalid data type for 'MakeGIF'");
    // The options read before it stand; the rest keep the window description's values.
    EXPECT_TRUE(GraphForm->Graph1->isChecked());
    EXPECT_TRUE(GraphForm->CheckBox1->isChecked());
}

TEST_F(GraphFormWindow, TheHiddenCheckBoxesAreMirroredIntoTheMenuChecks) {
    MakeWindows();
    GraphForm->CheckBox2->setChecked(true);
    EXPECT_TRUE(GraphForm->Data1->isChecked());
    GraphForm->CheckBox1->setChecked(false);
    EXPECT_FALSE(GraphForm->Graph1->isChecked());
    // A change of the menu check alone does not reach back: the boxes lead.
    GraphForm->Graph1->setChecked(true);
    GraphForm->CheckBox1->setChecked(false);
    EXPECT_TRUE(GraphForm->Graph1->isChecked());
    GraphForm->CheckBox1->setChecked(true);
    EXPECT_TRUE(GraphForm->Graph1->isChecked());
}

TEST_F(GraphFormWindow, TheLastCommandsPagesCarryIntoTheNextRun) {
    {
        TRegIniFile regIni("Software\\Varnok\\");
        // MakeGIF is stored as "1" before the first window reads the registry.
        regIni.WriteString("QLXRPE", "MakeGIF", "1");
    }
    MakeWindows();
    // A data export sets the boxes; the selection window saves the options as it closes.
    GraphForm->CheckBox1->setChecked(false);
    GraphForm->CheckBox2->setChecked(true);
    // The second MakeWindows reads what this saved: MakeGIF still set, Graph off and Data on, as
    // the boxes left them.
    Select->WriteRegistry();

    MakeWindows();
    EXPECT_EQ(OptionsOf(*GraphForm), (TOptions{false, false, true, false, false, true, false, false,
                                               true, false, false, true}));
}

// A way of closing the window, and whether it ends the program.
struct TClosing {
    // Way names the closing for the trace, Close performs it, and EndsProgram tells whether the
    // application must be left terminated.
    const char* Way;
    std::function<void(TGraphForm&)> Close;
    bool EndsProgram;
};

TEST_F(GraphFormWindow, OnlyTheSelectionCommandGoesBackToTheSelectionWindow) {
    MakeWindows();
    // A one-point H/H pattern, so ShowPattern has a file to load.
    Data.Write("P.zpt", PatternLines({"POLARI:,H/H", "NUPOIN:,1", "0,0,", "END:,"}));
    const std::vector<TClosing> ways = {
        {"View > Selection...", [](TGraphForm& f) { f.Select1->trigger(); }, false},
        {"the Selection button", [](TGraphForm& f) { f.tbSelect->trigger(); }, false},
        {"File > Exit", [](TGraphForm& f) { f.Close1->trigger(); }, true},
        {"the close box", [](TGraphForm& f) { f.Widget()->close(); }, true},
    };
    for (const TClosing& way : ways) {
        SCOPED_TRACE(way.Way);
        // A fresh application for each way, so Terminated reflects only this closing.
        TApplication application; // the run that the window may end
        TTestResponder responder;
        bool escaped = false;
        // Runs while the graph window is shown modally. Escape must leave it modal; the way under
        // test then closes it, and mrNone leaves the modal result to the window.
        responder.OnModalForm = [&](TForm& form) {
            // Escape does nothing here.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(form.Widget(), &escape);
            escaped = form.Modal();
            way.Close(*GraphForm);
            return mrNone;
        };
        GraphForm->ShowPattern(PatternRecord("P.zpt", "RIGHT"));
        EXPECT_TRUE(escaped);
        EXPECT_FALSE(GraphForm->Visible());
        // The Selection command and button leave the program running with mrOk; File > Exit and
        // the close box terminate it, with mrCancel.
        EXPECT_EQ(application.Terminated(), way.EndsProgram);
        EXPECT_EQ(GraphForm->ModalResult(), way.EndsProgram ? mrCancel : mrOk);
    }
}

TEST_F(GraphFormWindow, TheLegendOpensBesideTheWindowAndClosesWithTheNextLoad) {
    MakeWindows();
    // The legend command stays disabled until a pattern is loaded.
    EXPECT_FALSE(GraphForm->Legand1->isEnabled());
    Data.Write("P.zpt", PatternLines({"POLARI:,H/H", "NUPOIN:,1", "0,0,", "END:,"}));

    // The callback runs while the graph window shows the loaded pattern.
    Load(PatternRecord("P.zpt", "RIGHT"), [](TGraphForm& graph) {
        EXPECT_TRUE(graph.Legand1->isEnabled());
        graph.tbLegend->trigger();
        EXPECT_TRUE(Legend->Visible());
        EXPECT_FALSE(Legend->Modal());
        // A second time only brings it to the front.
        graph.Legand1->trigger();
        EXPECT_TRUE(Legend->Visible());
    });
    // Back at the selection window the legend stays open, ...
    EXPECT_TRUE(Legend->Visible());
    // ... until the next pattern is loaded.
    Load(PatternRecord("P.zpt", "LEFT"), [](TGraphForm&) { EXPECT_FALSE(Legend->Visible()); });
}

} // namespace
