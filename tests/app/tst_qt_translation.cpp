// Qt's own texts in the program's language: a field's context menu, opened
// with a right click, shows Qt's Hungarian texts whatever language the system
// runs in, and its underlined letters choose the items; where Qt's Hungarian
// translation is missing the program starts all the same, with Qt's English.
//
// contextMenu runs in this process and again in child processes started by
// systemLanguages, each with the environment of one row; PRAVENTO_QT_TEXTS
// tells a child which language to expect.
#include "testmain.h"

#include "mainwindow/layout/WinApp.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>

namespace {

// An item's label as the menu shows it, with its underlined letter (the
// one that chooses it). The shortcut that a tab parts from it at the right
// is the platform's key binding, not a text of the translation.
struct Shown {
    QString label;
    QChar mnemonic;
};

// What QMenu draws for an action's text: "&" marks the next letter as the
// underlined one and is not drawn, "&&" is drawn as one "&".
Shown shown(const QString &text)
{
    Shown s;
    const QString label = text.section(QLatin1Char('\t'), 0, 0);
    for (int i = 0; i < label.size(); ++i) {
        if (label[i] == QLatin1Char('&') && i + 1 < label.size()) {
            ++i;
            if (label[i] != QLatin1Char('&') && s.mnemonic.isNull())
                s.mnemonic = label[i];
        }
        s.label += label[i];
    }
    return s;
}

struct Expected {
    const char *label;
    char16_t mnemonic;   // 0: none
};

// The menu's items as the user reads them, with the separators as "-".
// Hungarian as Debian's qtbase_hu.qm holds it (Qt 6.4).
const Expected kHungarian[] = {
    {"Visszavonás", u'V'}, {"Újra", u'r'},    {"-", 0},           {"Kivágás", u'K'},
    {"Másolás", u'M'},     {"Beillesztés", u'B'}, {"Törlés", 0}, {"-", 0},
    {"Összes kijelölése", 0},
};
const Expected kEnglish[] = {
    {"Undo", u'U'},  {"Redo", u'R'},  {"-", 0},      {"Cut", u't'},         {"Copy", u'C'},
    {"Paste", u'P'}, {"Delete", 0},   {"-", 0},      {"Select All", 0},
};

QString describe(const Shown &s)
{
    return s.mnemonic.isNull() ? s.label : QStringLiteral("%1 [%2]").arg(s.label, s.mnemonic);
}

} // namespace

class TestQtTranslation : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp{QDir(qEnvironmentVariable("PRAVENTO_TEST_TMP", QDir::tempPath()))
                          .filePath(QStringLiteral("qt-translation-XXXXXX"))};

    // This test program once more, copied into a folder of its own beside a
    // qt.conf that sends Qt to an empty folder for its translations, as on a
    // system without qt6-translations-l10n; everything else Qt finds where
    // it always does.
    QString copyWithoutTranslations()
    {
        const QString bin = tmp.filePath(QStringLiteral("bin"));
        const QString empty = tmp.filePath(QStringLiteral("no-translations"));
        if (!QDir().mkpath(bin) || !QDir().mkpath(empty))
            return {};
        const QString exe = QDir(bin).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QFile::remove(exe);
        if (!QFile::copy(QCoreApplication::applicationFilePath(), exe))
            return {};
        QFile conf(QDir(bin).filePath(QStringLiteral("qt.conf")));
        if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        conf.write(QStringLiteral("[Paths]\nPrefix=%1\nPlugins=%2\nTranslations=%3\n")
                       .arg(QLibraryInfo::path(QLibraryInfo::PrefixPath),
                            QLibraryInfo::path(QLibraryInfo::PluginsPath), empty)
                       .toUtf8());
        return exe;
    }

private Q_SLOTS:
    // Right click on a field of the main window, read the menu, choose
    // "Kivágás" by its underlined letter.
    void contextMenu()
    {
        const bool english = qEnvironmentVariable("PRAVENTO_QT_TEXTS") == QLatin1String("en");
        const QString file = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                 .filePath(QStringLiteral("qtbase_hu.qm"));
        if (english)
            QVERIFY2(!QFile::exists(file), qPrintable(file + QStringLiteral(" should be out of Qt's sight")));
        else
            QVERIFY2(QFile::exists(file), qPrintable(file + QStringLiteral(" is missing: install qt6-translations-l10n")));

        WinApp *w = WinApp::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QLineEdit *f = w->field(QStringLiteral("TextField1"));
        QVERIFY(f->isVisible());
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(f, QStringLiteral("23,5"));
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f->selectedText(), QStringLiteral("23,5"));
        QGuiApplication::clipboard()->clear();

        // The right click reaches the window as the window system hands it
        // over; Qt makes the context menu event of it.
        const QPoint at = f->mapTo(w, QPoint(5, 5));
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, at);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr);
        QVERIFY(menu->isVisible());

        QStringList got, want;
        for (QAction *a : menu->actions())
            got << (a->isSeparator() ? QStringLiteral("-") : describe(shown(a->text())));
        for (const Expected &e : english ? kEnglish : kHungarian)
            want << (e.label == QByteArray("-")
                         ? QStringLiteral("-")
                         : describe({QString::fromUtf8(e.label), e.mnemonic ? QChar(e.mnemonic) : QChar()}));
        QCOMPARE(got, want);

        // The underlined letter of "Kivágás" ("Cut") chooses it.
        QTest::keyClick(menu, english ? 't' : 'k');
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(f->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("23,5"));
    }

    void systemLanguages_data()
    {
        QTest::addColumn<QStringList>("set");   // NAME=VALUE
        QTest::addColumn<bool>("missing");
        const QStringList none;
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << false;
        QTest::newRow("no language set") << none << false;
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << false;
        // A language that Qt has a translation of: still Hungarian.
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de"} << false;
        QTest::newRow("LC_ALL=en_GB") << QStringList{"LANG=hu_HU.UTF-8", "LC_ALL=en_GB.UTF-8"} << false;
        QTest::newRow("no translation file") << QStringList{"LANG=C"} << true;
    }

    void systemLanguages()
    {
        QFETCH(QStringList, set);
        QFETCH(bool, missing);
        QVERIFY(tmp.isValid());
        const QString exe = missing ? copyWithoutTranslations() : QCoreApplication::applicationFilePath();
        QVERIFY(!exe.isEmpty());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        for (const QString &s : set)
            env.insert(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
        env.insert(QStringLiteral("PRAVENTO_QT_TEXTS"), missing ? QStringLiteral("en") : QStringLiteral("hu"));
        const QString config = tmp.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        QVERIFY(QDir().mkpath(config));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);

        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(exe, {QStringLiteral("contextMenu")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray out = child.readAll();
        // The child ran the test and passed it, not skipped it, and ended cleanly.
        const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                            && out.contains("PASS   : TestQtTranslation::contextMenu()");
        if (!passed)   // whole: a test message would cut it short
            std::fprintf(stderr, "--- the child's output:\n%s--- end of the child's output\n", out.constData());
        QVERIFY2(passed, "the child failed; its output is above");
    }
};

PRAVENTO_TEST_MAIN(TestQtTranslation)
#include "tst_qt_translation.moc"
