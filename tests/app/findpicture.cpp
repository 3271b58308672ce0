// Looks at a window of another program on the X server, as a user sees it,
// and tells whether a picture file is drawn in it at a given place.
//
//   pravento_findpicture <window id> <picture file> <x> <y> <content height>
//
// (x, y) is where the picture's top left corner stands in the window's
// content area, which fills the window below its menu bar (the bar's height
// depends on the desktop's font) and is <content height> high. Prints two
// fractions of the picture's area there:
//   picture <f>  the pixels that show the picture's own colour;
//   plain <f>    the pixels that show the colour most common there, near 1
//                where nothing but the window's background is drawn.
// Exits 2 when the window or the picture cannot be read.
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace {
// JPEG decoding is the same in both programs, so a shown picture matches
// exactly; the tolerance only absorbs a display of fewer colours.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 6 && std::abs(qGreen(a) - qGreen(b)) <= 6
        && std::abs(qBlue(a) - qBlue(b)) <= 6;
}
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 6) {
        out << "usage: " << argv[0] << " <window id> <picture file> <x> <y> <content height>\n";
        return 2;
    }
    const WId window = QString::fromLatin1(argv[1]).toULongLong(nullptr, 0);
    const QImage picture = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const int x = QString::fromLatin1(argv[3]).toInt();
    const int contentY = QString::fromLatin1(argv[4]).toInt();
    const int contentHeight = QString::fromLatin1(argv[5]).toInt();
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage shown = screen ? screen->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32)
                                : QImage();
    if (picture.isNull() || shown.isNull()) {
        out << "cannot read " << (picture.isNull() ? "the picture" : "the window") << "\n";
        return 2;
    }

    const int w = picture.width();
    const int h = picture.height();
    const int y = shown.height() - contentHeight + contentY;
    if (y < 0 || x < 0 || y + h > shown.height() || x + w > shown.width()) {
        out << "the window (" << shown.width() << " x " << shown.height()
            << ") has no room for the picture at " << x << ", " << contentY << "\n";
        return 2;
    }
    int same = 0;
    QHash<QRgb, int> counts;
    for (int r = 0; r < h; ++r) {
        const QRgb *want = reinterpret_cast<const QRgb *>(picture.constScanLine(r));
        const QRgb *got = reinterpret_cast<const QRgb *>(shown.constScanLine(y + r)) + x;
        for (int c = 0; c < w; ++c) {
            same += near(want[c], got[c]);
            ++counts[got[c] | 0xff000000u];
        }
    }
    int most = 0;
    for (int n : counts)
        most = std::max(most, n);
    const double area = double(w) * h;
    out << "picture " << same / area << " plain " << most / area << "\n";
    return 0;
}
