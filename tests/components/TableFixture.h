#pragma once
// A table over a file of a temporary folder, with a data source on it, for the components that
// show or print the current record. The file's line 2 holds display labels when given.

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "tests/support/TempDir.h"
#include "texttable/uFilterDataSet.h"

#include <memory>
#include <string>
#include <vector>

class TTableFixture {
public:
    // Rows of values, one text per field; Labels empty for none.
    TTableFixture(const std::vector<std::string>& Names,
                  const std::vector<std::vector<std::string>>& Rows,
                  const std::vector<std::string>& Labels = {}) {
        std::string text = Join(Names) + "\r\n";
        if (!Labels.empty()) {
            text += Join(Labels) + "\r\n";
        }
        for (const auto& row : Rows) {
            text += Join(row) + "\r\n";
        }
        Table->SetName("Ants");
        Table->SetHasDisplayLabels(!Labels.empty());
        Table->SetFileName(FDir.Write("table.dat", text));
        Source->SetDataSet(Table.get());
    }

    // Names F1 .. Fn with values V1 .. Vn in one row.
    explicit TTableFixture(int Count)
        : TTableFixture(Numbered("F", Count), {Numbered("V", Count)}) {}

    std::unique_ptr<TFilterDataSet> Table = std::make_unique<TFilterDataSet>(nullptr);
    std::unique_ptr<TDataSource> Source = std::make_unique<TDataSource>(nullptr);

private:
    static std::vector<std::string> Numbered(const std::string& Prefix, int Count) {
        std::vector<std::string> texts;
        for (int i = 1; i <= Count; ++i) {
            texts.push_back(Prefix + std::to_string(i));
        }
        return texts;
    }

    static std::string Join(const std::vector<std::string>& Texts) {
        std::string line;
        for (size_t i = 0; i < Texts.size(); ++i) {
            line += (i > 0 ? "|" : "") + Texts[i];
        }
        return line;
    }

    TempDir FDir;
};
