#include "platform/forms/DisplayRequired.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The one check under way: a message handler is a plain function, so it finds its check here.
TDisplayRequired* gOpening = nullptr;

std::string Environment(const char* Name) {
    const char* value = std::getenv(Name);
    return value != nullptr ? value : "";
}

} // namespace

TDisplayRequired::TDisplayRequired(const char* Program)
    : FProgram(Program != nullptr ? Program : "") {
    const auto slash = FProgram.rfind('/');
    if (slash != std::string::npos) {
        FProgram.erase(0, slash + 1);
    }
    gOpening = this;
    FPrevious = qInstallMessageHandler(&TDisplayRequired::Hold);
}

void TDisplayRequired::DisplayOpened() {
    if (gOpening != this) {
        return;
    }
    qInstallMessageHandler(FPrevious);
    gOpening = nullptr;
    for (const THeldMessage& message : FHeld) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.constData());
        qt_message_output(message.Type, context, message.Text);
    }
    FHeld.clear();
}

std::string TDisplayRequired::NoDisplayMessage(const std::string& Program) {
    const std::string platform = Environment("QT_QPA_PLATFORM");
    const std::string x11 = Environment("DISPLAY");
    const std::string wayland = Environment("WAYLAND_DISPLAY");
    std::string reason;
    if (!platform.empty() && platform.rfind("xcb", 0) != 0 && platform.rfind("wayland", 0) != 0) {
        reason = "Qt's platform '" + platform + "' cannot be started";
    } else if (x11.empty() && wayland.empty()) {
        reason = "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)";
    } else {
        reason = "the display '" + (x11.empty() ? wayland : x11) + "' cannot be reached";
    }
    return Program + " cannot open its windows: " + reason +
           ". It needs a graphical session; without one, start it in a virtual one with xvfb-run.";
}

void TDisplayRequired::Hold(QtMsgType Type, const QMessageLogContext& Context,
                            const QString& Text) {
    TDisplayRequired* check = gOpening;
    if (check == nullptr) {
        return;
    }
    if (Type == QtFatalMsg) {
        // Qt gives up on its display here and would abort once this handler returns. What it
        // said on the way (such as "qt.qpa.xcb: could not connect to display :1") follows the
        // line, as Qt would have printed it, so that a display that answers but fails can be
        // told from one that is not there; its closing hint to reinstall the program does not,
        // unless it said nothing else.
        std::string text = NoDisplayMessage(check->FProgram) + "\n";
        const auto add = [&text](QtMsgType Kind, const QByteArray& Category, const QString& Said) {
            const QMessageLogContext context(nullptr, 0, nullptr, Category.constData());
            text += qFormatLogMessage(Kind, context, Said).toStdString() + "\n";
        };
        for (const THeldMessage& message : check->FHeld) {
            add(message.Type, message.Category, message.Text);
        }
        if (check->FHeld.empty()) {
            add(Type, QByteArray(Context.category), Text.section(QLatin1Char('\n'), 0, 0));
        }
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    check->FHeld.push_back({Type, QByteArray(Context.category), Text});
}
