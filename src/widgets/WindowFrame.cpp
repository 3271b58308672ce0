#include "widgets/WindowFrame.h"

#include "widgets/MenuBar1.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

QPoint centredIn(const QRect &area, const QSize &size)
{
    // Where the window is bigger than the area, plain centring would start
    // its frame above or left of the area, taking the title bar (the one
    // handle to move the window) and the menu bar off the screen with it.
    // What does not fit hangs out at the bottom or the right instead.
    return {area.x() + std::max(0, (area.width() - size.width()) / 2),
            area.y() + std::max(0, (area.height() - size.height()) / 2)};
}

void frameWindow(QWidget *window, QWidget *content)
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
        const QSize size = window->sizeHint().expandedTo(content->size());
        window->move(centredIn(screen->availableGeometry(), size));
    }
}
