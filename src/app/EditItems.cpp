#include "app/EditItems.h"

#include "widgets/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

struct EditItem {
    const char *name;
    void (*act)(QLineEdit *field);
};

const EditItem kEditItems[] = {
    {"EditCut", [](QLineEdit *f) { f->cut(); }},
    {"EditCopy", [](QLineEdit *f) { f->copy(); }},
    {"EditPaste", [](QLineEdit *f) { f->paste(); }},
    // The selection only: with none, del() would take the character after
    // the cursor.
    {"EditClear", [](QLineEdit *f) { if (f->hasSelectedText()) f->del(); }},
    {"EditSelectAll", [](QLineEdit *f) { f->selectAll(); }},
};

void actOnFocusedField(const EditItem &item)
{
    // While a menu is open the focus is the menu's or the menu bar's; Qt
    // closes the menu and hands the focus back to the field before the item
    // runs, so this is the field the user was in.
    if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        item.act(field);
}

// Alt takes the keyboard to the menu bar, and QLineEdit drops its selection
// when the focus leaves for the bar, though not when it leaves for a menu:
// "Kivágás" chosen with the keyboard would then find nothing to cut. The
// field is told that its focus left for a menu, which it is.
class SelectionKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason
            && qobject_cast<QLineEdit *>(watched)) {
            QFocusEvent forMenu(QEvent::FocusOut, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(watched, &forMenu);
            return true;
        }
        return false;
    }
};

} // namespace

void bindEditItems()
{
    MenuBar1 *bar = MenuBar1::instance();
    for (const EditItem &e : kEditItems) {
        QAction *a = bar->item(QString::fromLatin1(e.name));
        QObject::connect(a, &QAction::triggered, a, [&e] { actOnFocusedField(e); });
    }
    qApp->installEventFilter(new SelectionKeeper(qApp));
}
