#pragma once

#include "widgets/SingleWindow.h"

#include <QWidget>

class QTimer;

// The splash window: the logo with the version in its title; two seconds
// after its creation its timer shows the main window and closes it.
class WinStart : public QWidget, public SingleWindow<WinStart>
{
    Q_OBJECT
    friend class SingleWindow<WinStart>;

public:
    QTimer *Timer1() const { return m_timer; }
    void Timer1_Action();
    void Event_Open();

Q_SIGNALS:
    // The window's first paint: its picture is being drawn, and goes to the
    // display in the same paint pass. Emitted once.
    void painted();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WinStart();
    ~WinStart() override;
    void Layout();

    QWidget *m_content = nullptr;
    QTimer *m_timer = nullptr;
};
