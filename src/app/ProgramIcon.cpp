#include "app/ProgramIcon.h"

QIcon programIcon()
{
    // Pictures the build drew from the installed SVG icon, one per size that
    // window managers show (X takes one picture per size), smallest first:
    // loading them costs far less at each start than loading Qt SVG and
    // drawing the SVG.
    QIcon icon;
    for (int size : {PRAVENTO_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icon/pravento-%1.png").arg(size), QSize(size, size));
    return icon;
}
