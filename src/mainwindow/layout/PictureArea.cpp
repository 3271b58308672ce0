/*
 * Paints the backdrop at the top left; with none set, paints nothing.
 */
#include "mainwindow/layout/PictureArea.h"

#include <QPainter>

void PictureArea::paintEvent(QPaintEvent *)
{
    if (m_backdrop.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_backdrop);
}
