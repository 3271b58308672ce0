#include "app/WinStart.h"
#include "widgets/WindowFrame.h"

#include "app/App.h"
#include "widgets/MenuBar1.h"
#include "widgets/Pictures.h"
#include "widgets/PictureArea.h"
#include "mainwindow/layout/WinApp.h"

#include <QCloseEvent>
#include <QTimer>

WinStart::WinStart()
{
    setObjectName(QStringLiteral("WinStart"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, [this] { Timer1_Action(); });
    m_timer->start();
    Event_Open();
    show();
}

WinStart::~WinStart() = default;

void WinStart::Layout()
{
    // A movable modal window: a title bar, and no close, minimise or
    // maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    auto *content = new PictureArea(this);
    content->setBackdrop(pictureGetter<Picture::logo>);
    content->setFixedSize(330, 230);
    m_content = content;
    m_content->installEventFilter(this);
    frameWindow(this, m_content);
}

bool WinStart::eventFilter(QObject *watched, QEvent *event)
{
    // The logo fills the window below its menu bar: its first paint is the
    // window's.
    if (watched == m_content && event->type() == QEvent::Paint) {
        m_content->removeEventFilter(this);
        Q_EMIT painted();
    }
    return QWidget::eventFilter(watched, event);
}

void WinStart::Event_Open()
{
    setWindowTitle(QStringLiteral("Ver.: ") + QCoreApplication::applicationVersion());
}

void WinStart::closeEvent(QCloseEvent *event)
{
    // Only the timer closes the splash window, not the user.
    if (m_timer->isActive() && event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void WinStart::Timer1_Action()
{
    // A remembered hidden help box is applied before the window shows, so
    // that it shows at its final size. Shortened right after showing, the
    // window was resized before the window manager had framed it, and some
    // managers then place it by the new size: up by its title bar, left by
    // its border, at every start.
    App *app = App::instance();
    app->openIfPending();
    if (!app->phlp) {
        app->phlp = true;
        WinApp::instance()->ShowHideHelp();
    }
    WinApp::instance()->show();
    close();
}
