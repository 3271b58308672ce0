/*
 * Builds the shared menus and their items from two fixed tables, then finds them by object name.
 * Each menu is made first, with its name on both the menu and its menu action, so that an item row
 * can find its menu by name. A lookup that finds no such name ends the program with Qt's fatal
 * message. The menus belong to the single instance, which adds the same objects to each window's
 * bar and deletes them itself.
 */
#include "widgets/MenuBar1.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
// About and Quit items get Qt's matching menu roles; every other item gets none.
enum class ItemKind { Plain, About, Quit };

struct MenuRow {
    const char *name;
    const char *text;
};

struct ItemRow {
    const char *menu;
    const char *name;
    ItemKind kind;
    const char *text;
    const char *shortcut;
};

// The rows are in the order the bar shows them; each item row's menu must be named here.
const MenuRow kMenus[] = {
    {"FileMenu", "Fájl"},
    {"EditMenu", "Szerkesztés"},
    {"ViewMenu", "Nézet"},
    {"CalculatorMenu", "Számoló"},
    {"WindowMenu", "Ablak"},
};

const ItemRow kItems[] = {
    {"FileMenu", "CloseItem", ItemKind::Plain, "Bezárás", "Cmd+W"},
    {"FileMenu", "AboutItem", ItemKind::About, "Pravento névjegy", ""},
    {"FileMenu", "QuitItem", ItemKind::Quit, "Kilépés", "Cmd+Q"},
    {"EditMenu", "EditCut", ItemKind::Plain, "Kivágás", "Cmd+X"},
    {"EditMenu", "EditCopy", ItemKind::Plain, "Másolás", "Cmd+C"},
    {"EditMenu", "EditPaste", ItemKind::Plain, "Beillesztés", "Cmd+V"},
    {"EditMenu", "EditClear", ItemKind::Plain, "Törlés", ""},
    {"EditMenu", "UntitledMenu0", ItemKind::Plain, "-", ""},
    {"EditMenu", "EditSelectAll", ItemKind::Plain, "Az összes kijelölése", "Cmd+A"},
    {"ViewMenu", "ShowHideHelpItem", ItemKind::Plain, "Súgó elrejtése", "Cmd+Y"},
    {"CalculatorMenu", "EgyItem", ItemKind::Plain, "Fólia menyiség átváltás", "Cmd+1"},
    {"CalculatorMenu", "KettoItem", ItemKind::Plain, "Strechfólia alapadat ellenőrzés", "Cmd+2"},
    {"CalculatorMenu", "HaromItem", ItemKind::Plain, "Strechfólia nyúlás kalkulátor", "Cmd+3"},
    {"CalculatorMenu", "NegyItem", ItemKind::Plain, "Strechfólia felhasznált mennyiség kalkulátor", "Cmd+4"},
    {"CalculatorMenu", "OtItem", ItemKind::Plain, "Féltömlő és sikfólia ellenőrzés", "Cmd+5"},
    {"CalculatorMenu", "HatItem", ItemKind::Plain, "Zsugorsapka ellenőrzés", "Cmd+6"},
    {"CalculatorMenu", "HetItem", ItemKind::Plain, "Zsugorfólia és tasak mennyiség kalkulátor", "Cmd+7"},
    {"WindowMenu", "MinimizeItem", ItemKind::Plain, "Kis méret", "Cmd+M"},
};

}

// Only the leading "Cmd" is swapped: "Cmd+W" becomes "Ctrl+W". Text without that prefix is
// returned as given, and an empty text stays empty.
QString qtShortcut(const char *cmdText)
{
    QString s = QString::fromUtf8(cmdText);
    if (s.startsWith(QLatin1String("Cmd+")))
        s.replace(0, 3, QStringLiteral("Ctrl"));
    return s;
}

MenuBar1 *MenuBar1::instance()
{
    // Built on the first call, under C++'s one-time static initialisation.
    static MenuBar1 *bar = new MenuBar1;
    return bar;
}

MenuBar1::MenuBar1()
{
    setObjectName(QStringLiteral("MenuBar1"));
    for (const MenuRow &m : kMenus) {
        // The menus have no parent: m_menus holds them and the destructor deletes them.
        auto *menu = new QMenu(QString::fromUtf8(m.text));
        menu->setObjectName(QString::fromUtf8(m.name));
        menu->menuAction()->setObjectName(QString::fromUtf8(m.name));
        m_menus.append(menu);
    }
    for (const ItemRow &row : kItems) {
        // Stops the program if the row names a menu absent from kMenus.
        QMenu *menu = this->menu(QString::fromLatin1(row.menu));
        QAction *a = nullptr;
        if (qstrcmp(row.text, "-") == 0) {
            // A "-" item is a separator line. Qt's separator takes no text:
            // the menu style would draw it at the line's left end.
            a = menu->addSeparator();
        } else {
            a = menu->addAction(QString::fromUtf8(row.text));
            // An empty shortcut text means the item has no shortcut.
            if (*row.shortcut)
                a->setShortcut(QKeySequence(qtShortcut(row.shortcut)));
            // The shortcuts work from every window of the program, the splash
            // window included, as the shared bar does.
            a->setShortcutContext(Qt::ApplicationShortcut);
        }
        a->setObjectName(QString::fromUtf8(row.name));
        // NoRole keeps Qt from guessing a role from the item's text.
        if (row.kind == ItemKind::About)
            a->setMenuRole(QAction::AboutRole);
        else if (row.kind == ItemKind::Quit)
            a->setMenuRole(QAction::QuitRole);
        else
            a->setMenuRole(QAction::NoRole);
    }
}

MenuBar1::~MenuBar1()
{
    qDeleteAll(m_menus);
}

QMenu *MenuBar1::menu(const QString &name) const
{
    for (QMenu *m : m_menus)
        if (m->objectName() == name)
            return m;
    qFatal("The menu bar has no menu named \"%s\"", qUtf8Printable(name));
}

QAction *MenuBar1::item(const QString &name) const
{
    // A menu's own name is checked before its items, and the first match in menu order wins.
    for (QMenu *m : m_menus) {
        if (m->objectName() == name)
            return m->menuAction();
        for (QAction *a : m->actions())
            if (a->objectName() == name)
                return a;
    }
    qFatal("The menu bar has no menu or item named \"%s\"", qUtf8Printable(name));
}

void MenuBar1::attachTo(QMenuBar *bar) const
{
    // The same QMenu objects go into every bar; none is copied.
    for (QMenu *m : m_menus)
        bar->addMenu(m);
}

void MenuBar1::setAutoEnable(const QString &name, bool on)
{
    item(name)->setEnabled(on);
}

bool MenuBar1::autoEnable(const QString &name) const
{
    return item(name)->isEnabled();
}
