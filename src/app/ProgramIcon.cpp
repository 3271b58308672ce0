#include "app/ProgramIcon.h"
#include "app/ProgramIconPixels.h"

#include <QImage>
#include <QPixmap>

QIcon programIcon()
{
    // The pixels the build drew from the installed SVG icon, one picture a
    // size (X takes one picture per size): nothing to draw or decode here.
    QIcon icon;
    for (int k = 0; k < kIconPictureCount; ++k) {
        const IconPicture &p = kIconPictures[k];
        const QImage image(reinterpret_cast<const uchar *>(p.pixels), p.size, p.size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
