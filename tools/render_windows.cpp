// Renders the program's windows into PNG files for a reviewer: the splash
// window, the about window, and the main window on each of its seven pages,
// first as created, then with sample inputs and the results of "Számolás",
// and once with the help box hidden. Run it through tools/render.sh.
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/WinStart.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

QTextStream out(stdout);

void settle(int ms = 50)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool save(QWidget *w, const QDir &dir, const QString &name)
{
    settle();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    out << (ok ? "wrote " : "FAILED ") << path << " (" << w->width() << " x " << w->height()
        << ")\n";
    out.flush();
    return ok;
}

// Sample inputs that every calculation can work with: the page's text fields
// in tab order get these values in turn.
const char *const kSamples[] = {"23", "500", "1500", "25.5", "1.2", "120", "800", "2", "45", "1000"};

void fillPage(WinApp *w, int page)
{
    QWidget *p = w->pagePanel()->widget(page);
    QList<QLineEdit *> fields = p->findChildren<QLineEdit *>();
    std::sort(fields.begin(), fields.end(), [](QLineEdit *a, QLineEdit *b) {
        const QPoint pa = a->mapTo(a->window(), QPoint()), pb = b->mapTo(b->window(), QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    int i = 0;
    for (QLineEdit *f : fields)
        if (f->isEnabled())
            f->setText(QString::fromLatin1(kSamples[i++ % std::size(kSamples)]));
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    App app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("render"));
    QDir().mkpath(dir.absolutePath());
    int failures = 0;

    WinStart *splash = WinStart::instance();
    app.Event_Open();
    failures += !save(splash, dir, QStringLiteral("splash"));
    splash->Timer1()->stop();
    splash->Timer1_Action();

    WinApp *w = WinApp::instance();
    w->show();
    settle(200);
    const char *const pageItems[] = {"EgyItem", "KettoItem", "HaromItem", "NegyItem",
                                     "OtItem",  "HatItem",   "HetItem"};
    for (int k = 0; k < 7; ++k) {
        MenuBar1::instance()->item(QString::fromLatin1(pageItems[k]))->trigger();
        failures += !save(w, dir, QStringLiteral("page%1").arg(k + 1));
    }
    for (int k = 0; k < 7; ++k) {
        MenuBar1::instance()->item(QString::fromLatin1(pageItems[k]))->trigger();
        fillPage(w, k);
        w->button(QStringLiteral("PushButton1"))->click();
        // The seventh page computes its second stage at the second press.
        if (k == 6) {
            fillPage(w, k);
            w->button(QStringLiteral("PushButton1"))->click();
        }
        failures += !save(w, dir, QStringLiteral("page%1_results").arg(k + 1));
    }
    MenuBar1::instance()->item(QStringLiteral("ShowHideHelpItem"))->trigger();
    failures += !save(w, dir, QStringLiteral("help_hidden"));
    MenuBar1::instance()->item(QStringLiteral("ShowHideHelpItem"))->trigger();

    // The about window is whichever new top-level window the about item opens.
    const QWidgetList before = QApplication::topLevelWidgets();
    MenuBar1::instance()->item(QStringLiteral("AboutItem"))->trigger();
    settle(200);
    QWidget *about = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible() && t != w && t->objectName() != QLatin1String("WinStart")
            && qobject_cast<QWindow *>(t->windowHandle()) && !qobject_cast<QMenu *>(t))
            if (!before.contains(t) || t->objectName() == QLatin1String("WinAbout"))
                about = t;
    if (about)
        failures += !save(about, dir, QStringLiteral("about"));
    else
        out << "no about window opened\n";
    return failures == 0 ? 0 : 1;
}
