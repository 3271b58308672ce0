// Looks at the X server's screen as a user sees it, for the scripts that run
// the real program under Xvfb.
//
//   pravento_lookat grab <window id | root> <file.png>
//       saves what the window (or the whole screen) shows;
//   pravento_lookat same <a.png> <b.png>
//       exits 0 when the two pictures are the same pixel for pixel, else
//       prints how many pixels differ and where, and exits 1;
//   pravento_lookat colours <file.png> <x> <y> <width> <height>
//       prints "red <n> green <n>": the pixels in the rectangle that are
//       clearly red or clearly green (a channel 100 above the other two);
//   pravento_lookat desktop
//       prints what the desktop hands a bare Qt program started in the same
//       environment: "window <lightness> font <pixels>", the lightness of
//       its palette's window colour and the pixel size of its font.
// Exits 2 when a window or a picture cannot be read.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

#include <algorithm>

namespace {

int grab(const QString &window, const QString &file, QTextStream &out)
{
    const WId id = window == QLatin1String("root") ? 0 : window.toULongLong(nullptr, 0);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap shown = screen ? screen->grabWindow(id) : QPixmap();
    if (shown.isNull() || !shown.save(file)) {
        out << "cannot grab " << window << "\n";
        return 2;
    }
    return 0;
}

int same(const QString &a, const QString &b, QTextStream &out)
{
    const QImage one = QImage(a).convertToFormat(QImage::Format_RGB32);
    const QImage two = QImage(b).convertToFormat(QImage::Format_RGB32);
    if (one.isNull() || two.isNull()) {
        out << "cannot read " << (one.isNull() ? a : b) << "\n";
        return 2;
    }
    if (one.size() != two.size()) {
        out << "sizes differ: " << one.width() << " x " << one.height() << " and " << two.width()
            << " x " << two.height() << "\n";
        return 1;
    }
    int differ = 0;
    QRect where;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != two.pixel(x, y)) {
                ++differ;
                where |= QRect(x, y, 1, 1);
            }
    if (differ == 0)
        return 0;
    out << differ << " pixels differ, within " << where.x() << "," << where.y() << " "
        << where.width() << " x " << where.height() << "\n";
    return 1;
}

int colours(const QString &file, const QRect &rect, QTextStream &out)
{
    const QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        out << "cannot read " << file << "\n";
        return 2;
    }
    int red = 0, green = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) - std::max(qGreen(p), qBlue(p)) >= 100)
                ++red;
            if (qGreen(p) - std::max(qRed(p), qBlue(p)) >= 100)
                ++green;
        }
    out << "red " << red << " green " << green << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    const QString verb = args.value(0);
    if (verb == QLatin1String("grab") && args.size() == 3)
        return grab(args.at(1), args.at(2), out);
    if (verb == QLatin1String("same") && args.size() == 3)
        return same(args.at(1), args.at(2), out);
    if (verb == QLatin1String("colours") && args.size() == 6)
        return colours(args.at(1),
                       QRect(args.at(2).toInt(), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt()),
                       out);
    if (verb == QLatin1String("desktop") && args.size() == 1) {
        out << "window " << QApplication::palette().color(QPalette::Window).lightness() << " font "
            << QFontInfo(QApplication::font()).pixelSize() << "\n";
        return 0;
    }
    out << "usage: " << argv[0] << " grab <window id | root> <file.png> | same <a.png> <b.png>"
        << " | colours <file.png> <x> <y> <width> <height> | desktop\n";
    return 2;
}
