#pragma once

#include "widgets/SingleWindow.h"
#include "mainwindow/layout/ControlTable.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The main window: seven calculator pages, the left column and the bottom
// strip. One instance, created hidden by its accessor on first use. Every
// control is reached by its design name (objectName).
//
// Its methods are spread over the files of their group:
//   layout/WinApp.cpp               creation from the control tables, lookup
//                                   by name, geometry, Qt events to the
//                                   design's events (enter, exit, wheel, move,
//                                   close, Return)
//   layout/*Table.cpp               the tables themselves: controls, inputs
//                                   and results of each page
//   handlers/InputHandlers.cpp      the handler families of the fields and
//                                   lists, and the unit and film kind lists
//   handlers/DisplayPrecision.cpp   the display precision list
//   handlers/HelpToggle.cpp         ShowHideHelp
//   handlers/WindowEvents.cpp       the window's open, moved and close events,
//                                   the page panel, the page buttons, the
//                                   calculate button
//   calculations/CalcStarter.cpp    the dispatcher
//   calculations/Calculations.cpp   Cal0..Cal6b: read the page, calculate,
//                                   write the results (CalcFrame)
class WinApp : public QWidget, public SingleWindow<WinApp>
{
    Q_OBJECT
    friend class SingleWindow<WinApp>;

public:
    // The accessor, instance(), creates the window on first use (hidden, all
    // controls made, Event_Open run) and returns the same window afterwards.
    // The application object destroys it at its end; tests, to start from a
    // new window.
    static void destroyInstance();

    // The number format every calculation passes to the formatter.
    QString kerekito;

    // ---- controls by name -------------------------------------------------
    // The code asks only for names that the control tables create: a name
    // that is not there, or a control of another kind, is a fault of the
    // program, so the lookup stops it at once, naming the control, rather
    // than hand out a null pointer to crash on somewhere later.
    QWidget *control(const QString &name) const;
    QLabel *label(const QString &name) const;
    QLabel *staticText(int n) const;   // StaticText<n>: the page tables' labels go by number
    QLineEdit *field(const QString &name) const;
    QComboBox *list(const QString &name) const;
    QStackedWidget *pagePanel() const;
    QPushButton *button(const QString &name) const;
    // For the one who asks whether a name is a control at all (a census of
    // the window's children): nullptr when it is not.
    QWidget *findControl(const QString &name) const;
    QWidget *contentArea() const { return m_content; }
    int controlCount() const { return m_controls.size(); }
    QAction *ShowHideHelpItem() const;

    // A label's text colour, as the calculations set it.
    static void setTextColor(QLabel *label, const QColor &colour);
    static QColor textColor(const QLabel *label);

    // Window geometry in the terms of the design: Top/Left are the frame
    // position; setting them from code raises the moved event even while the
    // window is hidden (Qt delivers none then).
    int Top() const;
    int Left() const;
    void setTop(int top);
    void setLeft(int left);
    int contentHeight() const;
    void setContentHeight(int height);   // the bottom strip's, with the help box or without
    // "Kis méret": minimised at once, or, while the window has yet to be
    // shown, as it shows.
    void minimise();

    // Made ready for its first show while still hidden (in the splash
    // window's time): what Qt does for a first paint that needs no screen.
    // Leaves the window as it was; nothing once it shows.
    void prepareFirstShow();
    // Shown, it paints whole once.
    void setVisible(bool visible) override;

    // ---- window events ----------------------------------------------------
    void Event_Open();
    void Event_Moved();
    void Event_Close();

    // ---- handler families (one function each, driven by tables) -----------
    void TextFieldN_TextChange(int n);       // TextField37 too (its SelChange)
    void TextFieldN_MouseEnter(int n);
    void TextFieldN_MouseExit();
    void PopupMenuN_Change(int n);           // hands 3, 14, 17 to their own
    // deltaY > 0: the wheel turned towards the user, the next row.
    void PopupMenuN_MouseWheel(int n, int deltaY);
    void PopupMenuN_MouseEnter(int n);
    void PopupMenuN_MouseExit();
    void BevelButtonN_Action(int k);

    // ---- handlers with behaviour of their own -----------------------------
    void PopupMenu3_Change();
    void PopupMenu14_Change();
    void PopupMenu17_Change();
    void PagePanel2_Change();
    void PushButton1_Action();
    void ShowHideHelp();

    // ---- calculations -----------------------------------------------------
    void CalcStarter();
    void Cal0();
    void Cal1();
    void Cal2();
    void Cal3();
    void Cal4();
    void Cal5();
    void Cal6a();
    void Cal6b();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    WinApp();
    ~WinApp() override;

    void Layout();
    void CreateControls();
    void createControl(const ControlRow &row);
    void bindEvents(QWidget *w, const ControlRow &row);
    QWidget *parentFor(const ControlRow &row, QPoint *origin) const;
    void applyTabOrder();
    bool pressDefaultButton(const QKeyEvent *event);

    QWidget *m_content = nullptr;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, int> m_tabIndex;
    QHash<QString, QString> m_parentName;
    QList<QString> m_creationOrder;
    bool m_minimiseAtShow = false;
};
