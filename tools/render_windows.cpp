// Renders the program's windows into PNG files for a reviewer: the splash
// window, the about window, and the main window on each of its seven pages,
// first as created, then with sample inputs and the results of "Számolás",
// a few other states (the shrink hood, square metres, the required-field
// error), and once with the help box hidden. Run it through tools/render.sh.
#include "app/App.h"
#include "widgets/MenuBar1.h"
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

#include <vector>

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

// Sample inputs of a roll or a job, page by page, as a user would type them.
const std::vector<std::vector<std::pair<const char *, const char *>>> kSamples = {
    {{"TextField1", "23"}, {"TextField2", "500"}, {"TextField3", "17,5"}, {"TextField4", "950"}},
    {{"TextField5", "500"}, {"TextField6", "23"}, {"TextField7", "17,5"}, {"TextField8", "1200"},
     {"TextField9", "1500"}, {"TextField10", "17.3"}, {"TextField11", "1250"}, {"TextField12", "105"}},
    {{"TextField13", "500"}, {"TextField14", "12"}, {"TextField15", "4"}, {"TextField16", "23"},
     {"TextField17", "250"}, {"TextField18", "200"}},
    {{"TextField19", "500"}, {"TextField20", "23"}, {"TextField21", "4"}, {"TextField22", "1,5"},
     {"TextField23", "150"}, {"TextField24", "150"}, {"TextField25", "3"}, {"TextField26", "3"},
     {"TextField27", "200"}, {"TextField28", "10"}, {"TextField29", "500"}},
    {{"TextField35", "50"}, {"TextField36", "300"}, {"TextField37", "301"}, {"TextField38", "25"},
     {"TextField39", "26"}, {"TextField40", "800"}, {"TextField41", "138"}},
    {{"TextField30", "100"}, {"TextField31", "600"}, {"TextField32", "1000"}, {"TextField33", "1200"},
     {"TextField34", "500"}},
    {{"TextField42", "50"}, {"TextField43", "300"}, {"TextField44", "200"}, {"TextField45", "100"},
     {"TextField46", "50"}, {"TextField47", "20"}, {"TextField48", "100"}},
};

void fillPage(WinApp *w, int page)
{
    for (const auto &f : kSamples.at(size_t(page)))
        w->field(QString::fromLatin1(f.first))->setText(QString::fromUtf8(f.second));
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
            failures += !save(w, dir, QStringLiteral("page7_first_stage"));
            w->field(QStringLiteral("TextField49"))->setText(QStringLiteral("800"));
            w->field(QStringLiteral("TextField50"))->setText(QStringLiteral("900"));
            w->button(QStringLiteral("PushButton1"))->click();
        }
        failures += !save(w, dir, QStringLiteral("page%1_results").arg(k + 1));
    }
    // The seventh page for a shrink hood, and the first page in square metres.
    w->list(QStringLiteral("PopupMenu14"))->setCurrentIndex(2);
    fillPage(w, 6);
    w->field(QStringLiteral("TextField43"))->setText(QStringLiteral("500"));
    w->field(QStringLiteral("TextField44"))->setText(QStringLiteral("500"));
    w->field(QStringLiteral("TextField45"))->setText(QStringLiteral("400"));
    w->button(QStringLiteral("PushButton1"))->click();
    failures += !save(w, dir, QStringLiteral("page7_hood_results"));
    MenuBar1::instance()->item(QStringLiteral("EgyItem"))->trigger();
    w->list(QStringLiteral("PopupMenu3"))->setCurrentIndex(1);
    fillPage(w, 0);
    w->field(QStringLiteral("TextField3"))->setText(QStringLiteral("25000"));
    w->button(QStringLiteral("PushButton1"))->click();
    failures += !save(w, dir, QStringLiteral("page1_area_results"));
    // The required-field error in the help box.
    w->field(QStringLiteral("TextField1"))->clear();
    w->button(QStringLiteral("PushButton1"))->click();
    failures += !save(w, dir, QStringLiteral("page1_required_error"));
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
