#pragma once
// TUpperCaseValidator: turns every letter typed or pasted into an edit into a capital, as the
// part-number edits of the find and query dialogs want them.

#include <QString>
#include <QValidator>

class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& Input, int&) const override {
        Input = Input.toUpper();
        return Acceptable;
    }
};
