#pragma once
// One print job of the catalogue's printouts on the program's printer: begin, draw the pages,
// end. When drawing fails the job is aborted, so that no half-drawn job is left running on the
// printer (and no half-written PDF file stays behind), and the error goes on to the caller.

#include <functional>

class TPrinter;

void RunPrintJob(TPrinter& Printer, const std::function<void()>& DrawPages);
