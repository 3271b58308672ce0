// The main window's lookups by name: a name the program does not have (a
// control, or one of another kind, a menu or a menu item, a control's design
// row, an input's help and what it empties, a page's results) stops the
// program there, naming what it looked for.
#include "testmain.h"

#include "StopsNamingIt.h"
#include "mainwindow/handlers/HandlerTables.h"
#include "mainwindow/layout/PageTable.h"
#include "mainwindow/layout/WinApp.h"
#include "widgets/MenuBar1.h"

enum class Lookup { Label, Field, List, Control, MenuItem, Menu, DesignRow, Input, PageResults };
Q_DECLARE_METATYPE(Lookup)

class TestLookups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingNameStopsWithIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Lookup>("lookup");
        QTest::newRow("no such label") << QStringLiteral("StaticText999") << Lookup::Label;
        QTest::newRow("a label asked for as a field") << QStringLiteral("StaticText34") << Lookup::Field;
        QTest::newRow("a field asked for as a list") << QStringLiteral("TextField1") << Lookup::List;
        QTest::newRow("no such control") << QStringLiteral("TextField51") << Lookup::Control;
        QTest::newRow("no such menu item") << QStringLiteral("PrintItem") << Lookup::MenuItem;
        QTest::newRow("no such menu") << QStringLiteral("HelpMenu") << Lookup::Menu;
        QTest::newRow("an item asked for as a menu") << QStringLiteral("CloseItem") << Lookup::Menu;
        QTest::newRow("no such design row") << QStringLiteral("PopupMenu18") << Lookup::DesignRow;
        QTest::newRow("no such input") << QStringLiteral("TextField51") << Lookup::Input;
        QTest::newRow("a label asked for as an input") << QStringLiteral("StaticText34") << Lookup::Input;
        QTest::newRow("no such page") << QStringLiteral("page number 7") << Lookup::PageResults;
    }

    void missingNameStopsWithIt()
    {
        QFETCH(QString, name);
        QFETCH(Lookup, lookup);
        WinApp *w = WinApp::instance();
        const QString wrong = stopsNamingIt(name, [&] {
            switch (lookup) {
            case Lookup::Label: w->label(name); break;
            case Lookup::Field: w->field(name); break;
            case Lookup::List: w->list(name); break;
            case Lookup::Control: w->control(name); break;
            case Lookup::MenuItem: MenuBar1::instance()->item(name); break;
            case Lookup::Menu: MenuBar1::instance()->menu(name); break;
            case Lookup::DesignRow: designRow(name.toLatin1().constData()); break;
            case Lookup::Input: handlers::input(name); break;
            case Lookup::PageResults: pageResults(7); break;
            }
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The window itself is whole: the names it has are still found.
        QVERIFY(w->label(QStringLiteral("StaticText34")));
    }
};

PRAVENTO_TEST_MAIN(TestLookups)
#include "tst_lookups.moc"
