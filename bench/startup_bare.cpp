// The yardstick for the start-up figure: a bare Qt Widgets program that
// opens one empty 980 x 780 window, waits until it is on the screen and exits.
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setFixedSize(980, 780);
    w.setWindowTitle(QStringLiteral("bare"));
    w.show();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (w.windowHandle() && w.windowHandle()->isExposed())
            return 0;
    }
    return 2;
}
