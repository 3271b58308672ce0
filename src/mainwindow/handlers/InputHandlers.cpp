// The inputs of the seven pages: a change empties the results that no longer
// belong to the inputs on the screen and remembers the new value; the mouse
// over an input shows its help; the wheel steps a list by one row. What each
// input does is in its page's table; the two lists that rearrange their page
// have functions of their own below.
#include "state/AppState.h"
#include "mainwindow/handlers/HandlerTables.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

QString textFieldName(int n)
{
    return QStringLiteral("TextField%1").arg(n);
}

QString popupMenuName(int n)
{
    return QStringLiteral("PopupMenu%1").arg(n);
}

void setHelp(WinApp &w, const QString &text)
{
    // Written whether or not the help box is shown, and over whatever it
    // showed, the required-field error included.
    w.label(QLatin1String(kHelpLabel))->setText(text);
}

// Empties the seventh page's second-stage inputs and disables them, so that
// the next calculation runs the first stage alone. Emptying the fields raises
// their own change handling, which empties the second-stage results and
// remembers the empty texts. The price unit keeps its row.
void secondStageReset(WinApp &w)
{
    const std::vector<const char *> inputs = secondStageInputs();
    for (const char *name : inputs)
        if (auto *f = qobject_cast<QLineEdit *>(w.control(QString::fromLatin1(name))))
            f->setText(QString());
    for (const char *name : inputs)
        w.control(QString::fromLatin1(name))->setEnabled(false);
}

// Everything a change does before the value is stored: the results that
// depend on the input are emptied in ascending label order (their colours
// stay for the next calculation to set), then, for a first-stage input of
// the seventh page, the second-stage reset.
void emptyStaleResults(WinApp &w, const QString &name)
{
    const handlers::Input in = handlers::input(name);
    int unitRow = 0;
    if (in.row.empties == Empties::PageUnlessArea || in.row.empties == Empties::Prices)
        unitRow = w.list(QStringLiteral("PopupMenu3"))->currentIndex();
    for (int k : handlers::labelsEmptied(in, unitRow))
        w.staticText(k)->setText(QString());
    if (in.row.empties == Empties::PageAndSecondStage)
        secondStageReset(w);
}

// Writes the texts and captions that the arrangement of a page shows and
// moves its moving results where the arrangement puts them.
void arrangePage(WinApp &w, const PageResults &page, int arrangement)
{
    for (const ArrangedText &t : page.texts)
        w.staticText(t.label)->setText(QString::fromUtf8(t.text[arrangement]));
    for (const ResultRow &r : page.rows)
        if (r.captionLabel)
            w.staticText(r.captionLabel)->setText(QString::fromUtf8(r.shown[arrangement].caption));
    for (const ResultRow &r : page.rows) {
        if (!(r.flags & MovingResult))
            continue;
        // The labels sit in a result box; the left edge is in window terms.
        QLabel *l = w.staticText(r.label);
        const int x = l->parentWidget()
                          ->mapFrom(w.contentArea(), QPoint(page.arrangements[arrangement].resultLeft, 0))
                          .x();
        l->move(x, l->y());
    }
}

} // namespace

// The remembered row keeps the low eight bits: no row chosen (-1) is 255.
void handlers::storeListChoice(const WinApp &w, int n)
{
    AppState::instance()->pp[size_t(n - 1)] = uint8_t(w.list(popupMenuName(n))->currentIndex());
}

void WinApp::TextFieldN_TextChange(int n)
{
    emptyStaleResults(*this, textFieldName(n));
    // Stored exactly as typed: the calculations judge the text, not this.
    AppState::instance()->tf[size_t(n - 1)] = field(textFieldName(n))->text();
}

void WinApp::TextFieldN_MouseEnter(int n)
{
    setHelp(*this, QString::fromUtf8(handlers::input(textFieldName(n)).row.help));
}

void WinApp::TextFieldN_MouseExit()
{
    setHelp(*this, QString());
}

void WinApp::PopupMenuN_MouseEnter(int n)
{
    setHelp(*this, QString::fromUtf8(handlers::input(popupMenuName(n)).row.help));
}

void WinApp::PopupMenuN_MouseExit()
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
    emptyStaleResults(*this, popupMenuName(n));
    handlers::storeListChoice(*this, n);
}

void WinApp::PopupMenuN_MouseWheel(int n, int deltaY)
{
    // One row per event, whatever the size of the turn; setting the row
    // raises the list's change handling like the user's choice.
    QComboBox *c = list(popupMenuName(n));
    if (deltaY > 0 && c->currentIndex() < c->count() - 1)
        c->setCurrentIndex(c->currentIndex() + 1);
    else if (deltaY < 0 && c->currentIndex() > 0)
        c->setCurrentIndex(c->currentIndex() - 1);
}

// The unit of the known quantity on the first page is its arrangement: it
// decides which inputs are required (the "*" of the width), the price unit
// and the captions of the four results; the calculation writes its results
// under these captions.
void WinApp::PopupMenu3_Change()
{
    const PageResults &page = pageResults(kFilmQuantityPage);
    const int unitRow = list(QStringLiteral("PopupMenu3"))->currentIndex();
    if (unitRow >= 0 && unitRow < int(page.arrangements.size()))
        arrangePage(*this, page, unitRow);
    emptyStaleResults(*this, QStringLiteral("PopupMenu3"));
    handlers::storeListChoice(*this, 3);
}

// The film kind on the seventh page decides the packaging styles offered
// and the page's arrangement: which inputs are required, the captions of the
// result box and where five of its results stand; the hood variant writes
// shorter results further left.
void WinApp::PopupMenu14_Change()
{
    QComboBox *styles = list(QStringLiteral("PopupMenu15"));
    const FilmKind *kind = filmKind(list(QStringLiteral("PopupMenu14"))->currentIndex());
    {
        // While the rows are rebuilt Qt would report the emptied list (row -1)
        // and then choose the first row by itself; the packaging style's change
        // handling runs once instead, below, for the row the rebuilt list shows.
        const QSignalBlocker quiet(styles);
        styles->clear();
        if (kind)
            styles->addItems(QString::fromUtf8(kind->styleRows).split(QLatin1Char('\n')));
    }
    if (kind) {
        styles->setEnabled(kind->styleEnabled);
        arrangePage(*this, pageResults(kBagPage), kind->arrangement);
    }

    // The packaging style always restarts at its first row.
    const int before = styles->currentIndex();
    styles->setCurrentIndex(0);
    if (styles->currentIndex() == before)
        PopupMenuN_Change(15);   // Qt raised nothing: the row was chosen while quiet

    emptyStaleResults(*this, QStringLiteral("PopupMenu14"));
    handlers::storeListChoice(*this, 14);
}
