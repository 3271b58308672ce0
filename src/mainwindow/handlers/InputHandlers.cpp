// The inputs of the seven pages: a change empties the results that no longer
// belong to the inputs on the screen and remembers the new value; the mouse
// over an input shows its help; the wheel steps a list by one row. What each
// input does is in HandlerTables; the two lists that rearrange their page
// have functions of their own below.
#include "app/App.h"
#include "mainwindow/handlers/HandlerTables.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using handlers::InputRow;
using handlers::Stage;

namespace {

QString textFieldName(int n)
{
    return QStringLiteral("TextField%1").arg(n);
}

QString popupMenuName(int n)
{
    return QStringLiteral("PopupMenu%1").arg(n);
}

QLabel *staticText(const WinApp &w, int n)
{
    return w.label(QStringLiteral("StaticText%1").arg(n));
}

void setHelp(WinApp &w, const QString &text)
{
    // Written whether or not the help box is shown, and over whatever it
    // showed, the required-field error included.
    staticText(w, 34)->setText(text);
}

// Empties the seventh page's second-stage inputs and disables them, so that
// the next calculation runs the first stage alone. Emptying the fields raises
// their own change handling, which empties the second-stage results and
// remembers the empty texts. The price unit keeps its row.
void secondStageReset(WinApp &w)
{
    w.field(QStringLiteral("TextField49"))->setText(QString());
    w.field(QStringLiteral("TextField50"))->setText(QString());
    w.field(QStringLiteral("TextField49"))->setEnabled(false);
    w.field(QStringLiteral("TextField50"))->setEnabled(false);
    w.list(QStringLiteral("PopupMenu16"))->setEnabled(false);
}

// Everything a change does before the value is stored: the results that
// depend on the input are emptied in ascending label order (their colours
// stay for the next calculation to set), then, for a first-stage input of
// the seventh page, the second-stage reset.
void emptyStaleResults(WinApp &w, const InputRow &row)
{
    int unitRow = 0;
    if (row.empties == handlers::Empties::RangeUnlessArea
        || row.empties == handlers::Empties::PriceByUnit)
        unitRow = w.list(QStringLiteral("PopupMenu3"))->currentIndex();
    for (int k : handlers::labelsEmptied(row, unitRow))
        staticText(w, k)->setText(QString());
    if (row.stage == Stage::First)
        secondStageReset(w);
}

// The remembered row keeps the low eight bits: no row chosen (-1) is 255.
void storeListChoice(const WinApp &w, int n)
{
    App::instance()->pp[size_t(n - 1)] = uint8_t(w.list(popupMenuName(n))->currentIndex());
}

} // namespace

void WinApp::TextFieldN_TextChange(int n)
{
    emptyStaleResults(*this, handlers::textFieldRow(n));
    // Stored exactly as typed: the calculations judge the text, not this.
    App::instance()->tf[size_t(n - 1)] = field(textFieldName(n))->text();
}

void WinApp::TextFieldN_MouseEnter(int n)
{
    setHelp(*this, QString::fromUtf8(handlers::textFieldRow(n).help));
}

void WinApp::TextFieldN_MouseExit(int)
{
    setHelp(*this, QString());
}

void WinApp::PopupMenuN_MouseEnter(int n)
{
    setHelp(*this, QString::fromUtf8(handlers::popupMenuRow(n).help));
}

void WinApp::PopupMenuN_MouseExit(int)
{
    setHelp(*this, QString());
}

void WinApp::PopupMenuN_Change(int n)
{
    switch (n) {
    case 3:
        PopupMenu3_Change();
        return;
    case 14:
        PopupMenu14_Change();
        return;
    case 17:
        PopupMenu17_Change();
        return;
    default:
        break;
    }
    emptyStaleResults(*this, handlers::popupMenuRow(n));
    storeListChoice(*this, n);
}

bool WinApp::PopupMenuN_MouseWheel(int n, int, int, int, int deltaY)
{
    // One row per event, whatever the size of the turn; setting the row
    // raises the list's change handling like the user's choice.
    QComboBox *c = list(popupMenuName(n));
    if (deltaY > 0 && c->currentIndex() < c->count() - 1)
        c->setCurrentIndex(c->currentIndex() + 1);
    else if (deltaY < 0 && c->currentIndex() > 0)
        c->setCurrentIndex(c->currentIndex() - 1);
    return false;
}

// The unit of the known quantity on the first page decides which inputs are
// required (the "*" of the width), the price unit and the captions of the
// four results; the calculation writes its results under these captions.
void WinApp::PopupMenu3_Change()
{
    if (const handlers::UnitTexts *t = handlers::unitTexts(list(QStringLiteral("PopupMenu3"))->currentIndex())) {
        staticText(*this, 15)->setText(QString::fromUtf8(t->priceUnit));
        staticText(*this, 9)->setText(QString::fromUtf8(t->widthCaption));
        for (int i = 0; i < 4; ++i)
            staticText(*this, 205 + i)->setText(QString::fromUtf8(t->captions[i]));
    }
    emptyStaleResults(*this, handlers::popupMenuRow(3));
    storeListChoice(*this, 3);
}

// The film kind on the seventh page decides the packaging styles offered,
// which inputs are required, the captions of the result box and where five
// of its results stand; the hood variant writes shorter results further left.
void WinApp::PopupMenu14_Change()
{
    QComboBox *styles = list(QStringLiteral("PopupMenu15"));
    const handlers::FilmKindLayout *layout =
        handlers::filmKindLayout(list(QStringLiteral("PopupMenu14"))->currentIndex());
    {
        // While the rows are rebuilt Qt would report the emptied list (row -1)
        // and then choose the first row by itself; the packaging style's change
        // handling runs once instead, below, for the row the rebuilt list shows.
        const QSignalBlocker quiet(styles);
        styles->clear();
        if (layout) {
            for (const char *row : layout->styleRows)
                styles->addItem(QString::fromUtf8(row));
        }
    }
    if (layout) {
        styles->setEnabled(layout->styleEnabled);
        for (int i = 0; i < 5; ++i)
            staticText(*this, handlers::kFilmKindCaptionLabels[i])
                ->setText(QString::fromUtf8(layout->captions[i]));
        for (int k = handlers::kMovedResultFirst; k <= handlers::kMovedResultLast; ++k) {
            // The labels sit in the result box; the left edge is in window terms.
            QLabel *l = staticText(*this, k);
            const int x = l->parentWidget()->mapFrom(contentArea(), QPoint(layout->resultLeft, 0)).x();
            l->move(x, l->y());
        }
    }

    // The packaging style always restarts at its first row.
    const int before = styles->currentIndex();
    styles->setCurrentIndex(0);
    if (styles->currentIndex() == before)
        PopupMenuN_Change(15);   // Qt raised nothing: the row was chosen while quiet

    emptyStaleResults(*this, handlers::popupMenuRow(14));
    storeListChoice(*this, 14);
}
