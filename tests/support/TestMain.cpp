// The main() of every test executable: the programs' Qt application on the offscreen platform,
// with Qt warnings turned into failures. Each test runs in a home, a configuration folder and a
// registry file of its own, made when it starts and removed when it ends, so that a test sees
// nothing an earlier one left behind, whether CTest runs it alone or the binary runs whole.
// An application object, the font substitutes and a responder that answers message boxes (and
// fails on any other modal window or dialog) are in place for every test; between tests the
// message log, the printer and the screen cursor start afresh.

#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/FontSubstitutes.h"
#include "platform/printers/Printers.h"
#include "tests/support/Responder.h"
#include "tests/support/TempDir.h"

#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

QtMessageHandler gPreviousHandler = nullptr;

void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Harmless on the offscreen platform, which has no window stack to size or raise.
    if (message.contains(QStringLiteral("propagateSizeHints")) ||
        message.contains(QStringLiteral("This plugin does not support raise()"))) {
        return;
    }
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        ADD_FAILURE() << "Qt: " << message.toStdString();
    }
    if (gPreviousHandler != nullptr) {
        gPreviousHandler(type, context, message);
    }
}

// A home with its configuration folder and registry file, named in the environment.
void SetHome(const TempDir& Home) {
    const std::string config = Home.File("config");
    mkdir(config.c_str(), 0700);
    setenv("HOME", Home.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("VARNOK_REGISTRY", Home.File("registry.reg").c_str(), 1);
}

// Gives each test a home of its own and puts the shared state of the platform back between
// tests.
class TFreshPlatform : public ::testing::EmptyTestEventListener {
public:
    TFreshPlatform(TResponder* Responder, const TempDir& ProcessHome)
        : FResponder(Responder)
        , FProcessHome(ProcessHome) {}

    void OnTestStart(const ::testing::TestInfo&) override {
        FTestHome = std::make_unique<TempDir>();
        SetHome(*FTestHome);
        ClearMessageLog();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        SetResponder(FResponder);
        ClearMessageLog();
        FreePrinter();
        Screen->SetCursor(crDefault);
        SetHome(FProcessHome);
        FTestHome.reset();
    }

private:
    TResponder* FResponder;
    const TempDir& FProcessHome;
    std::unique_ptr<TempDir> FTestHome;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);

    // The process's own home, for what happens outside a test (the runtime folder lasts the
    // whole run).
    TempDir home;
    const std::string runtime = home.File("runtime");
    mkdir(runtime.c_str(), 0700);
    SetHome(home);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    TQtApplication app(argc, argv);
    gPreviousHandler = qInstallMessageHandler(FailOnWarning);
    InstallFontSubstitutes();
    int result = 0;
    {
        TApplication application;
        TTestResponder responder;
        ::testing::UnitTest::GetInstance()->listeners().Append(
            new TFreshPlatform(&responder, home));
        result = RUN_ALL_TESTS();
        FreePrinter();
    }
    qInstallMessageHandler(gPreviousHandler);
    return result;
}
