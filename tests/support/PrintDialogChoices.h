#pragma once
// What a person does in the real print or printer set-up dialog that the seam hands to a
// responder: choose the PDF file printer with a file name, and choose paper and orientation on
// the dialog's Properties page. The choices reach the printer when the responder confirms.

#include <QPageLayout>
#include <QPageSize>
#include <string>

class QPrintDialog;

// Chooses "Print to File (PDF)" in the printer list and types the file name.
void ChoosePdfFile(QPrintDialog& Dialog, const std::string& File);

// Opens the Properties page, chooses the paper in its page size list and the orientation, and
// presses its OK. Fails the test, choosing nothing, when the dialog shows no Properties button.
void ChoosePaper(QPrintDialog& Dialog, QPageSize::PageSizeId Paper,
                 QPageLayout::Orientation Orientation);

// The size of the paper in points, as the PDF file gives it: width and height swapped for
// landscape.
QSizeF PaperPoints(QPageSize::PageSizeId Paper, QPageLayout::Orientation Orientation);
