// The yardstick for the start-up figure: a bare Qt Widgets program that opens
// one empty 980 x 780 window. It runs until it is ended; the start-up
// benchmark preloads bench/startup_end.cpp, which ends it at the first paint
// of the window named "WinBare", exactly as it ends the real program at the
// first paint of its main window.
// With "--text" the window shows one line of text as well: what any program
// that shows text pays on top (the font database, the text shaping and
// rasterising libraries, a font file), without anything of our own.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setObjectName(QStringLiteral("WinBare"));
    w.setFixedSize(980, 780);
    w.setWindowTitle(QStringLiteral("bare"));
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel(QStringLiteral("Fólia mennyiség átváltás"), &w))->move(20, 20);
    w.show();
    return app.exec();
}
