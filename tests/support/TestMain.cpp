// The main() of every test executable: a QApplication on the offscreen platform, in a home, a
// runtime folder and a registry file of the test's own, with Qt warnings turned into failures.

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
    // Harmless on the offscreen platform.
    if (message.contains(QStringLiteral("propagateSizeHints"))) {
        return;
    }
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        ADD_FAILURE() << "Qt: " << message.toStdString();
    }
    if (gPreviousHandler != nullptr) {
        gPreviousHandler(type, context, message);
    }
}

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
    const int result = RUN_ALL_TESTS();
    qInstallMessageHandler(gPreviousHandler);
    return result;
}
