// The main() of every test executable: a QApplication on the offscreen platform, in a home, a
// runtime folder and a registry file of the test's own, with Qt warnings turned into failures.
// An application object, the font substitutes and a responder that answers message boxes (and
// fails on any other modal window or dialog) are in place for every test; between tests the
// message log, the printer and the screen cursor start afresh.

#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/FontSubstitutes.h"
#include "platform/printers/Printers.h"
#include "tests/support/Responder.h"
#include "tests/support/TempDir.h"

#include <QApplication>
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

// Puts the shared state of the platform back between tests.
class TFreshPlatform : public ::testing::EmptyTestEventListener {
public:
    explicit TFreshPlatform(TResponder* Responder)
        : FResponder(Responder) {}

    void OnTestStart(const ::testing::TestInfo&) override { ClearMessageLog(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        SetResponder(FResponder);
        ClearMessageLog();
        FreePrinter();
        Screen->SetCursor(crDefault);
    }

private:
    TResponder* FResponder;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);

    TempDir home;
    const std::string runtime = home.File("runtime");
    mkdir(runtime.c_str(), 0700);
    const std::string config = home.File("config");
    mkdir(config.c_str(), 0700);
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("VARNOK_REGISTRY", home.File("registry.reg").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    QApplication app(argc, argv);
    gPreviousHandler = qInstallMessageHandler(FailOnWarning);
    InstallFontSubstitutes();
    int result = 0;
    {
        TApplication application;
        TTestResponder responder;
        ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshPlatform(&responder));
        result = RUN_ALL_TESTS();
        FreePrinter();
    }
    qInstallMessageHandler(gPreviousHandler);
    return result;
}
