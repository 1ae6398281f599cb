// The save dialog through the responder, the folder chooser's folder list and drive box, and
// the picture control.

#include "platform/forms/DirectoryListBox.h"
#include "platform/forms/DriveComboBox.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Image.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GIFImage.h"
#include "platform/graphics/Picture.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/Responder.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Answers each file dialog with the next of Names, and cancels once they are used up.
void ChooseInTurn(TTestResponder& Responder, std::vector<std::string>& Names) {
    Responder.OnFileDialog = [&Names](TFileDialog& d) {
        if (Names.empty()) {
            return false;
        }
        d.SetFileName(Names.front());
        Names.erase(Names.begin());
        return true;
    };
}

// The one box shown so far: a warning with that caption, text and buttons.
void ExpectOneWarning(const std::string& Caption, const std::string& Text, TMsgDlgButtons Buttons) {
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtWarning);
    EXPECT_EQ(MessageLog()[0].Caption, Caption);
    EXPECT_EQ(MessageLog()[0].Text, Text);
    EXPECT_EQ(MessageLog()[0].Buttons, Buttons);
}

TEST(SaveDialog, ProposesANameAndAddsTheDefaultExtension) {
    TempDir dir;
    TSaveDialog dialog(nullptr);
    dialog.SetTitle("Export Data");
    dialog.SetFilter("Text Files (*.txt)|*.txt");
    dialog.SetDefaultExt("txt");
    dialog.SetFileName(dir.File("R1234.txt"));
    TTestResponder responder;
    std::string proposed;
    responder.OnFileDialog = [&](TFileDialog& d) {
        proposed = d.FileName();
        EXPECT_TRUE(d.IsSaveDialog());
        EXPECT_EQ(d.Title(), "Export Data");
        d.SetFileName(dir.File("report"));
        return true;
    };
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(proposed, dir.File("R1234.txt"));
    EXPECT_EQ(dialog.FileName(), dir.File("report.txt"));

    // A default extension written with its full stop, and a name that has an extension.
    dialog.SetDefaultExt(".txt");
    responder.OnFileDialog = [&](TFileDialog& d) {
        d.SetFileName(dir.File("report.xls"));
        return true;
    };
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), dir.File("report.xls"));
}

TEST(SaveDialog, AsksBeforeReplacingAFileWhenToldTo) {
    TempDir dir;
    const std::string existing = dir.Write("R1234.gif", "old");
    TSaveDialog dialog(nullptr);
    dialog.SetOptions(ofOverwritePrompt);
    TTestResponder responder;
    std::vector<std::string> names = {existing, dir.File("R1234b.gif")};
    ChooseInTurn(responder, names);
    responder.OnMessageBox = [](const TMessageRecord&) { return mrNo; };
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), dir.File("R1234b.gif"));
    ExpectOneWarning("Confirm Save As", existing + " already exists.\r\nDo you want to replace it?",
                     TMsgDlgButtons(mbYes) | mbNo);

    // Without the option the file is taken as it is.
    ClearMessageLog();
    TSaveDialog plain(nullptr);
    responder.OnFileDialog = [&](TFileDialog& d) {
        d.SetFileName(existing);
        return true;
    };
    ASSERT_TRUE(plain.Execute());
    EXPECT_TRUE(MessageLog().empty());
}

// A folder is never offered for replacing: the person is told it is a folder and chooses again,
// or cancels.
TEST(SaveDialog, AFolderIsNeverReplaced) {
    TempDir dir;
    const std::string folder = dir.File("R1234.txt");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    TSaveDialog dialog(nullptr);
    dialog.SetDefaultExt("txt");
    dialog.SetOptions(ofOverwritePrompt);
    dialog.SetFileName(dir.File("proposed.txt"));
    TTestResponder responder;
    std::vector<std::string> names = {dir.File("R1234"), dir.File("R1234b.txt")};
    ChooseInTurn(responder, names);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), dir.File("R1234b.txt"));
    const std::string folderBox = folder + " is a folder.\r\nChoose a file name and try again.";
    ExpectOneWarning("Save As", folderBox, mbOK);

    ClearMessageLog();
    names = {folder};
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), dir.File("R1234b.txt"));
    ExpectOneWarning("Save As", folderBox, mbOK);
    // Asked of a folder directly, the question is not put either.
    ClearMessageLog();
    EXPECT_FALSE(ConfirmReplace(folder));
    ExpectOneWarning("Save As", folderBox, mbOK);
}

TEST(FileDialog, ListsEachFilterWithItsPatternsOnce) {
    struct TCase {
        const char* Filter;
        std::vector<std::string> Names;
    };
    const TCase cases[] = {
        {"Text File (*.txt)|*.txt|Excel File (*.xls)|*.xls",
         {"Text File (*.txt)", "Excel File (*.xls)"}},
        {"JPG Image File (.jpg)|*.jpg|PDF File Format (.pdf)|*.pdf",
         {"JPG Image File (.jpg) (*.jpg)", "PDF File Format (.pdf) (*.pdf)"}},
        {"Pictures (*.gif;*.jpg)|*.gif;*.jpg", {"Pictures (*.gif;*.jpg)"}},
        {"Pictures|*.gif;*.jpg|All|*", {"Pictures (*.gif *.jpg)", "All (*)"}},
    };
    for (const TCase& c : cases) {
        TSaveDialog dialog(nullptr);
        dialog.SetFilter(c.Filter);
        EXPECT_EQ(dialog.FilterNames(), c.Names) << c.Filter;
    }
}

TEST(SaveDialog, CancellingKeepsTheProposedName) {
    TSaveDialog dialog(nullptr);
    dialog.SetFileName("/data/JPG/R1234.jpg");
    dialog.SetFilterIndex(1);
    TTestResponder responder;
    responder.OnFileDialog = [](TFileDialog& d) {
        d.SetFileName("/elsewhere/x.gif");
        d.SetFilterIndex(2);
        return false;
    };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/data/JPG/R1234.jpg");
}

// The user's configuration folder of a program started for the test: Qt's own settings and the
// environment name Folder, and are put back as they were when it goes.
class TUserConfiguration {
public:
    explicit TUserConfiguration(const std::string& Folder)
        : FOldPath(QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("QtProject"))
                                 .fileName())
                       .absolutePath())
        , FOldConfig(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Folder));
        SetQtPath(QString::fromStdString(Folder));
    }
    ~TUserConfiguration() {
        SetQtPath(FOldPath);
        qputenv("XDG_CONFIG_HOME", FOldConfig);
    }
    TUserConfiguration(const TUserConfiguration&) = delete;
    TUserConfiguration& operator=(const TUserConfiguration&) = delete;

private:
    static void SetQtPath(const QString& Path) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Path);
    }

    QString FOldPath;
    QByteArray FOldConfig;
};

// Every file below Folder, folders included.
std::vector<std::string> Everything(const std::string& Folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder)) {
        names.push_back(entry.path().string());
    }
    return names;
}

// The programs save no settings: the real dialog, with a file and a filter chosen in it, leaves
// nothing in the user's configuration folder (Qt's would keep its history and last folder there).
TEST(SaveDialog, TheRealDialogLeavesNothingInTheUsersConfiguration) {
    TempDir config;
    TempDir out;
    const TUserConfiguration user(config.Path());
    TSaveDialog dialog(nullptr);
    dialog.SetTitle("Export Data");
    dialog.SetFilter("Text File (*.txt)|*.txt|Excel File (*.xls)|*.xls");
    dialog.SetDefaultExt(".txt");
    dialog.SetFileName(out.File("proposed.txt"));
    TTestResponder responder;
    responder.OnFileDialog = [&](TFileDialog& d) {
        QFileDialog& qt = d.QtDialog();
        EXPECT_TRUE(qt.isVisible());
        EXPECT_EQ(qt.windowTitle().toStdString(), "Export Data");
        qt.selectNameFilter(QStringLiteral("Excel File (*.xls)"));
        qt.selectFile(QString::fromStdString(out.File("report.xls")));
        return true;
    };
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), out.File("report.xls"));
    EXPECT_EQ(dialog.FilterIndex(), 2);
    // Cancelled in the real dialog: the proposed name stays.
    responder.OnFileDialog = [](TFileDialog& d) {
        d.QtDialog();
        return false;
    };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), out.File("report.xls"));
    EXPECT_EQ(Everything(config.Path()), std::vector<std::string>{});
    // Qt's settings are where they were before the dialog.
    EXPECT_EQ(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName().toStdString(),
              config.File("QtProject.conf"));
}

class FolderChooser : public ::testing::Test {
protected:
    void SetUp() override { FStart = QDir::currentPath(); }
    void TearDown() override { QDir::setCurrent(FStart); }

    QString FStart;
};

TEST_F(FolderChooser, EveryFolderItOpensBecomesTheCurrentFolder) {
    TempDir dir;
    for (const char* folder : {"b/inner", "A", ".hidden"}) {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.File(folder))));
    }
    const std::string root = QDir(QString::fromStdString(dir.Path())).canonicalPath().toStdString();
    TDirectoryListBox list;
    int changes = 0;
    list.SetOnChange([&] { ++changes; });
    list.SetDirectory(root);
    EXPECT_EQ(list.Directory(), root);
    EXPECT_EQ(QDir::currentPath().toStdString(), root);

    // The path from the root down, then the folders inside in name order, hidden ones left out.
    const int depth = static_cast<int>(QString::fromStdString(root).count(QLatin1Char('/')));
    ASSERT_EQ(list.count(), depth + 1 + 2);
    EXPECT_EQ(list.item(0)->text().trimmed(), "/");
    EXPECT_EQ(list.item(depth + 1)->text().trimmed(), "A");
    EXPECT_EQ(list.item(depth + 2)->text().trimmed(), "b");

    list.OpenItem(depth + 2);
    EXPECT_EQ(list.Directory(), root + "/b");
    EXPECT_EQ(QDir::currentPath().toStdString(), root + "/b");
    EXPECT_EQ(changes, 2);

    try {
        list.SetDirectory(root + "/missing");
        FAIL() << "a missing folder opened";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Cannot open folder " + root + "/missing");
    }
    EXPECT_EQ(list.Directory(), root + "/b");
}

TEST_F(FolderChooser, StartsOnTheCurrentFolderAndListsTheRootAsADrive) {
    TDirectoryListBox list;
    EXPECT_EQ(list.Directory(), QDir::currentPath().toStdString());
    TDriveComboBox drives;
    ASSERT_GE(drives.count(), 1);
    EXPECT_EQ(drives.Drive(), "/");
}

TEST(ImageControl, ItsCanvasDrawsOnAWhiteBitmapOfTheControlsSize) {
    TImage image;
    image.resize(241, 272);
    TCanvas* canvas = image.Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(image.Picture()->Width(), 241);
    EXPECT_EQ(image.Picture()->Height(), 272);
    canvas->MoveTo(80, 188);
    canvas->LineTo(150, 188);
    const QImage pixels = image.Picture()->Graphic()->ToImage();
    EXPECT_EQ(pixels.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(pixels.pixel(100, 188) & 0xFFFFFF, 0x000000u);

    TGIFImage gif;
    gif.LoadFromResourceName("GIFTestFlash");
    image.Picture()->SetGraphic(&gif);
    try {
        image.Canvas();
        FAIL() << "drew on a GIF";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Can only modify an image if it contains a bitmap");
    }
}

} // namespace
