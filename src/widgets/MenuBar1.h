#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The program's one menu bar. Qt gives each window a menu bar widget of its
// own, so the "one bar" is this set of menus and item objects: every window
// shows the same QMenu and QAction objects, and a change made to an item
// (its text, its enabling) is seen whichever window is in front.
class MenuBar1 : public QObject
{
    Q_OBJECT
public:
    static MenuBar1 *instance();

    // The menu or item whose Name is given. The program asks only for the
    // names it builds: any other stops it, naming it.
    QAction *item(const QString &name) const;
    // The menu whose Name is given; likewise any other name stops the program.
    QMenu *menu(const QString &name) const;
    QList<QMenu *> menus() const { return m_menus; }

    // Gives a window's own bar widget the shared menus.
    void attachTo(QMenuBar *bar) const;

    // Automatic enabling of an item: kept as the item's enabled state, since
    // every menu item here enables itself while its flag is on.
    void setAutoEnable(const QString &name, bool on);
    bool autoEnable(const QString &name) const;

private:
    MenuBar1();
    ~MenuBar1() override;
    QList<QMenu *> m_menus;
};

// Shortcut text of the form "Cmd+W" as Qt reads it ("Ctrl+W").
QString qtShortcut(const char *cmdText);
