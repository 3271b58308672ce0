// Under a desktop's dark theme the program keeps the light look its colours
// were chosen for. A desktop's integration hands a running Qt program a dark
// palette (and dark palettes of their own to menus, fields, lists and tool
// tips); this test does the same before the first window, then checks what
// the user sees: the palettes the windows draw with, and the drawn pixels
// themselves. The real platform theme is tried on the real program by
// theme_xvfb.sh.
#include "testmain.h"

#include "widgets/DesignedLook.h"
#include "widgets/MenuBar1.h"
#include "app/WinAbout.h"
#include "app/WinStart.h"
#include "mainwindow/layout/WinApp.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

#include <memory>

namespace {

// A dark theme's colours, close to those of the usual dark desktop themes.
QPalette darkPalette()
{
    QPalette p(QColor(49, 54, 59), QColor(42, 46, 50));
    p.setColor(QPalette::Base, QColor(27, 30, 32));
    p.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    p.setColor(QPalette::Text, QColor(252, 252, 252));
    p.setColor(QPalette::WindowText, QColor(252, 252, 252));
    p.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    p.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
    p.setColor(QPalette::ToolTipText, QColor(252, 252, 252));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    return p;
}

bool isLight(const QColor &c)
{
    return c.lightness() >= 200;
}

bool isDark(const QColor &c)
{
    return c.lightness() <= 80;
}

// What a stretch of the screen shows: the colour most of it has (the
// background) and the pixel that stands out most from it (the ink).
struct Look {
    QColor background;
    QColor ink;
    bool valid = false;
};

Look lookAt(const QImage &image, const QRect &rect)
{
    const QRect r = rect & image.rect();
    Look look;
    if (r.isEmpty())
        return look;
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    look.background = QColor::fromRgb(most);
    int farthest = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor c = QColor::fromRgb(it.key());
        const int d = std::abs(c.red() - look.background.red())
                    + std::abs(c.green() - look.background.green())
                    + std::abs(c.blue() - look.background.blue());
        if (d > farthest) {
            farthest = d;
            look.ink = c;
        }
    }
    look.valid = true;
    return look;
}

Look lookAt(QWidget *w)
{
    const QImage image = w->grab().toImage();
    return lookAt(image, image.rect());
}

QRect rectIn(QWidget *w, QWidget *window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

QString describe(const QString &what, const Look &look)
{
    return QStringLiteral("%1: background %2, ink %3")
        .arg(what, look.background.name(), look.ink.name());
}

// Shows page k (1..7) as the user does, with its page button.
void showPage(WinApp *w, int k)
{
    QPushButton *button = w->button(QStringLiteral("BevelButton%1").arg(k));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(w->pagePanel()->currentIndex(), k - 1);
}

// The window's 209 labels, not a tool tip that Qt parents to a control.
QList<QLabel *> designLabels(WinApp *w)
{
    QList<QLabel *> out;
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->objectName().startsWith(QLatin1String("StaticText")))
            out.append(l);
    return out;
}

QWidget *visiblePopup()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && (top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip))
            return top;
    return nullptr;
}

} // namespace

class TestDarkTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!WinApp::exists());
        QApplication::setPalette(darkPalette());
        for (const char *cls : {"QMenu", "QMenuBar", "QLineEdit", "QComboBox", "QAbstractItemView",
                                "QLabel", "QGroupBox", "QAbstractButton"})
            QApplication::setPalette(darkPalette(), cls);
        QToolTip::setPalette(darkPalette());
        // The program has taken its own back, class by class.
        QVERIFY(isLight(QApplication::palette().color(QPalette::Window)));
        for (const char *cls : {"QMenu", "QLineEdit", "QComboBox", "QAbstractItemView"})
            QVERIFY2(isLight(QApplication::palette(cls).color(QPalette::Window)), cls);
    }

    // Every label, field, list and the help box are drawn with the design's
    // colours: black text on the light window, black on white fields.
    void mainWindowPalette()
    {
        WinApp *w = WinApp::instance();
        QVERIFY(isLight(w->palette().color(QPalette::Window)));
        QVERIFY(isLight(w->contentArea()->palette().color(QPalette::Window)));

        const QList<QLabel *> labels = designLabels(w);
        QCOMPARE(labels.size(), 209);
        for (QLabel *l : labels) {
            QCOMPARE(WinApp::textColor(l), QColor(Qt::black));
            QVERIFY2(isLight(l->palette().color(l->backgroundRole())), qPrintable(l->objectName()));
        }
        const QList<QLineEdit *> fields = w->findChildren<QLineEdit *>();
        QCOMPARE(fields.size(), 50);
        for (QLineEdit *f : fields) {
            QVERIFY2(isLight(f->palette().color(QPalette::Active, QPalette::Base)), qPrintable(f->objectName()));
            QVERIFY2(isDark(f->palette().color(QPalette::Active, QPalette::Text)), qPrintable(f->objectName()));
        }
        for (QComboBox *c : w->findChildren<QComboBox *>()) {
            QVERIFY2(isLight(c->palette().color(QPalette::Active, QPalette::Button)), qPrintable(c->objectName()));
            QVERIFY2(isDark(c->palette().color(QPalette::Active, QPalette::ButtonText)), qPrintable(c->objectName()));
        }
        auto *help = w->findChild<QGroupBox *>(QStringLiteral("GroupBox1"));
        QVERIFY(help);
        QVERIFY(isLight(help->palette().color(QPalette::Window)));
        QVERIFY(isDark(help->palette().color(QPalette::WindowText)));
    }

    // The same, as drawn: on every page, each label with a text shows dark
    // grey ink on a light background, each field is white inside, and the
    // help box and the menu bar are light.
    void mainWindowPixels()
    {
        WinApp *w = WinApp::instance();
        for (int k = 1; k <= 7; ++k) {
            showPage(w, k);
            const QImage image = w->grab().toImage();
            const Look whole = lookAt(image, image.rect());
            QVERIFY2(isLight(whole.background), qPrintable(describe(QStringLiteral("window"), whole)));
            int labelsSeen = 0;
            for (QLabel *l : designLabels(w)) {
                if (!l->isVisibleTo(w) || l->text().isEmpty())
                    continue;
                const Look look = lookAt(image, rectIn(l, w));
                const QString what = QStringLiteral("page %1, %2 \"%3\"").arg(k).arg(l->objectName(), l->text());
                QVERIFY2(look.valid && isLight(look.background), qPrintable(describe(what, look)));
                QVERIFY2(isDark(look.ink) && look.ink.hsvSaturation() < 40, qPrintable(describe(what, look)));
                ++labelsSeen;
            }
            QVERIFY(labelsSeen > 5);
            for (QLineEdit *f : w->findChildren<QLineEdit *>()) {
                if (!f->isVisibleTo(w))
                    continue;
                const QRect inside = rectIn(f, w).adjusted(4, 4, -4, -4);
                const Look look = lookAt(image, inside);
                // A disabled field shows the window's colour inside.
                QVERIFY2(f->isEnabled() ? look.background.lightness() >= 240 : isLight(look.background),
                         qPrintable(describe(f->objectName(), look)));
            }
        }
        const QImage image = w->grab().toImage();
        const Look help = lookAt(image, rectIn(w->findChild<QGroupBox *>(QStringLiteral("GroupBox1")), w));
        QVERIFY2(isLight(help.background), qPrintable(describe(QStringLiteral("help box"), help)));
        const Look bar = lookAt(image, rectIn(w->findChild<QMenuBar *>(), w));
        QVERIFY2(isLight(bar.background) && isDark(bar.ink), qPrintable(describe(QStringLiteral("menu bar"), bar)));
    }

    // The calculations' green and red stay what they are, on the light
    // window: the stretch film data check of a roll that is partly off.
    void resultColours()
    {
        WinApp *w = WinApp::instance();
        showPage(w, 2);
        const QList<QPair<const char *, const char *>> inputs = {
            {"TextField5", "500"},  {"TextField6", "23"},    {"TextField7", "17,5"},
            {"TextField8", "1200"}, {"TextField9", "1500"}, {"TextField10", "17.3"},
            {"TextField11", "1300"}, {"TextField12", "105"}};
        for (const auto &in : inputs) {
            QLineEdit *f = w->field(QString::fromLatin1(in.first));
            f->setFocus();
            QTest::keyClicks(f, QString::fromUtf8(in.second));
        }
        QPushButton *calculate = w->button(QStringLiteral("PushButton1"));
        QTest::mouseClick(calculate, Qt::LeftButton, {}, calculate->rect().center());

        const QImage image = w->grab().toImage();
        QSet<QString> colours;
        for (QLabel *l : designLabels(w)) {
            const QColor c = WinApp::textColor(l);
            if (c == QColor(Qt::black) || !l->isVisibleTo(w) || l->text().isEmpty())
                continue;
            const bool red = c.red() > c.green();
            colours.insert(red ? QStringLiteral("red") : QStringLiteral("green"));
            const Look look = lookAt(image, rectIn(l, w));
            const QString what = QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text());
            QVERIFY2(isLight(look.background), qPrintable(describe(what, look)));
            const int ownChannel = red ? look.ink.red() : look.ink.green();
            const int others = red ? std::max(look.ink.green(), look.ink.blue())
                                   : std::max(look.ink.red(), look.ink.blue());
            QVERIFY2(ownChannel - others >= 100, qPrintable(describe(what, look)));
        }
        QCOMPARE(colours, QSet<QString>({QStringLiteral("red"), QStringLiteral("green")}));
    }

    // Each menu of the shared bar, opened from the main window's bar.
    void menus()
    {
        WinApp *w = WinApp::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto *bar = w->findChild<QMenuBar *>();
        for (QMenu *menu : MenuBar1::instance()->menus()) {
            QVERIFY(isLight(menu->palette().color(QPalette::Window)));
            QVERIFY(isDark(menu->palette().color(QPalette::WindowText)));
            const QRect title = bar->actionGeometry(menu->menuAction());
            QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
            QTRY_VERIFY(menu->isVisible());
            const Look look = lookAt(menu);
            menu->hide();
            QVERIFY2(isLight(look.background) && isDark(look.ink),
                     qPrintable(describe(menu->title(), look)));
        }
    }

    // The rows of a list, opened with a click: the display-precision list.
    void listRows()
    {
        WinApp *w = WinApp::instance();
        QComboBox *list = w->list(QStringLiteral("PopupMenu17"));
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
        QWidget *rows = list->view()->window();
        QTRY_VERIFY(rows->isVisible());
        const Look look = lookAt(rows);
        list->hidePopup();
        QVERIFY2(isLight(look.background), qPrintable(describe(QStringLiteral("list rows"), look)));
        // The ink is the darkest text; the chosen row's highlight may stand out more.
        const QImage image = rows->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                darkest = std::min(darkest, QColor::fromRgb(image.pixel(x, y)).lightness());
        QVERIFY2(darkest <= 80, qPrintable(QString::number(darkest)));
    }

    // A field's own context menu (cut, copy, paste), as a right click opens it.
    void fieldContextMenu()
    {
        WinApp *w = WinApp::instance();
        showPage(w, 1);
        QLineEdit *f = w->field(QStringLiteral("TextField1"));
        f->setFocus();
        QTest::keyClicks(f, QStringLiteral("23"));
        f->selectAll();   // so that its items are enabled, not greyed
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), f->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(f, &event);
        QWidget *menu = nullptr;
        QTRY_VERIFY((menu = visiblePopup()) != nullptr);
        QVERIFY(qobject_cast<QMenu *>(menu));
        const Look look = lookAt(menu);
        menu->close();
        QVERIFY2(isLight(look.background) && isDark(look.ink),
                 qPrintable(describe(QStringLiteral("context menu"), look)));
    }

    void toolTip()
    {
        WinApp *w = WinApp::instance();
        QLineEdit *f = w->field(QStringLiteral("TextField1"));
        QToolTip::showText(f->mapToGlobal(QPoint(5, 5)), QStringLiteral("Súgó"), f);
        QWidget *tip = nullptr;
        QTRY_VERIFY((tip = visiblePopup()) != nullptr);
        const Look look = lookAt(tip);
        QToolTip::hideText();
        QVERIFY2(isLight(look.background) && isDark(look.ink),
                 qPrintable(describe(QStringLiteral("tool tip"), look)));
    }

    // The splash and the about window are framed the same way.
    void splashAndAbout()
    {
        for (QWidget *window : {static_cast<QWidget *>(WinStart::instance()),
                                static_cast<QWidget *>(WinAbout::instance())}) {
            QVERIFY(isLight(window->palette().color(QPalette::Window)));
            for (QLabel *l : window->findChildren<QLabel *>())
                QVERIFY2(isDark(l->palette().color(QPalette::WindowText)), qPrintable(l->objectName()));
            const Look bar = lookAt(window->findChild<QMenuBar *>());
            QVERIFY2(isLight(bar.background) && isDark(bar.ink),
                     qPrintable(describe(window->objectName(), bar)));
            window->close();
        }
    }

    // A desktop that switches to its dark theme while the program runs hands
    // it a new palette: the windows and menus stay as they are.
    void darkThemeWhileRunning()
    {
        WinApp *w = WinApp::instance();
        showPage(w, 3);
        const QImage before = w->grab().toImage();
        QApplication::setPalette(darkPalette());
        // and its own font, an 11-pt one, for everything and for labels
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 11), "QLabel");
        QCoreApplication::processEvents();
        QCOMPARE(w->grab().toImage(), before);
        QVERIFY(isLight(QApplication::palette().color(QPalette::Window)));
        QVERIFY(isLight(w->palette().color(QPalette::Window)));
        for (QLabel *l : designLabels(w))
            QVERIFY2(isLight(l->palette().color(l->backgroundRole())) && !isLight(WinApp::textColor(l)), qPrintable(l->objectName()));
        for (QLineEdit *f : w->findChildren<QLineEdit *>())
            QVERIFY(isLight(f->palette().color(QPalette::Active, QPalette::Base))
                    && isDark(f->palette().color(QPalette::Active, QPalette::Text)));
        for (QMenu *menu : MenuBar1::instance()->menus())
            QVERIFY(isLight(menu->palette().color(QPalette::Window)));
        const QImage image = w->grab().toImage();
        const Look look = lookAt(image, image.rect());
        QVERIFY2(isLight(look.background), qPrintable(describe(QStringLiteral("window"), look)));
    }

    // The designed look is the one Qt gives a program on a desktop without
    // a platform theme, as this test runs: Fusion's own palette, and its
    // 9-pt "Sans Serif" at 96 dpi, 12 pixels.
    void designedLookIsQtsPlainOne()
    {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette plain = fusion->standardPalette();
        const QPalette &designed = designedPalette();
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = QPalette::ColorGroup(g);
                const auto role = QPalette::ColorRole(r);
                if (role == QPalette::NoRole)
                    continue;
                QVERIFY2(designed.isBrushSet(group, role), qPrintable(QString::number(r)));
                QCOMPARE(designed.color(group, role).rgba(), plain.color(group, role).rgba());
            }
        const QFont plainFont(QStringLiteral("Sans Serif"), 9);
        QCOMPARE(QFontInfo(designedFont()).family(), QFontInfo(plainFont).family());
        QCOMPARE(QFontInfo(designedFont()).pixelSize(), QFontInfo(plainFont).pixelSize());
    }
};

PRAVENTO_TEST_MAIN(TestDarkTheme)
#include "tst_darktheme.moc"
