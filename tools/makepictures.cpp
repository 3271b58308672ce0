// Draws the program's four pictures into resources/. Run by hand when a
// picture changes: cmake --build build --target pravento_makepictures &&
// build/bin/pravento_makepictures resources
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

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
    p.setPen(QColor(20, 70, 160));
    p.drawText(QRect(30, 190, 400, 24), Qt::AlignLeft, QStringLiteral("https://pravento.example/"));
    p.drawText(QRect(30, 230, 400, 24), Qt::AlignLeft, QStringLiteral("info@pravento.example"));
    p.drawText(QRect(30, 270, 400, 24), Qt::AlignLeft, QStringLiteral("https://maker.example/"));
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
