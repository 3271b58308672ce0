// Draws the program's four pictures into resources/. Run by hand when a
// picture changes: cmake --build build --target pravento_makepictures &&
// build/bin/pravento_makepictures resources
// (with QT_QPA_PLATFORM=offscreen where there is no display). The about
// picture's link texts follow the link areas in src/app/AboutLinks.h.
#include "app/AboutLinks.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {
void save(const QImage &img, const QString &dir, const char *name)
{
    img.save(dir + QLatin1Char('/') + QLatin1String(name), "JPG", 92);
}

QImage logoPicture()
{
    QImage img(330, 230, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 230);
    g.setColorAt(0, QColor(22, 88, 140));
    g.setColorAt(1, QColor(10, 40, 70));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 60), 10));
    for (int i = 0; i < 4; ++i)
        p.drawArc(QRect(-120 + i * 30, 120 + i * 10, 600, 260), 0, 180 * 16);
    QFont f(QStringLiteral("DejaVu Sans"), 40, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 50, 330, 70), Qt::AlignCenter, QStringLiteral("Pravento"));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 120, 330, 30), Qt::AlignCenter, QStringLiteral("csomagolófólia kalkulátor"));
    return img;
}

// The largest pixel size, down to a readable least, at which every link text
// fits its area with a pixel to spare on each side; the least when one does not.
int linkPixelSize(QFont font)
{
    for (int px = 12; px > 9; --px) {
        font.setPixelSize(px);
        const QFontMetrics fm(font);
        bool fits = true;
        for (const AboutLinks::Link &link : AboutLinks::kLinks) {
            const QRect ink = fm.tightBoundingRect(QString::fromUtf8(link.shown));
            fits = fits && fm.height() <= link.rect.height()
                   && ink.right() + 1 <= link.rect.width() - 2;
        }
        if (fits)
            return px;
    }
    return 9;
}

// Where a text drawn by `draw` leaves ink on the picture's background.
QRect inkOf(const QSize &size, const std::function<void(QPainter &)> &draw)
{
    QImage layer(size, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        draw(p);
    }
    QRect ink;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QImage aboutPicture()
{
    QImage img(650, 375, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor(240, 244, 248));
    p.fillRect(QRect(0, 0, 650, 90), QColor(22, 88, 140));
    QFont f(QStringLiteral("DejaVu Sans"), 30, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(30, 0, 600, 90), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Pravento"));
    f.setPointSize(12);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(30, 30, 30));
    p.drawText(QRect(30, 110, 590, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Kalkulátor csomagolófóliák vásárlóinak és felhasználóinak."));

    // Each link's text inside its link area, where the window's live area
    // lies; the captions keep clear of the areas.
    QFont link(QStringLiteral("DejaVu Sans"));
    link.setPixelSize(linkPixelSize(link));
    link.setUnderline(true);
    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(link.pixelSize());
    const QRect maker = AboutLinks::kLinks[AboutLinks::kMaker].rect;
    p.setFont(caption);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRect(17, 278, 300, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kapcsolat:"));
    p.drawText(QRect(maker.left() - 208, maker.top(), 200, maker.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Készítette:"));
    for (const AboutLinks::Link &l : AboutLinks::kLinks) {
        const QRect room = l.rect.adjusted(1, 0, -1, 0);
        const QFontMetrics fm(link);
        const QString text = fm.elidedText(QString::fromUtf8(l.shown), Qt::ElideRight, room.width());
        int dy = 0;
        const auto draw = [&](QPainter &q) {
            q.setRenderHint(QPainter::Antialiasing);
            q.setFont(link);
            q.setPen(QColor(20, 70, 160));
            q.drawText(room.translated(0, dy), Qt::AlignLeft | Qt::AlignVCenter, text);
        };
        // The ink, underline included, in the middle of the area's height,
        // with a pixel of background around it.
        QRect ink = inkOf(img.size(), draw);
        dy = (l.rect.top() + l.rect.bottom()) / 2 - (ink.top() + ink.bottom()) / 2;
        ink = inkOf(img.size(), draw);
        if (!l.rect.adjusted(1, 1, -1, -1).contains(ink))
            qFatal("%s: \"%s\" does not fit its link area", l.area, qPrintable(text));
        draw(p);
    }
    return img;
}

QImage palletPicture()
{
    QImage img(170, 340, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), Qt::white);
    // The load on its pallet, wrapped from the bottom up.
    p.fillRect(QRect(35, 290, 100, 14), QColor(160, 110, 60));
    p.fillRect(QRect(40, 304, 10, 10), QColor(160, 110, 60));
    p.fillRect(QRect(80, 304, 10, 10), QColor(160, 110, 60));
    p.fillRect(QRect(120, 304, 10, 10), QColor(160, 110, 60));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(225, 215, 190));
    p.drawRect(QRect(40, 70, 90, 220));
    p.setPen(QPen(QColor(40, 120, 200, 160), 3));
    for (int y = 60; y < 300; y += 12)
        p.drawLine(36, y + 6, 134, y);
    QFont f(QStringLiteral("DejaVu Sans"), 9, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(2, 40, 60, 16), Qt::AlignLeft, QStringLiteral("(1)"));
    p.drawText(QRect(136, 64, 34, 16), Qt::AlignLeft, QStringLiteral("(2)"));
    p.drawText(QRect(136, 170, 34, 16), Qt::AlignLeft, QStringLiteral("(3)"));
    p.drawText(QRect(136, 276, 34, 16), Qt::AlignLeft, QStringLiteral("(4)"));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(40, 58, 130, 58);
    return img;
}

QImage rollPicture()
{
    QImage img(200, 200, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor(236, 236, 236));
    // A film roll seen at an angle: body, end face with its core, a film tail.
    QLinearGradient body(0, 50, 0, 150);
    body.setColorAt(0, QColor(200, 225, 240));
    body.setColorAt(0.5, QColor(240, 250, 255));
    body.setColorAt(1, QColor(150, 185, 210));
    p.setPen(QPen(QColor(90, 120, 150), 1));
    p.setBrush(body);
    p.drawRect(QRectF(50, 50, 110, 100));
    p.drawEllipse(QRectF(140, 50, 40, 100));
    p.setBrush(QColor(220, 238, 250));
    p.drawEllipse(QRectF(30, 50, 40, 100));
    p.setBrush(QColor(150, 110, 70));
    p.drawEllipse(QRectF(42, 85, 16, 30));
    QPainterPath tail;
    tail.moveTo(100, 150);
    tail.cubicTo(110, 175, 140, 185, 185, 190);
    tail.lineTo(185, 175);
    tail.cubicTo(150, 170, 130, 160, 120, 150);
    p.setBrush(QColor(210, 232, 246, 200));
    p.drawPath(tail);
    return img;
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    save(logoPicture(), dir, "logo.jpg");
    save(aboutPicture(), dir, "nevjegy.jpg");
    save(palletPicture(), dir, "raklap.jpg");
    save(rollPicture(), dir, "roll.jpg");
    return 0;
}
