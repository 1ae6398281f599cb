/*
 * Builds the navigator's four tool buttons, each with a drawn arrow icon, an object name and a
 * hint, and routes their clicks through BtnClick to the dataset's First, Prior, Next or Last. The
 * data link's active, data and editing notifications call UpdateButtons, which enables each button
 * from the dataset's Bof and Eof flags. SetDataSource recomputes the buttons too. ButtonNames and
 * ButtonHints are indexed by TNavigateBtn, so their order must match the enum's.
 */
#include "platform/dbctrls/DBNavigator.h"

#include "platform/db/DataSet.h"
#include "platform/dbctrls/DBCtrlsConsts.h"
#include "platform/forms/Application.h"
#include "platform/sysutils/CodePage.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {

constexpr const char* ButtonNames[] = {"First", "Prior", "Next", "Last"};
constexpr const char* ButtonHints[] = {SFirstRecord, SPriorRecord, SNextRecord, SLastRecord};

// The button's picture: a triangle pointing back or forward, with a bar before it for first and
// after it for last.
QIcon ButtonGlyph(TNavigateBtn Button, const QColor& Color) {
    constexpr int Size = 16;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Color);
    const bool back = Button == nbFirst || Button == nbPrior;
    // On the 16-pixel square the triangle spans x 5 to 11 and y 3 to 13. Back buttons put the tip
    // at x 5 so it points left, and forward buttons put it at x 11.
    const qreal tipX = back ? 5 : 11;
    const qreal baseX = back ? 11 : 5;
    QPainterPath triangle;
    triangle.moveTo(tipX, 8);
    triangle.lineTo(baseX, 3);
    triangle.lineTo(baseX, 13);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    // The two-pixel bar touches the tip: x 3 to 5 for first, 11 to 13 for last.
    if (Button == nbFirst) {
        painter.drawRect(QRectF(3, 3, 2, 10));
    } else if (Button == nbLast) {
        painter.drawRect(QRectF(11, 3, 2, 10));
    }
    painter.end();
    return QIcon(pixmap);
}

} // namespace

TDBNavigator::TDBNavigator(QWidget* Parent)
    : QWidget(Parent) {
    // The navigator keeps its size, the buttons' own, when the window around it grows; the
    // buttons share whatever size a window description gives it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this); // owned by the navigator
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (TNavigateBtn index : {nbFirst, nbPrior, nbNext, nbLast}) {
        auto* button = new QToolButton(this); // owned by the navigator
        button->setObjectName(QString::fromLatin1(ButtonNames[index]));
        // The glyph is drawn once, here, in the palette's button-text colour.
        button->setIcon(ButtonGlyph(index, palette().color(QPalette::ButtonText)));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // With NoFocus, a click leaves the focus with whatever control had it.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, Guarded([this, index] { BtnClick(index); }));
        layout->addWidget(button);
        FButtons[index] = button;
    }
    // Both run only once every button exists, since they index FButtons.
    UpdateHints();
    UpdateButtons();
}

TDBNavigator::~TDBNavigator() = default;

void TDBNavigator::SetDataSource(TDataSource* Value) {
    FDataLink.SetDataSource(Value);
    // Recomputes the enabled states at once for the new source.
    UpdateButtons();
}

void TDBNavigator::SetShowHint(bool Value) {
    FShowHint = Value;
    UpdateHints();
}

std::string TDBNavigator::Hint(TNavigateBtn Index) const {
    return ButtonHints[Index];
}

void TDBNavigator::UpdateHints() {
    for (TNavigateBtn index : {nbFirst, nbPrior, nbNext, nbLast}) {
        const QString hint = ToQString(ButtonHints[index]);
        FButtons[index]->setStatusTip(hint);
        // The status tip always carries the hint; only the tooltip depends on ShowHint, and an
        // empty string removes it.
        FButtons[index]->setToolTip(FShowHint ? hint : QString());
    }
}

void TDBNavigator::BtnClick(TNavigateBtn Index) {
    TDataSet* dataSet = FDataLink.DataSet();
    // Without an active dataset a call does nothing; this matters because BtnClick can also be
    // called directly, not only through the buttons.
    if (!FDataLink.Active() || dataSet == nullptr) {
        return;
    }
    switch (Index) {
    case nbFirst:
        dataSet->First();
        break;
    case nbPrior:
        dataSet->Prior();
        break;
    case nbNext:
        dataSet->Next();
        break;
    case nbLast:
        dataSet->Last();
        break;
    }
}

void TDBNavigator::UpdateButtons() {
    const TDataSet* dataSet = FDataLink.DataSet();
    const bool active = FDataLink.Active() && dataSet != nullptr;
    // Bof and Eof govern the two pairs. At Bof only next and last are enabled, at Eof only first
    // and prior, and a dataset at both disables all four.
    const bool up = active && !dataSet->Bof();
    const bool down = active && !dataSet->Eof();
    FButtons[nbFirst]->setEnabled(up);
    FButtons[nbPrior]->setEnabled(up);
    FButtons[nbNext]->setEnabled(down);
    FButtons[nbLast]->setEnabled(down);
}
