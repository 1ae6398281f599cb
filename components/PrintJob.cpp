#include "components/PrintJob.h"

#include "platform/printers/Printers.h"

void RunPrintJob(TPrinter& Printer, const std::function<void()>& DrawPages) {
    Printer.BeginDoc();
    try {
        DrawPages();
    } catch (...) {
        if (Printer.Printing()) {
            try {
                Printer.Abort();
            } catch (...) {
                // The drawing error is the one the caller needs to see.
            }
        }
        throw;
    }
    Printer.EndDoc();
}
