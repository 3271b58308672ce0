/*
 * Draws a backdrop that is fetched lazily, painting it from the top left on first use.
 */
#include "widgets/PictureArea.h"

#include <QPainter>

void PictureArea::setBackdrop(Picture picture)
{
    m_picture = picture;
    // Drops the old picture so that the new getter is asked.
    m_backdrop = QPixmap();
    update();
}

QPixmap PictureArea::backdrop() const
{
    if (m_picture) {
        m_backdrop = m_picture();
        m_picture = nullptr;
    }
    return m_backdrop;
}

void PictureArea::paintEvent(QPaintEvent *)
{
    const QPixmap picture = backdrop();
    if (picture.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture);
}
