#include "app/App.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>

void WinApp::PopupMenu17_Change()
{
    static const char *const patterns[] = {
        "-###,###,###,###",        "-###,###,###,###.0",     "-###,###,###,###.00",
        "-###,###,###,###.000",    "-###,###,###,###.0000",  "-###,###,###,###.00000",
        "-###,###,###,###.000000",
    };
    const int row = list(QStringLiteral("PopupMenu17"))->currentIndex();
    if (row >= 0 && row <= 6)
        kerekito = QString::fromLatin1(patterns[row]);
    App::instance()->pp[16] = uint8_t(row);
}
