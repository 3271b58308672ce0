// The settings file: what the first quit writes, the byte-for-byte round
// trip, the restore through the controls' own change handling, damaged
// files, and writes that cannot complete.
#include "testmain.h"

#include "SettingsFiles.h"

#include "PipeWatchdog.h"

#include "widgets/MenuBar1.h"
#include "mainwindow/layout/WinApp.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QVariant>

#include <cstring>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using TextMap = QMap<int, QString>;
using namespace settingsfiles;

namespace {
QString listName(int n) { return QStringLiteral("PopupMenu%1").arg(n); }
QString fieldName(int n) { return QStringLiteral("TextField%1").arg(n); }

// Every list and field that the file restores exists on the window.
QStringList noTexts()
{
    return QStringList(50, QString());
}

// App holds what the controls show.
void verifyAppFollowsControls()
{
    App *app = App::instance();
    WinApp *w = WinApp::instance();
    QCOMPARE(app->pwt, w->Top());
    QCOMPARE(app->pwl, w->Left());
    QCOMPARE(int(app->ppage), w->pagePanel()->currentIndex());
    for (int n = 1; n <= 17; ++n)
        if (auto *c = qobject_cast<QComboBox *>(w->findControl(listName(n))))
            QCOMPARE(int(app->pp[n - 1]), c->currentIndex());
    for (int n = 1; n <= 50; ++n)
        if (auto *f = qobject_cast<QLineEdit *>(w->findControl(fieldName(n))))
            QCOMPARE(app->tf[n - 1], f->text());
}

// What lies at a path, without following a link: the kind, the inode (a
// replacement is a new one), a link's text and what it leads to, a folder's
// entries.
QString describe(const QString &path)
{
    const auto kindOf = [](const struct stat &st) {
        return QStringLiteral("%1 %2/%3 %4")
            .arg(st.st_mode & S_IFMT, 0, 8).arg(st.st_dev).arg(st.st_ino).arg(st.st_rdev);
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (lstat(name.constData(), &st) != 0)
        return QStringLiteral("nothing");
    QString d = kindOf(st);
    if (S_ISLNK(st.st_mode)) {
        d += QStringLiteral(" -> ") + QFileInfo(path).symLinkTarget();
        d += stat(name.constData(), &st) == 0 ? QStringLiteral(": ") + kindOf(st) : QStringLiteral(": nothing");
    }
    if (S_ISDIR(st.st_mode))
        d += QStringLiteral(" holding ")
           + QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join(',');
    return d;
}

// A listening Unix socket bound at a path for as long as it lives.
class SocketFile
{
public:
    ~SocketFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool bindAt(const QByteArray &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        return m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_fd, 1) == 0;
    }

private:
    int m_fd = -1;
};

// What the process writes on standard error while it lives: the program's
// one-line reports about the settings file.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        if (m_file.open())
            ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    QString text()
    {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

// The peak resident memory of this process (VmHWM), in kB, and setting it
// back to the memory resident now, as Linux allows through clear_refs.
long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

bool resetPeak()
{
    // What earlier tests freed goes back to the system first, so that it is
    // not reused unseen.
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1 && refs.flush();
}

// Lowers the largest file this process may write, as a full disk would
// stop a write; SIGXFSZ is ignored so the write fails instead of the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_old;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
}

class TestSettings : public QObject
{
    Q_OBJECT
    QString m_configHome;

    QString path() const { return App::settingsPath(); }

    // A window position whose title strip lies well inside the main screen.
    static QPoint onScreen()
    {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        return g.topLeft() + QPoint(30, 40);
    }

    // The design state as a file, at a position on the screen.
    static QByteArray designFile(bool help = true)
    {
        const QPoint p = onScreen();
        return fileOf(p.y(), p.x(), 0, kDesignRows, noTexts(), help);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!m_configHome.isEmpty());
        QCOMPARE(App::settingsPath(), QDir(m_configHome).filePath("Pravento prefs"));
    }

    void init()
    {
        qputenv("XDG_CONFIG_HOME", m_configHome.toLocal8Bit());
        WinApp::destroyInstance();
        QFile::remove(path());
    }

    void cleanup()
    {
        qputenv("XDG_CONFIG_HOME", m_configHome.toLocal8Bit());
        WinApp::destroyInstance();
        QFile::remove(path());
    }

    // ---- what the program writes --------------------------------------------

    void firstStartWritesTheDesignState()
    {
        App *app = App::instance();
        app->AppOpen();
        WinApp *w = WinApp::instance();
        const int top = w->Top(), left = w->Left();
        app->AppClose();

        QByteArray expected = QByteArray::number(top) + '\n' + QByteArray::number(left) + "\n\n\n";
        expected += "0\n0\n0\n0\n5\n5\n5\n";                 // page, PopupMenu1..6
        for (int line = 12; line <= 21; ++line)
            expected += "0\n";
        expected += "2\n";                                    // PopupMenu17: "x.00"
        expected += QByteArray(50, '\n');                     // the fields
        expected += "1\n";                                    // help box shown
        const QByteArray written = readFile(path());
        QCOMPARE(written, expected);
        QCOMPARE(written.count('\n'), kLines);
    }

    void folderIsCreatedWhenMissing()
    {
        QTemporaryDir tmp;
        const QString home = QDir(tmp.path()).filePath("not/yet/there");
        qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());
        App::instance()->AppOpen();
        App::instance()->AppClose();
        QCOMPARE(readFile(QDir(home).filePath("Pravento prefs")).count('\n'), kLines);
    }

    void lineBreaksInTextsBecomeBlanks()
    {
        App *app = App::instance();
        app->AppOpen();
        app->tf[0] = QStringLiteral("a\nb");
        app->tf[1] = QStringLiteral("c\r\nd\re\n");
        app->tf[49] = QStringLiteral("\n");
        app->AppClose();
        const QList<QByteArray> lines = linesOf(readFile(path()));
        QCOMPARE(lines.size(), kLines);
        QCOMPARE(lines.at(22), QByteArray("a b"));
        QCOMPARE(lines.at(23), QByteArray("c d e "));
        QCOMPARE(lines.at(71), QByteArray(" "));
        QCOMPARE(lines.at(72), QByteArray("1"));
    }

    // ---- reading back -------------------------------------------------------------

    void roundTripIsByteForByte_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("film");      // PopupMenu14
        QTest::addColumn<int>("style");     // PopupMenu15
        QTest::addColumn<bool>("help");
        QTest::addColumn<QPoint>("shift");  // from the on-screen position
        QTest::newRow("flat film, belt wrapping, help hidden") << 5 << 0 << 1 << false << QPoint(0, 0);
        QTest::newRow("shrink hood, window left of the screen") << 6 << 2 << 0 << true << QPoint(-600, 0);
        // Only the window's title strip is on the screen, at its bottom.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("half-tube, window below the screen's bottom")
            << 3 << 1 << 0 << true << QPoint(5, area.bottom() + 1 - 30 - onScreen().y());
    }

    void roundTripIsByteForByte()
    {
        QFETCH(int, page);
        QFETCH(int, film);
        QFETCH(int, style);
        QFETCH(bool, help);
        QFETCH(QPoint, shift);

        // A row of each list that is not its design choice where it has one.
        std::array<int, 17> rows{};
        WinApp *w = WinApp::instance();
        for (int n = 1; n <= 17; ++n) {
            const int count = w->list(listName(n))->count();
            rows[n - 1] = (kDesignRows[n - 1] + 1 + n) % count;
        }
        rows[13] = film;
        rows[14] = style;
        WinApp::destroyInstance();

        QStringList texts = noTexts();
        const char *samples[] = {
            "12,5", "  leading blanks", "trailing blanks  ", " both ", "árvíztűrő tükörfúrógép",
            "ÁÉÍÓÖŐÚÜŰ", "µm² g/cm³", "1\t2", "📦 raklap", "a\u00a0b", "100", "0.92", "-3",
            "x", "\"idézőjel\"", "Ft/m²",
        };
        for (int i = 0; i < 50; ++i)
            texts[i] = QString::fromUtf8(samples[i % (sizeof samples / sizeof *samples)]);
        texts[23] = QString(); // an empty field among the filled ones
        texts[48] = QStringLiteral(" második lépcső ");
        texts[49] = QStringLiteral("ő");

        const QPoint pos = onScreen() + shift;
        const QByteArray file = fileOf(pos.y(), pos.x(), page, rows, texts, help);
        writeFile(path(), file);

        App *app = App::instance();
        app->AppOpen();
        w = WinApp::instance();
        QVERIFY(!w->isVisible());
        QCOMPARE(app->pwt, pos.y());
        QCOMPARE(app->pwl, pos.x());
        QCOMPARE(w->pos(), pos);
        QCOMPARE(int(app->ppage), page);
        for (int n = 1; n <= 17; ++n)
            QCOMPARE(int(app->pp[n - 1]), rows[n - 1]);
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(app->tf[n - 1], texts[n - 1]);
        QCOMPARE(app->phlp, help);
        verifyAppFollowsControls();

        QFile::remove(path());
        app->AppClose();
        QCOMPARE(readFile(path()), file);
    }

    void restoreGoesThroughTheControls()
    {
        const QPoint pos = onScreen() + QPoint(7, 9);
        std::array<int, 17> rows = kDesignRows;
        rows[2] = 1;   // PopupMenu3 "m²"
        rows[13] = 2;  // PopupMenu14 "Zsugor sapka"
        rows[14] = 0;
        rows[16] = 4;  // four decimals
        QStringList texts = noTexts();
        for (int n = 42; n <= 48; ++n)
            texts[n - 1] = QString::number(n * 10);
        texts[48] = QStringLiteral("1200");
        texts[49] = QStringLiteral("35,5");
        writeFile(path(), fileOf(pos.y(), pos.x(), 6, rows, texts, false));

        App *app = App::instance();
        app->AppOpen();
        WinApp *w = WinApp::instance();

        // Lines 1 and 2, although Qt raises no moved event for a hidden window.
        QVERIFY(!w->isVisible());
        QCOMPARE(QPoint(w->Left(), w->Top()), pos);
        QCOMPARE(QPoint(app->pwl, app->pwt), pos);
        // Line 5.
        QCOMPARE(w->pagePanel()->currentIndex(), 6);
        QCOMPARE(int(app->ppage), 6);
        // Line 22: the number format follows the restored precision.
        QCOMPARE(w->kerekito, QStringLiteral("-###,###,###,###.0000"));
        QCOMPARE(int(app->pp[16]), 4);
        // Line 19 before line 20: PopupMenu15 holds the shrink hood's single row.
        QComboBox *style = w->list("PopupMenu15");
        QCOMPARE(w->list("PopupMenu14")->currentText(), QStringLiteral("Zsugor sapka"));
        QCOMPARE(style->count(), 1);
        QCOMPARE(style->itemText(0), QStringLiteral("Zsugor sapka"));
        QCOMPARE(style->currentIndex(), 0);
        QVERIFY(!style->isEnabled());
        QCOMPARE(int(app->pp[13]), 2);
        QCOMPARE(int(app->pp[14]), 0);
        // Lines 71 and 72 keep their texts in disabled fields.
        QCOMPARE(w->field("TextField49")->text(), QStringLiteral("1200"));
        QCOMPARE(w->field("TextField50")->text(), QStringLiteral("35,5"));
        QVERIFY(!w->field("TextField49")->isEnabled());
        QVERIFY(!w->field("TextField50")->isEnabled());
        QVERIFY(!w->list("PopupMenu16")->isEnabled());
        QCOMPARE(app->tf[48], QStringLiteral("1200"));
        QCOMPARE(app->tf[49], QStringLiteral("35,5"));
        // Line 8: the first page's labels of the "m²" unit.
        QCOMPARE(w->label("StaticText15")->text(), QStringLiteral("Ft/m²"));
        QCOMPARE(w->label("StaticText9")->text(), QStringLiteral("Fólia szélessége:"));
        QCOMPARE(w->label("StaticText205")->text(), QStringLiteral("Súlya:"));
        QCOMPARE(w->label("StaticText206")->text(), QStringLiteral("Egységára:"));
        QVERIFY(w->label("StaticText207")->text().isEmpty());
        // Line 73: only the flag; the layout waits for the splash timer.
        QCOMPARE(app->phlp, false);
        QVERIFY(!w->control("GroupBox1")->isHidden());
        QCOMPARE(w->contentHeight(), 780);
        verifyAppFollowsControls();
    }

    void styleRowBeyondTheRefilledRowsIsIgnored()
    {
        std::array<int, 17> rows = kDesignRows;
        rows[13] = 1;  // "Féltömlő": a single packaging style row
        rows[14] = 1;
        const QPoint pos = onScreen();
        writeFile(path(), fileOf(pos.y(), pos.x(), 6, rows, noTexts(), true));
        App::instance()->AppOpen();
        QComboBox *style = WinApp::instance()->list("PopupMenu15");
        QCOMPARE(style->count(), 1);
        QCOMPARE(style->currentIndex(), 0);
        QCOMPARE(int(App::instance()->pp[14]), 0);
        QCOMPARE(int(App::instance()->pp[13]), 1);
    }

    // ---- damaged files ----------------------------------------------------------------

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("creationPosition");  // the window stays where it was made
        QTest::addColumn<QPoint>("position");        // else here
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<TextMap>("texts");  // field number to text; others empty
        QTest::addColumn<bool>("help");

        const QPoint p = onScreen();
        const QByteArray base = designFile();
        const QList<int> design(kDesignRows.begin(), kDesignRows.end());
        const QList<int> allZero(17, 0);
        const QMap<int, QString> none;
        auto rowsWith = [&](QMap<int, int> changes) {
            QList<int> r = design;
            for (auto it = changes.begin(); it != changes.end(); ++it)
                r[it.key() - 1] = it.value();
            return r;
        };

        QTest::newRow("empty file") << QByteArray() << false << QPoint(0, 0) << 0 << allZero << none << true;
        QTest::newRow("a single line end") << QByteArray("\n") << false << QPoint(0, 0) << 0 << allZero << none << true;
        {
            // Lines 1 to 10; the missing number lines give 0.
            QList<int> r = allZero;
            r[2] = 2;
            r[3] = 7;
            r[4] = 5;
            QTest::newRow("10 lines")
                << edited(base, {{5, "3"}, {8, "2"}, {9, "7"}}, 10) << false << p << 3 << r << none << true;
        }
        QTest::newRow("30 lines, the last one unended")
            << edited(base, {{23, "első"}, {30, " nyolcadik"}}, 30, false) << false << p << 0 << design
            << QMap<int, QString>{{1, "első"}, {8, " nyolcadik"}} << true;
        QTest::newRow("72 lines: the help line is missing")
            << edited(base, {{72, "utolsó"}}, 72) << false << p << 0 << design
            << QMap<int, QString>{{50, "utolsó"}} << true;
        {
            QMap<int, QByteArray> l{{5, "2"}, {73, "0"}, {74, "0"}, {75, "lines beyond the 73rd"}, {80, "9"}};
            QTest::newRow("80 lines") << edited(base, l, 80) << false << p << 2 << design << none << false;
        }
        QTest::newRow("reserved lines hold text")
            << edited(base, {{3, "12345"}, {4, "árvíz tűrő"}}) << false << p << 0 << design << none << true;
        QTest::newRow("numbers that are none")
            << edited(base, {{5, "két"}, {6, "abc"}, {9, "x.920"}, {10, "1e2"}, {11, ""}, {12, "3 4"},
                             {13, "-"}, {22, "2.5"}, {21, "½"}})
            << false << p << 0 << rowsWith({{6, 0}}) << none << true;
        QTest::newRow("numbers beyond 32 bits")
            << edited(base, {{5, "4294967297"}, {9, "4294967296"}, {22, "-4294967294"},
                             {10, "99999999999999999999999"}})
            << false << p << 0 << design << none << true;
        QTest::newRow("blanks around numbers, a plus sign")
            << edited(base, {{5, " 4 "}, {22, "\t3"}, {9, "+1"}, {10, "-0"}})
            << false << p << 4 << rowsWith({{4, 1}, {5, 0}, {17, 3}}) << none << true;
        QTest::newRow("rows beyond the lists' rows")
            << edited(base, {{6, "-1"}, {9, "255"}, {10, "1000"}, {22, "7"}, {12, "-2147483648"}})
            << false << p << 0 << design << none << true;
        QTest::newRow("last rows of lists") << edited(base, {{9, "9"}, {22, "6"}}) << false << p << 0
                                            << rowsWith({{4, 9}, {17, 6}}) << none << true;
        QTest::newRow("page 6") << edited(base, {{5, "6"}}) << false << p << 6 << design << none << true;
        QTest::newRow("page 7") << edited(base, {{5, "7"}}) << false << p << 0 << design << none << true;
        QTest::newRow("page -1") << edited(base, {{5, "-1"}}) << false << p << 0 << design << none << true;
        QTest::newRow("page 255") << edited(base, {{5, "255"}}) << false << p << 0 << design << none << true;
        QTest::newRow("empty number lines give 0")
            << edited(base, {{9, ""}, {22, ""}}) << false << p << 0 << rowsWith({{4, 0}, {17, 0}}) << none << true;
        // Line 73 hides the help box only when it is exactly "0".
        QTest::newRow("help 0") << edited(base, {{73, "0"}}) << false << p << 0 << design << none << false;
        for (const char *other : {"1", "", "00", " 0", "0 ", "0\t", "O", "false", "2"})
            QTest::newRow(qPrintable(QStringLiteral("help \"%1\"").arg(QString::fromLatin1(other))))
                << edited(base, {{73, other}}) << false << p << 0 << design << none << true;
        {
            // Edited elsewhere: "\r\n" line ends.
            QByteArray crlf = edited(base, {{5, "1"}, {23, " a "}, {73, "0"}});
            crlf.replace("\n", "\r\n");
            QTest::newRow("\\r\\n line ends") << crlf << false << p << 1 << design
                                              << QMap<int, QString>{{1, " a "}} << false;
        }
        // A position that leaves the window out of reach is not applied, even
        // when the other position line is no number (the edges of the rule:
        // rememberedPosition).
        QTest::newRow("top not a number, left off the screen")
            << edited(base, {{1, "abc"}, {2, "-100000"}}) << true << QPoint() << 0 << design << none << true;
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, creationPosition);
        QFETCH(QPoint, position);
        QFETCH(int, page);
        QFETCH(QList<int>, rows);
        QFETCH(TextMap, texts);
        QFETCH(bool, help);

        WinApp::destroyInstance();
        WinApp *w = WinApp::instance();   // the same window AppOpen will find
        const QPoint made = w->pos();
        if (creationPosition)
            position = made;
        writeFile(path(), content);

        App *app = App::instance();
        app->AppOpen();
        QCOMPARE(w->pos(), position);
        QCOMPARE(QPoint(app->pwl, app->pwt), position);
        QCOMPARE(w->pagePanel()->currentIndex(), page);
        std::array<int, 17> expectedRows{};
        for (int n = 1; n <= 17; ++n) {
            expectedRows[n - 1] = rows.at(n - 1);
            QCOMPARE(w->list(listName(n))->currentIndex(), rows.at(n - 1));
        }
        QStringList expectedTexts = noTexts();
        for (auto it = texts.begin(); it != texts.end(); ++it)
            expectedTexts[it.key() - 1] = it.value();
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(w->field(fieldName(n))->text(), expectedTexts.at(n - 1));
        QCOMPARE(app->phlp, help);
        verifyAppFollowsControls();

        // The next quit writes a whole, valid file of what is shown.
        app->AppClose();
        QCOMPARE(readFile(path()),
                 fileOf(position.y(), position.x(), page, expectedRows, expectedTexts, help));
    }

    void binaryFile()
    {
        QRandomGenerator gen(20240517);
        QByteArray junk(6000, '\0');
        for (char &c : junk)
            c = char(gen.bounded(256));
        junk[100] = '\n';   // some lines of a sane length too
        junk[101] = '5';
        junk[102] = '\n';
        writeFile(path(), junk);

        App *app = App::instance();
        app->AppOpen();
        verifyAppFollowsControls();
        app->AppClose();
        const QByteArray first = readFile(path());
        QCOMPARE(first.count('\n'), kLines);
        QVERIFY(first.endsWith('\n'));
        const QList<QByteArray> lines = linesOf(first);
        QVERIFY(lines.at(2).isEmpty() && lines.at(3).isEmpty());
        QVERIFY(lines.at(72) == "0" || lines.at(72) == "1");
        QCOMPARE(QString::fromUtf8(first).toUtf8(), first);   // valid UTF-8

        // What was written reads back to itself.
        WinApp::destroyInstance();
        app->AppOpen();
        verifyAppFollowsControls();
        app->AppClose();
        QCOMPARE(readFile(path()), first);
    }

    // ---- how a number line is spelled ---------------------------------------------

    // A number line is a number only when the whole line, blanks around it
    // aside, is a decimal number within 32 bits: a sign, leading zeros and
    // the blanks that QString::trimmed takes away are allowed, an empty line
    // is 0; anything else is none, and its control keeps its design state.
    // Each spelling is restored on four lines: the window's top (the left
    // line lies on the screen, so a top that is read decides whether the
    // position is taken, and one that is none leaves it to the left line
    // alone), the page, PopupMenu4 (ten rows, design row 5) and the
    // precision list (seven rows, design row 2). The window must come out as
    // from the same file with the reading written plainly on those lines, or,
    // for none, what each control shows by design.
    void numberLineSpellings_data()
    {
        QTest::addColumn<QByteArray>("spelling");
        QTest::addColumn<QVariant>("reading");   // invalid: none
        const QVariant none;
        const int max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
        const QByteArray nul(1, '\0');

        QTest::newRow("plain") << QByteArray("3") << QVariant(3);
        QTest::newRow("plus sign") << QByteArray("+3") << QVariant(3);
        QTest::newRow("minus sign") << QByteArray("-3") << QVariant(-3);
        QTest::newRow("minus zero") << QByteArray("-0") << QVariant(0);
        QTest::newRow("plus zero") << QByteArray("+0") << QVariant(0);
        QTest::newRow("leading zeros") << QByteArray("003") << QVariant(3);
        QTest::newRow("32-bit maximum") << QByteArray("2147483647") << QVariant(max);
        QTest::newRow("32-bit maximum, plus sign, leading zeros") << QByteArray("+0002147483647") << QVariant(max);
        QTest::newRow("32-bit minimum") << QByteArray("-2147483648") << QVariant(min);
        QTest::newRow("one beyond the maximum") << QByteArray("2147483648") << none;
        QTest::newRow("one beyond the minimum") << QByteArray("-2147483649") << none;
        QTest::newRow("empty") << QByteArray() << QVariant(0);
        QTest::newRow("blanks only") << QByteArray("   ") << QVariant(0);
        QTest::newRow("blanks around") << QByteArray("  3  ") << QVariant(3);
        QTest::newRow("tabs around") << QByteArray("\t3\t") << QVariant(3);
        QTest::newRow("vertical tab and form feed around") << QByteArray("\v3\f") << QVariant(3);
        QTest::newRow("no-break spaces around") << QByteArray("\xc2\xa0" "3\xc2\xa0") << QVariant(3);
        QTest::newRow("narrow no-break space before") << QByteArray("\xe2\x80\xaf" "3") << QVariant(3);
        QTest::newRow("ideographic space before") << QByteArray("\xe3\x80\x80" "3") << QVariant(3);
        QTest::newRow("zero-width space before: no blank") << QByteArray("\xe2\x80\x8b" "3") << none;
        QTest::newRow("blank between the sign and the digits") << QByteArray("- 3") << none;
        QTest::newRow("sign alone") << QByteArray("-") << none;
        QTest::newRow("two signs") << QByteArray("+-3") << none;
        QTest::newRow("sign after") << QByteArray("3-") << none;
        QTest::newRow("grouping comma") << QByteArray("1,000") << none;
        QTest::newRow("grouping point") << QByteArray("1.000") << none;
        QTest::newRow("grouping blank") << QByteArray("1 000") << none;
        QTest::newRow("grouping no-break space") << QByteArray("1\xc2\xa0" "000") << none;
        QTest::newRow("decimal comma") << QByteArray("3,0") << none;
        QTest::newRow("decimal point") << QByteArray("3.0") << none;
        QTest::newRow("exponent") << QByteArray("3e0") << none;
        QTest::newRow("hexadecimal") << QByteArray("0x3") << none;
        QTest::newRow("Arabic-Indic digit") << QByteArray("\xd9\xa3") << none;
        QTest::newRow("full-width digit") << QByteArray("\xef\xbc\x93") << none;
        QTest::newRow("letters after") << QByteArray("3abc") << none;
        // QString::toInt reads up to a NUL and takes what stands before it.
        QTest::newRow("NUL after") << "3" + nul << none;
        QTest::newRow("NUL between digits") << "1" + nul + "2" << none;
        QTest::newRow("NUL after a top on the screen") << "300" + nul << none;
        QTest::newRow("NULs after") << "5" + nul + nul + nul << none;
        QTest::newRow("NUL after a blank after") << "3 " + nul << none;
        QTest::newRow("NUL, then letters after") << "3" + nul + "abc" << none;
        QTest::newRow("NUL, then blanks around") << " 4" + nul + " " << none;
        QTest::newRow("NUL after a sign and a number") << "+3" + nul << none;
        QTest::newRow("NUL after the 32-bit minimum") << "-2147483648" + nul << none;
        QTest::newRow("NUL between the sign and the digits") << "-" + nul + "3" << none;
        QTest::newRow("NUL before") << nul + "3" << none;
        QTest::newRow("NUL alone") << nul << none;
        QTest::newRow("NUL among blanks") << " " + nul + " " << none;
    }

    void numberLineSpellings()
    {
        QFETCH(QByteArray, spelling);
        QFETCH(QVariant, reading);

        // What a restore shows in a freshly created window.
        const auto restored = [this](const QByteArray &file) {
            WinApp::destroyInstance();
            writeFile(path(), file);
            App::instance()->AppOpen();
            WinApp *w = WinApp::instance();
            QStringList shown{QStringLiteral("window at %1,%2").arg(w->Left()).arg(w->Top()),
                              QStringLiteral("page %1").arg(w->pagePanel()->currentIndex())};
            for (int n = 1; n <= 17; ++n)
                shown << QStringLiteral("%1 on row %2").arg(listName(n)).arg(w->list(listName(n))->currentIndex());
            shown << QStringLiteral("number format %1").arg(w->kerekito);
            return shown;
        };

        // What the four lines give by design: the window's top where it is
        // created, the first page, the lists' design rows.
        WinApp::destroyInstance();
        const QPoint made = WinApp::instance()->pos();
        const QMap<int, QByteArray> asDesigned{{1, QByteArray::number(made.y())},
                                               {5, "0"},
                                               {9, QByteArray::number(kDesignRows[3])},
                                               {22, QByteArray::number(kDesignRows[16])}};
        QMap<int, QByteArray> spelled, plain;
        for (auto it = asDesigned.begin(); it != asDesigned.end(); ++it) {
            spelled[it.key()] = spelling;
            plain[it.key()] = reading.isValid() ? QByteArray::number(reading.toInt()) : it.value();
        }

        const QStringList fromSpelling = restored(edited(designFile(), spelled));
        verifyAppFollowsControls();
        const QStringList fromPlain = restored(edited(designFile(), plain));
        QCOMPARE(fromSpelling, fromPlain);
    }

    // ---- lines longer than their control holds ------------------------------------

    // A field takes as many UTF-16 units as its maximum length, cut between
    // characters, and the next line is read where it starts; the quit writes
    // what the field shows. The first field's limit is lowered to 10 so that
    // short lines reach it: a line beyond 4 bytes a unit of the limit is cut
    // while it is read, a shorter one after decoding.
    void longFieldLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        const QByteArray pkg("\xf0\x9f\x93\xa6");   // 📦, two UTF-16 units
        const QString p = QString::fromUtf8(pkg);
        QTest::newRow("exactly the limit") << QByteArray("abcdefghij") << QStringLiteral("abcdefghij");
        QTest::newRow("two over") << QByteArray("abcdefghijkl") << QStringLiteral("abcdefghij");
        QTest::newRow("the limit, ended by \\r\\n") << QByteArray("abcdefghij\r") << QStringLiteral("abcdefghij");
        QTest::newRow("two-byte letters, cut while read")
            << QByteArray("\xc5\x91").repeated(30) << QString(10, QChar(0x151));
        QTest::newRow("a pair across the limit") << "abcdefghi" + pkg + "z" << QStringLiteral("abcdefghi");
        QTest::newRow("a pair at the limit's end") << "abcdefgh" + pkg + "z" << QStringLiteral("abcdefgh") + p;
        QTest::newRow("pairs only, cut while read") << pkg.repeated(30) << p.repeated(5);
        QTest::newRow("invalid bytes at the limit")
            << QByteArray("abcdefgh\xff\xfe\xfd") << QStringLiteral("abcdefgh\ufffd\ufffd");
        QTest::newRow("the read stops inside a character")
            << QByteArray(43, 'a') + pkg + QByteArray(10, 'b') << QString(10, QLatin1Char('a'));
        QTest::newRow("10 MB") << QByteArray(10 << 20, 'x') << QString(10, QLatin1Char('x'));
    }

    void longFieldLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        WinApp *w = WinApp::instance();
        w->field("TextField1")->setMaxLength(10);
        writeFile(path(), edited(designFile(), {{23, line}, {24, "the next line"}}));
        App *app = App::instance();
        app->AppOpen();
        QCOMPARE(w->field("TextField1")->text(), shown);
        QCOMPARE(app->tf[0], shown);
        QCOMPARE(app->tf[1], QStringLiteral("the next line"));
        app->AppClose();
        const QList<QByteArray> lines = linesOf(readFile(path()));
        QCOMPARE(lines.size(), kLines);
        QCOMPARE(lines.at(22), shown.toUtf8());
        QCOMPARE(lines.at(23), QByteArray("the next line"));
    }

    // A number line is read up to 64 characters, room for any 32-bit number
    // and blanks around it; a longer line is no number, and the list keeps
    // its design row (PopupMenu4, line 9: row 5) however the line goes on. A
    // long run of digits is never cut down to a number that fits.
    void longNumberLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("row");
        QTest::newRow("blanks around") << QByteArray("   2   ") << 2;
        QTest::newRow("64 characters") << QByteArray(62, ' ') + "02" << 2;
        QTest::newRow("65 characters") << QByteArray(63, ' ') + "02" << 5;
        QTest::newRow("beyond 32 bits") << QByteArray("2") + QByteArray(10, '0') << 5;
        QTest::newRow("10 MB of digits") << QByteArray(10 << 20, '2') << 5;
        QTest::newRow("10 MB of zeros before a 2") << QByteArray(10 << 20, '0') + "2" << 5;
    }

    void longNumberLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, row);
        writeFile(path(), edited(designFile(), {{9, line}, {10, "1"}}));
        App *app = App::instance();
        app->AppOpen();
        QCOMPARE(WinApp::instance()->list("PopupMenu4")->currentIndex(), row);
        QCOMPARE(int(app->pp[3]), row);
        QCOMPARE(int(app->pp[4]), 1);
    }

    // A 200 MB line where the first field's text goes costs no more memory
    // than a whole file: it used to take three times its size. The field
    // holds its 32,767 units as far as they end between characters (here two
    // letters and then characters of two units each: 32,766), the lines
    // after it are read, and the quit writes the file anew, as small as the
    // state it holds.
    void hugeLineCostsNoMoreMemoryThanAWholeFile()
    {
        const QByteArray pkg("\xf0\x9f\x93\xa6");
        const qint64 repeats = 50 << 20;   // 200 MB of them
        {
            const QList<QByteArray> design = linesOf(edited(designFile(false), {{5, "3"}, {24, "after the long line"}}));
            QFile f(path());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (int i = 0; i < 22; ++i)
                f.write(design.at(i) + '\n');
            f.write("ab");
            const QByteArray chunk = pkg.repeated(1 << 18);   // 1 MB
            for (qint64 done = 0; done < repeats; done += 1 << 18)
                QCOMPARE(f.write(chunk), chunk.size());
            f.write("\n");
            for (int i = 23; i < kLines; ++i)
                f.write(design.at(i) + '\n');
        }
        QVERIFY(QFileInfo(path()).size() > 200 << 20);

        // The window the file is read into is there before the count starts.
        WinApp *w = WinApp::instance();
        App *app = App::instance();
        const bool counted = resetPeak();
        const long before = peakKb();
        app->AppOpen();
        const long grown = peakKb() - before;
        if (counted && before >= 0) {
            qInfo("the peak memory grew by %ld kB reading a line of %lld MB", grown, (repeats * 4) >> 20);
            QVERIFY2(grown < 16 * 1024, qPrintable(QStringLiteral("the peak memory grew by %1 kB").arg(grown)));
        }

        const QString text = w->field("TextField1")->text();
        QCOMPARE(text.size(), 32766);
        QCOMPARE(text, QStringLiteral("ab") + QString::fromUtf8(pkg).repeated(16382));
        QCOMPARE(app->tf[0], text);
        QCOMPARE(app->tf[1], QStringLiteral("after the long line"));
        QCOMPARE(int(app->ppage), 3);
        QCOMPARE(app->phlp, false);

        app->AppClose();
        const QByteArray written = readFile(path());
        QCOMPARE(written.size(), designFile(false).size() + text.toUtf8().size() + 19);
        const QList<QByteArray> lines = linesOf(written);
        QCOMPARE(lines.size(), kLines);
        QCOMPARE(lines.at(4), QByteArray("3"));
        QCOMPARE(lines.at(22), text.toUtf8());
        QCOMPARE(lines.at(23), QByteArray("after the long line"));
        QCOMPARE(lines.at(72), QByteArray("0"));

        if (!counted || before < 0)
            QSKIP("the peak memory of this process cannot be measured here");
    }

    // A file that gives a read error is not taken in part, and the quit
    // leaves it alone, saying why: /proc/self/mem is a regular file whose
    // first bytes are no memory of the process, so reading them fails.
    void readErrorLeavesTheFileAlone()
    {
        QTemporaryDir tmp;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path()));
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path()));
        App *app = App::instance();
        StderrCapture err;
        app->AppOpen();
        QCOMPARE(app->pwt, WinApp::instance()->Top());
        QCOMPARE(int(app->pp[3]), kDesignRows[3]);
        QCOMPARE(app->phlp, true);
        app->tf[0] = QStringLiteral("would replace what the file holds");
        app->AppClose();
        const QString reason = QString::fromLocal8Bit(std::strerror(EIO));
        const QStringList said = err.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(said, (QStringList{
            QStringLiteral("Pravento: settings not read from \"%1\": %2").arg(path(), reason),
            QStringLiteral("Pravento: settings not saved to \"%1\": left as it was, since it could not be read at the start (%2)")
                .arg(path(), reason)}));
        QCOMPARE(QFileInfo(path()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
                 QStringList{"Pravento prefs"});
    }

    // ---- the remembered position ------------------------------------------------------

    // Applied only where at least 100 x 30 pixels of the window's top strip
    // lie on one screen's available area; otherwise the window stays where it
    // was created.
    void rememberedPosition_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("applied");
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        const int width = WinApp::instance()->frameGeometry().width();
        const int top = a.top() + 40, left = a.left() + 30;
        const int bottom = a.bottom() + 1, right = a.right() + 1;
        const int max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
        QTest::newRow("fully on") << top << left << true;
        QTest::newRow("top at the screen's top") << a.top() << left << true;
        QTest::newRow("29 high: one above the screen's top") << a.top() - 1 << left << false;
        QTest::newRow("exactly 30 high at the bottom") << bottom - 30 << left << true;
        QTest::newRow("29 high at the bottom") << bottom - 29 << left << false;
        QTest::newRow("exactly 100 wide at the right") << top << right - 100 << true;
        QTest::newRow("99 wide at the right") << top << right - 99 << false;
        QTest::newRow("exactly 100 wide at the left") << top << a.left() + 100 - width << true;
        QTest::newRow("99 wide at the left") << top << a.left() + 99 - width << false;
        QTest::newRow("exactly 100 x 30 at the bottom right corner") << bottom - 30 << right - 100 << true;
        QTest::newRow("only a corner: 1 x 1") << a.bottom() << a.right() << false;
        QTest::newRow("only a corner: 99 x 29") << bottom - 29 << right - 99 << false;
        QTest::newRow("far below") << 100000 << left << false;
        QTest::newRow("far right") << top << 50000 << false;
        QTest::newRow("far left") << top << -100000 << false;
        QTest::newRow("top at the 32-bit maximum") << max << left << false;
        QTest::newRow("left at the 32-bit maximum") << top << max << false;
        QTest::newRow("top at the 32-bit minimum") << min << left << false;
        QTest::newRow("both at the 32-bit minimum") << min << min << false;
    }

    void rememberedPosition()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(bool, applied);
        writeFile(path(), edited(designFile(), {{1, QByteArray::number(top)}, {2, QByteArray::number(left)}}));
        WinApp *w = WinApp::instance();   // the window AppOpen will find
        const QPoint expected = applied ? QPoint(left, top) : w->pos();
        App *app = App::instance();
        app->AppOpen();
        QCOMPARE(w->pos(), expected);
        QCOMPARE(QPoint(app->pwl, app->pwt), expected);
    }

    // Two screens, one above the other: a strip that lies half on each has
    // 30 rows on neither, and is not applied. Runs in a child process of
    // this test with two offscreen screens.
    void titleStripOnOneScreen()
    {
        if (QGuiApplication::screens().size() < 2) {
            if (qEnvironmentVariableIsSet("PRAVENTO_TWO_SCREENS"))
                QFAIL("the child process did not get two screens");
            QTemporaryDir tmp;
            const QString config = QDir(tmp.path()).filePath("screens.json");
            writeFile(config, R"({"screens": [
                {"name": "upper", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1},
                {"name": "lower", "x": 0, "y": 600, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1}]})");
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("PRAVENTO_TWO_SCREENS", "1");
            env.insert("XDG_CONFIG_HOME", tmp.path());
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {"-platform", "offscreen:configfile=" + config, "titleStripOnOneScreen"});
            QVERIFY(child.waitForFinished(120000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            return;
        }
        const struct {
            int top;
            bool applied;
        } cases[] = {{570, true}, {571, false}, {585, false}, {599, false}, {600, true}};
        for (const auto &c : cases) {
            WinApp::destroyInstance();
            writeFile(path(), edited(designFile(), {{1, QByteArray::number(c.top)}, {2, "30"}}));
            WinApp *w = WinApp::instance();
            const QPoint expected = c.applied ? QPoint(30, c.top) : w->pos();
            App::instance()->AppOpen();
            QCOMPARE(w->pos(), expected);
        }
    }

    // ---- what lies at the settings path ------------------------------------------------

    // Anything but a regular file (links followed) is neither read nor
    // replaced: the program starts with its defaults at once and leaves the
    // path as it was.
    void settingsPathThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"pipe", "folder", "socket", "device", "link to a pipe", "link to a folder",
                                 "link to a device", "link to itself"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void settingsPathThatIsNoFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir tmp;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path()));
        const QByteArray at = QFile::encodeName(path());
        const QByteArray other = QFile::encodeName(QDir(tmp.path()).filePath("other"));
        const bool link = kind.startsWith("link to");
        const QByteArray made = link ? other : at;
        SocketFile socket;
        if (kind.endsWith("pipe")) {
            QCOMPARE(mkfifo(made.constData(), 0600), 0);
        } else if (kind.endsWith("folder")) {
            QCOMPARE(mkdir(made.constData(), 0700), 0);
        } else if (kind == "socket") {
            QVERIFY(socket.bindAt(made));
        } else if (kind.endsWith("device")) {
            // A null device of our own: never the system's, which a faulty save would replace.
            if (mknod(made.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("no device node can be made here");
        }
        if (link)
            QCOMPARE(symlink(kind == "link to itself" ? "Pravento prefs" : "other", at.constData()), 0);
        const QString before = describe(path());

        App *app = App::instance();
        {
            PipeWatchdog watchdog(path());
            app->AppOpen();
            QVERIFY2(!watchdog.stop(), "the start waited for a writer to the pipe");
        }
        QCOMPARE(app->pwt, WinApp::instance()->Top());
        QCOMPARE(int(app->pp[3]), kDesignRows[3]);
        QCOMPARE(int(app->pp[16]), kDesignRows[16]);
        QCOMPARE(app->phlp, true);

        app->tf[0] = QStringLiteral("would be saved");
        app->AppClose();
        QCOMPARE(describe(path()), before);
    }

    // A link to a file is followed both ways: the file behind it is read and
    // replaced, and the link stays; a link to nothing yet gets its file
    // where it points.
    void settingsFileBehindALink_data()
    {
        QTest::addColumn<QString>("target");    // where the file lies, from the settings folder
        QTest::addColumn<QStringList>("links"); // the chain from the settings path on
        QTest::addColumn<bool>("exists");
        QTest::newRow("link to a file") << "real prefs" << QStringList{"real prefs"} << true;
        QTest::newRow("link to a link to a file")
            << "sub/real prefs" << QStringList{"middle", "sub/real prefs"} << true;
        QTest::newRow("link to nothing yet") << "real prefs" << QStringList{"real prefs"} << false;
        QTest::newRow("link into another folder to nothing yet")
            << "sub/real prefs" << QStringList{"sub/real prefs"} << false;
    }

    void settingsFileBehindALink()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, links);
        QFETCH(bool, exists);
        QTemporaryDir tmp;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path()));
        const QDir dir(tmp.path());
        QVERIFY(dir.mkpath("sub"));
        QString from = path();
        for (const QString &to : links) {
            QVERIFY(QFile::link(to, from));
            from = dir.filePath(to);
        }
        if (exists)
            writeFile(dir.filePath(target), edited(designFile(), {{23, "from the file behind the link"}}));

        App *app = App::instance();
        app->AppOpen();
        QCOMPARE(app->tf[0], exists ? QStringLiteral("from the file behind the link") : QString());
        app->tf[0] = QStringLiteral("saved through the link");
        app->AppClose();

        QCOMPARE(QFileInfo(path()).symLinkTarget(), QFileInfo(dir.filePath(links.first())).absoluteFilePath());
        const QList<QByteArray> lines = linesOf(readFile(dir.filePath(target)));
        QCOMPARE(lines.size(), kLines);
        QCOMPARE(lines.at(22), QByteArray("saved through the link"));
    }

    // ---- writes that cannot complete ----------------------------------------------

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("file size limit reached during the write") << "size-limit";
        QTest::newRow("settings folder cannot be created") << "no-folder";
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, how);
        QTemporaryDir tmp;
        const QString home = QDir(tmp.path()).filePath("config");
        QVERIFY(QDir().mkpath(home));
        qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());

        App *app = App::instance();
        app->AppOpen();
        app->AppClose();
        const QByteArray old = readFile(path());
        QCOMPARE(old.count('\n'), kLines);
        // A changed state that would make a different file.
        app->tf[0] = QString(300, QLatin1Char('x'));
        app->ppage = 4;

        if (how == QLatin1String("read-only")) {
            if (geteuid() == 0)
                QSKIP("a read-only folder does not stop the superuser");
            QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner);
            app->AppClose();
            QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else if (how == QLatin1String("size-limit")) {
            FileSizeLimit limit(40);
            app->AppClose();
        } else {
            // Beneath a plain file no folder can be made.
            const QString file = QDir(tmp.path()).filePath("plain");
            writeFile(file, "not a folder");
            qputenv("XDG_CONFIG_HOME", QDir(file).filePath("config").toLocal8Bit());
            app->AppClose();
            QVERIFY(!QFileInfo::exists(QDir(file).filePath("config")));
            QCOMPARE(readFile(file), QByteArray("not a folder"));
            qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());
        }

        // The old file is whole, and nothing half-written lies beside it.
        QCOMPARE(readFile(QDir(home).filePath("Pravento prefs")), old);
        QCOMPARE(QDir(home).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"Pravento prefs"});
    }

    void quitGoesOnWhenTheWriteFails()
    {
        QTemporaryDir tmp;
        const QString file = QDir(tmp.path()).filePath("plain");
        writeFile(file, "x");
        qputenv("XDG_CONFIG_HOME", QDir(file).filePath("config").toLocal8Bit());
        App *app = App::instance();
        app->AppOpen();

        bool watchdog = false;
        QTimer::singleShot(0, app, [] { MenuBar1::instance()->item("QuitItem")->trigger(); });
        QTimer::singleShot(10000, app, [&] {
            watchdog = true;
            App::exit(3);
        });
        const int status = app->exec();
        QVERIFY(!watchdog);
        QCOMPARE(status, 0);
    }
};

PRAVENTO_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
