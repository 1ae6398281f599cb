// TDBKvReporter printed through the print dialog to PDF files, its drawing recorded on the
// printer's canvas: rows 21 units apart, 36 one-line rows a page, the page of frame only when the
// last row passes 900, wrapped values, labels held to one row, the field list, cancelling, a
// report without data, and a failure while drawing.

#include "components/uDBKvReporter.h"
#include "platform/classes/StringList.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/printers/Printers.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/components/PrintCapture.h"
#include "tests/components/TableFixture.h"

#include <gtest/gtest.h>

namespace {

// One printed row in page units.
struct TRow {
    std::string Label;
    std::string Value;
    TRect LabelRect;
    TRect ValueRect;
    // The records are kept whole so that tests can check font, brush and format flags beyond the
    // rectangles.
    TCanvasRecord LabelRecord;
    TCanvasRecord ValueRecord;
};

class DBKvReporter : public ::testing::Test {
protected:
    // The rows of each page: every row is the label, the value measured, the value drawn.
    std::vector<std::vector<TRow>> PrintedRows() const {
        // Page units are 1000 per page side on each axis, so x and y use separate scales.
        const double xs = Printer()->PageWidth() / 1000.0;
        const double ys = Printer()->PageHeight() / 1000.0;
        const auto units = [&](const TRect& r) {
            return Rect(Units(r.Left, xs), Units(r.Top, ys), Units(r.Right, xs),
                        Units(r.Bottom, ys));
        };
        std::vector<std::vector<TRow>> pages;
        for (const auto& page : FCapture.Pages()) {
            const auto texts = OfKind(page, TCanvasOp::DrawText);
            EXPECT_EQ(texts.size() % 3, 0u);
            std::vector<TRow> rows;
            for (size_t i = 0; i + 2 < texts.size(); i += 3) {
                EXPECT_EQ(texts[i].Format, DT_WORDBREAK);
                EXPECT_EQ(texts[i + 1].Format, DT_CALCRECT | DT_WORDBREAK);
                // Unlike the wind-load page, the measuring call's text is the value with one
                // trailing space.
                EXPECT_EQ(texts[i + 1].Text, texts[i + 2].Text + " ");
                EXPECT_EQ(texts[i + 2].Format, DT_WORDBREAK);
                rows.push_back({texts[i].Text, texts[i + 2].Text, units(texts[i].Rect),
                                units(texts[i + 2].Rect), texts[i], texts[i + 2]});
            }
            pages.push_back(rows);
        }
        return pages;
    }

    // The one job file's page count.
    int PdfPages() const {
        const auto& files = Printer()->JobFiles();
        // Any count other than one job file gives -1, so a page-count check fails instead of
        // reading some file.
        return files.size() == 1 ? TPrintCapture::PdfPages(files[0]) : -1;
    }

    TPrintCapture FCapture;
};

TEST_F(DBKvReporter, StartsWithTheDescriptionsDefaults) {
    const TDBKvReporter report(nullptr);
    EXPECT_EQ(report.Title(), "");
    EXPECT_EQ(report.TextHeight(), 16);
    EXPECT_EQ(report.NameColumnLeft(), 60);
    EXPECT_EQ(report.ValueColumnLeft(), 460);
    EXPECT_EQ(report.DataSource(), nullptr);
    EXPECT_EQ(report.DataFields()->Count(), 0);
}

TEST_F(DBKvReporter, PrintsOneLineRows21UnitsApartAnd36ToAPage) {
    // Forty fields of one record print as 40 rows: 36 fill page one, from top 145 to 145 + 35 × 21
    // = 880, and 4 go on page two. Row n on page p at index i is F(p × 36 + i + 1).
    TTableFixture table(40);
    table.Table->Open();
    TDBKvReporter report(nullptr);
    report.SetDataSource(table.Source.get());
    report.Print();

    EXPECT_EQ(FCapture.Dialogs(), 1);
    EXPECT_EQ(PdfPages(), 2);
    const auto pages = PrintedRows();
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].size(), 36u);
    ASSERT_EQ(pages[1].size(), 4u);
    for (size_t p = 0; p < pages.size(); ++p) {
        for (size_t i = 0; i < pages[p].size(); ++i) {
            const TRow& row = pages[p][i];
            const int n = static_cast<int>(p * 36 + i + 1);
            const int top = 145 + 21 * static_cast<int>(i);
            SCOPED_TRACE("row " + std::to_string(n));
            EXPECT_EQ(row.Label, "F" + std::to_string(n));
            EXPECT_EQ(row.Value, "V" + std::to_string(n));
            EXPECT_EQ(row.LabelRect, Rect(60, top, 450, top + 16));
            EXPECT_EQ(row.ValueRect, Rect(460, top, 950, top + 16));
        }
    }
    const TRow& first = pages[0][0];
    EXPECT_EQ(first.LabelRecord.Font.Name(), "TIMES NEW ROMAN");
    EXPECT_EQ(first.LabelRecord.Font.Style(), TFontStyles(fsBold));
    EXPECT_EQ(first.ValueRecord.Font.Style(), TFontStyles());
    EXPECT_EQ(first.ValueRecord.Font.Height(),
              static_cast<int>(std::nearbyint(16 * Printer()->PageHeight() / 1000.0)));
    EXPECT_EQ(first.ValueRecord.Brush.Style(), bsClear);
}

TEST_F(DBKvReporter, EndsWithAFrameOnlyPageWhenTheLastRowPasses900) {
    // Thirty-six fields fill the page exactly. The next row's top would be 145 + 36 × 21 = 901,
    // past 900, so a second page holding only the frame's five TextOut records follows.
    TTableFixture table(36);
    table.Table->Open();
    TDBKvReporter report(nullptr);
    report.SetDataSource(table.Source.get());
    report.Print();

    EXPECT_EQ(PdfPages(), 2);
    const auto pages = PrintedRows();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 36u);
    EXPECT_TRUE(pages[1].empty());
    EXPECT_EQ(OfKind(FCapture.Pages()[1], TCanvasOp::TextOut).size(), 5u);
}

TEST_F(DBKvReporter, AWrappedValueMovesTheNextRowAndALongLabelKeepsToOneRow) {
    std::string longValue;
    // Forty repeats of "wrapping " plus "end" make a value wider than the value column, so it
    // wraps onto more than two lines.
    for (int i = 0; i < 40; ++i) {
        longValue += "wrapping ";
    }
    longValue += "end";
    const std::string longLabel =
        "A display label far too long for the label column of the report to hold on one line";
    TTableFixture table({"A", "B", "C"}, {{longValue, "short", "third"}},
                        {"Description", longLabel, "Third"});
    table.Table->Open();
    TDBKvReporter report(nullptr);
    report.SetDataSource(table.Source.get());
    report.Print();

    const auto pages = PrintedRows();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 3u);
    const TRow& wrapped = pages[0][0];
    EXPECT_EQ(wrapped.Value, longValue);
    // The value's rectangle is as tall as its wrapped lines of the device font, in page units.
    const double ys = Printer()->PageHeight() / 1000.0;
    // cell is one line of the device font. The rectangle's height, converted to device units and
    // divided by cell, must be a whole number of lines that converts back to the same height in
    // page units.
    const double cell = std::nearbyint(16 * ys);
    const int height = wrapped.ValueRect.Bottom - wrapped.ValueRect.Top;
    const long lines = std::lround(height * ys / cell);
    EXPECT_GT(lines, 2);
    EXPECT_EQ(height, std::lround(lines * cell / ys));
    EXPECT_EQ(wrapped.ValueRect.Top, 145);
    EXPECT_EQ(wrapped.LabelRect, Rect(60, 145, 450, 161));

    const TRow& labelled = pages[0][1];
    // The row after a wrap starts 5 units below the wrapped bottom. The long label keeps one
    // 16-unit row and is clipped there, since DT_NOCLIP is not set, and the third row follows 21
    // units on.
    const int top = wrapped.ValueRect.Bottom + 5;
    EXPECT_EQ(labelled.Label, longLabel);
    EXPECT_EQ(labelled.LabelRect, Rect(60, top, 450, top + 16));
    EXPECT_EQ(labelled.LabelRecord.Format & DT_NOCLIP, 0u);
    EXPECT_EQ(pages[0][2].LabelRect.Top, top + 21);
}

TEST_F(DBKvReporter, AnEmptyFieldListIsFilledWithEveryFieldAndPrintsTheVisibleOnes) {
    TTableFixture table(4);
    table.Table->Open();
    table.Table->FieldByName("F2")->SetVisible(false);
    TDBKvReporter report(nullptr);
    report.SetDataSource(table.Source.get());
    report.Print();
    // The first print fills the empty list with every field name. The second print reuses that
    // list and again skips the hidden F2.
    EXPECT_EQ(report.DataFields()->CommaText(), "F1,F2,F3,F4");
    report.Print();

    const auto pages = PrintedRows();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages) {
        ASSERT_EQ(page.size(), 3u);
        EXPECT_EQ(page[0].Label, "F1");
        EXPECT_EQ(page[1].Label, "F3");
        EXPECT_EQ(page[2].Label, "F4");
    }
    EXPECT_EQ(Printer()->JobFiles().size(), 2u);
}

TEST_F(DBKvReporter, PrintsTheListedFieldsInListOrderSkippingUnknownAndHiddenOnes) {
    TTableFixture table(4);
    table.Table->Open();
    table.Table->FieldByName("F1")->SetVisible(false);
    TStringList fields;
    // "f4" matches F4 although the case differs, "Missing" matches no field and F1 is hidden, so
    // only V4 and V2 print in list order. Clearing fields afterwards leaves the reporter's four
    // names, because SetDataFields keeps its own list.
    fields.SetCommaText("f4,Missing,F1,F2");
    TDBKvReporter report(nullptr);
    report.SetDataFields(fields);
    fields.Clear();
    report.SetDataSource(table.Source.get());
    report.SetTextHeight(20);
    report.SetNameColumnLeft(100);
    report.SetValueColumnLeft(300);
    report.Print();

    const auto pages = PrintedRows();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 2u);
    EXPECT_EQ(pages[0][0].Value, "V4");
    EXPECT_EQ(pages[0][1].Value, "V2");
    // With text height 20 the rows step 20 + 5 = 25, so the second row's top is 145 + 25 = 170.
    // The label column ends 10 units before the value column, and the value ends at 950.
    EXPECT_EQ(pages[0][1].LabelRect, Rect(100, 170, 290, 190));
    EXPECT_EQ(pages[0][1].ValueRect, Rect(300, 170, 950, 190));
    EXPECT_EQ(report.DataFields()->Count(), 4);
}

TEST_F(DBKvReporter, CancellingTheDialogPrintsNothing) {
    TTableFixture table(3);
    table.Table->Open();
    TDBKvReporter report(nullptr);
    report.SetDataSource(table.Source.get());
    FCapture.SetAccept(false);
    report.Print();
    EXPECT_EQ(FCapture.Dialogs(), 1);
    EXPECT_TRUE(FCapture.Recorder().Records().empty());
    EXPECT_TRUE(Printer()->JobFiles().empty());
    // Refusing the dialog leaves the field list unfilled, and nothing is drawn.
    EXPECT_EQ(report.DataFields()->Count(), 0);
}

TEST_F(DBKvReporter, WithoutDataItPrintsTheFrameOfOnePage) {
    // Both a reporter with no data source and one whose source has no dataset print one page
    // holding only the frame: no text rows and one picture.
    TDBKvReporter withoutSource(nullptr);
    withoutSource.Print();
    TDataSource emptySource(nullptr);
    TDBKvReporter withoutDataSet(nullptr);
    withoutDataSet.SetDataSource(&emptySource);
    withoutDataSet.Print();

    ASSERT_EQ(Printer()->JobFiles().size(), 2u);
    for (const std::string& file : Printer()->JobFiles()) {
        EXPECT_EQ(TPrintCapture::PdfPages(file), 1);
    }
    const auto pages = FCapture.Pages();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages) {
        EXPECT_TRUE(OfKind(page, TCanvasOp::DrawText).empty());
        EXPECT_EQ(OfKind(page, TCanvasOp::Picture).size(), 1u);
    }
}

// A table whose field "Bad" cannot be read.
class TFailingTable : public TFilterDataSet {
public:
    using TFilterDataSet::TFilterDataSet;
    // The table is closed in the destructor of this derived class.
    ~TFailingTable() override { Close(); }
    bool GetFieldData(const TField* Field, std::string* Buffer) override {
        if (Field->FieldName() == "Bad") {
            // Any read of field "Bad" throws, so drawing fails as soon as that row's value is
            // fetched.
            throw EDatabaseError("Bad: the value cannot be read");
        }
        return TFilterDataSet::GetFieldData(Field, Buffer);
    }
};

TEST_F(DBKvReporter, AFailureWhileDrawingAbortsTheJobAndReachesTheCaller) {
    TempDir dir;
    TFailingTable table(nullptr);
    // The file has the header "Good|Bad" and one record.
    table.SetFileName(dir.Write("t.dat", "Good|Bad\r\ng|b\r\n"));
    table.Open();
    TDataSource source(nullptr);
    source.SetDataSet(&table);
    TDBKvReporter report(nullptr);
    report.SetDataSource(&source);

    // The exception reaches the caller. The printer is no longer printing and no job file is left
    // behind.
    EXPECT_THROW(report.Print(), EDatabaseError);
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_TRUE(Printer()->JobFiles().empty());

    // The printer is free for the next job.
    table.FieldByName("Bad")->SetVisible(false);
    report.Print();
    EXPECT_EQ(Printer()->JobFiles().size(), 1u);
}

TEST_F(DBKvReporter, LetsGoOfADataSourceThatIsRemoved) {
    TTableFixture table(2);
    TComponent owner(nullptr);
    // The owner frees the report. Resetting the source removes it, and the report must drop its
    // pointer and still print a frame page.
    auto* report = new TDBKvReporter(&owner); // freed by its owner
    auto source = std::make_unique<TDataSource>(&owner);
    source->SetDataSet(table.Table.get());
    report->SetDataSource(source.get());
    source.reset();
    EXPECT_EQ(report->DataSource(), nullptr);
    report->Print();
    EXPECT_EQ(Printer()->JobFiles().size(), 1u);
}

} // namespace
