#include "app/WindowFrame.h"

#include "app/MenuBar1.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

namespace {
// The program's colours were chosen for a light window: black labels, the
// calculations' green and red, white fields. A desktop's dark theme hands
// every Qt program a dark palette, under which those colours stand on dark
// grey, so the program brings its own: Fusion's standard palette, which is
// built into Qt and follows no desktop. Every role of every group is set, so
// no role falls through to the desktop's palette.
const QPalette &lightPalette()
{
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette p = fusion->standardPalette();
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = QPalette::ColorGroup(g);
                const auto role = QPalette::ColorRole(r);
                if (role != QPalette::NoRole)
                    p.setBrush(group, role, p.brush(group, role));
            }
        return p;
    }();
    return palette;
}

void useLightPalette(QWidget *window)
{
    // What Qt opens by itself takes the application's palette, not its
    // parent's: a list's rows, a field's context menu. Tool tips have one of
    // their own. (Setting the same palette again changes nothing.)
    QApplication::setPalette(lightPalette());
    QToolTip::setPalette(lightPalette());
    // The window and the shared menus keep theirs even if the desktop
    // changes the application's palette while the program runs.
    window->setPalette(lightPalette());
    for (QMenu *menu : MenuBar1::instance()->menus())
        menu->setPalette(lightPalette());
}
}

QMenuBar *frameWindow(QWidget *window, QWidget *content)
{
    useLightPalette(window);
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
