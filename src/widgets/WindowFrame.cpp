#include "widgets/WindowFrame.h"

#include "widgets/MenuBar1.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

QMenuBar *frameWindow(QWidget *window, QWidget *content)
{
    auto *box = new QVBoxLayout(window);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->setSizeConstraint(QLayout::SetFixedSize);
    auto *bar = new QMenuBar(window);
    MenuBar1::instance()->attachTo(bar);
    box->setMenuBar(bar);
    box->addWidget(content);
    box->activate();

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = window->sizeHint().expandedTo(content->size());
        window->move(area.x() + (area.width() - size.width()) / 2,
                     area.y() + (area.height() - size.height()) / 2);
    }
    return bar;
}
