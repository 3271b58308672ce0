#include "app/ProgramIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon programIcon()
{
    // Drawn here at fixed sizes rather than by Qt's SVG icon plugin, so that
    // nothing has to be found at run time; X takes one picture per size.
    QSvgRenderer svg(QStringLiteral(":/pravento.svg"));
    QIcon icon;
    if (!svg.isValid())
        return icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}
