// Damaged settings files, generated at random from a seed: random lines,
// truncations, binary bytes, huge numbers, rows and pages out of range,
// shifted lines, other line endings. Each is read by App::AppOpen into a
// freshly created main window, as at a start of the program, and then:
//   - nothing crashes, and the window is consistent: App mirrors every
//     control, no result is shown, the second stage of the last page is
//     disabled, the packaging style list holds the rows of the film kind,
//     the number format follows the precision list;
//   - every line that is plainly valid is applied, every line that is plainly
//     no number leaves its control as designed;
//   - AppClose writes 73 lines that read back, into another fresh window, to
//     the same state, and writing that again gives the same bytes.
//
// Environment: PRAVENTO_SETTINGS_FILES=<n> (default 10000),
// PRAVENTO_SETTINGS_SEED=<n>. On a failure the damaged file is kept beside
// the test's settings folder and its index and seed are printed. Every 50th
// file is read into a newly created window, the others into the window in
// hand brought back to its design state through its controls.
#include "testmain.h"

#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <array>
#include <optional>
#include <random>

namespace {

constexpr int kLines = 73;

// The whole remembered state, as App holds it and as the window shows it.
struct State {
    int top = 0, left = 0, page = 0;
    std::array<int, 17> rows{};
    std::array<QString, 50> texts;
    bool help = true;
    bool operator==(const State &o) const
    {
        return top == o.top && left == o.left && page == o.page && rows == o.rows && texts == o.texts
            && help == o.help;
    }
};

QLineEdit *field(WinApp *w, int n) { return w->field(QStringLiteral("TextField%1").arg(n)); }
QComboBox *list(WinApp *w, int n) { return w->list(QStringLiteral("PopupMenu%1").arg(n)); }

State windowState(WinApp *w)
{
    State s;
    s.top = w->Top();
    s.left = w->Left();
    s.page = w->pagePanel()->currentIndex();
    for (int n = 1; n <= 17; ++n)
        s.rows[n - 1] = list(w, n)->currentIndex();
    for (int n = 1; n <= 50; ++n)
        s.texts[n - 1] = field(w, n)->text();
    s.help = App::instance()->phlp;
    return s;
}

QString diff(const State &a, const State &b)
{
    QStringList d;
    if (a.top != b.top || a.left != b.left)
        d << QStringLiteral("position %1,%2 / %3,%4").arg(a.top).arg(a.left).arg(b.top).arg(b.left);
    if (a.page != b.page)
        d << QStringLiteral("page %1 / %2").arg(a.page).arg(b.page);
    for (int i = 0; i < 17; ++i)
        if (a.rows[i] != b.rows[i])
            d << QStringLiteral("PopupMenu%1 row %2 / %3").arg(i + 1).arg(a.rows[i]).arg(b.rows[i]);
    for (int i = 0; i < 50; ++i)
        if (a.texts[i] != b.texts[i])
            d << QStringLiteral("TextField%1 \"%2\" / \"%3\"").arg(i + 1).arg(a.texts[i].left(40), b.texts[i].left(40));
    if (a.help != b.help)
        d << QStringLiteral("help %1 / %2").arg(a.help).arg(b.help);
    return d.join(QLatin1String("; "));
}

// How the text of a field comes back from a file: a line break inside it is
// written as a blank (the file has one line per field).
QString asOneLine(QString s)
{
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// ---- generating damaged files ---------------------------------------------

class Generator
{
public:
    explicit Generator(quint64 seed) : rng(seed) {}

    int pick(int n) { return int(rng() % uint64_t(n)); }

    QByteArray junk(int n)
    {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += char(pick(256));
        return b;
    }

    QByteArray numberLine()
    {
        static const char *const odd[] = {
            "255", "256", "-1", "7", "10", "17", "99", "2147483647", "2147483648", "-2147483648",
            "-2147483649", "99999999999999999999", "1.5", "2.0", "1e2", "0x3", "+3", " 3", "3 ",
            "03", "-0", "", "abc", "3abc", "-", "٣", "３", "1,5", "\t2", "nan", "inf"};
        // A NUL byte in a number, which QString::toInt would stop at.
        static const QByteArray withNul[] = {
            QByteArrayLiteral("3\0"), QByteArrayLiteral("1\0" "2"), QByteArrayLiteral("5\0\0\0"),
            QByteArrayLiteral("2 \0"), QByteArrayLiteral(" 4\0 "), QByteArrayLiteral("0\0x"),
            QByteArrayLiteral("-1\0"), QByteArrayLiteral("\0" "3"), QByteArrayLiteral("\0")};
        if (pick(3) == 0) {
            const int i = pick(int(std::size(odd) + std::size(withNul)));
            return i < int(std::size(odd)) ? QByteArray(odd[i]) : withNul[i - int(std::size(odd))];
        }
        return QByteArray::number(pick(12) - 1);
    }

    QByteArray textLine()
    {
        static const char *const texts[] = {
            "23", "23,5", "1e308", "nan", "-0", "árvíztűrő", "µm²", "📦", " lead", "trail ",
            "a\tb", "", "12abc", "\xef\xbb\xbf" "bom"};
        if (pick(4) == 0)
            return junk(pick(40));
        return QByteArray(texts[pick(int(std::size(texts)))]);
    }

    // A valid file of random content, then one to four kinds of damage.
    QByteArray next()
    {
        QList<QByteArray> lines;
        lines << QByteArray::number(pick(1200) - 100) << QByteArray::number(pick(900) - 100) << "" << "";
        lines << QByteArray::number(pick(7));
        for (int i = 0; i < 17; ++i)
            lines << QByteArray::number(pick(3));
        for (int i = 0; i < 50; ++i)
            lines << (pick(3) ? QByteArray() : textLine());
        lines << (pick(2) ? "1" : "0");

        bool crlf = false, noFinalBreak = false;
        const int damages = 1 + pick(4);
        for (int d = 0; d < damages; ++d) {
            const int at = pick(int(lines.size()) + 1);
            switch (pick(14)) {
            case 0: lines = lines.mid(0, pick(kLines + 1)); break;                      // cut short
            case 1: for (int i = pick(20); i > 0; --i) lines << textLine(); break;       // too long
            case 2: if (at < lines.size()) lines[at] = junk(1 + pick(60)); break;        // binary bytes
            case 3: if (at < 22 && at < lines.size()) lines[at] = numberLine(); break;  // a number line
            case 4: lines.insert(qMin(at, int(lines.size())), numberLine()); break;     // shifts the rest
            case 5: if (!lines.isEmpty()) lines.removeAt(qMin(at, int(lines.size()) - 1)); break;
            case 6: crlf = true; break;
            case 7: noFinalBreak = true; break;
            case 8:                                                                       // long, or beyond a field
                if (at < lines.size())
                    lines[at] = QByteArray(pick(8) ? 500 + pick(3000) : 32760 + pick(20000), char('0' + pick(10)));
                break;
            case 9: lines.clear(); break;                                                 // empty file
            case 10: for (int i = 0; i < 22 && i < lines.size(); ++i) lines[i] = numberLine(); break;
            case 11: if (at < lines.size()) lines[at] = lines[at] + '\r' + textLine(); break;
            case 12: if (at < lines.size()) lines[at] = QByteArray(1, '\0') + lines[at]; break;
            default: {                                                                    // a random file
                QByteArray whole = junk(pick(3000));
                return whole;
            }
            }
        }
        QByteArray out;
        for (int i = 0; i < lines.size(); ++i) {
            out += lines[i];
            if (i + 1 < lines.size() || !noFinalBreak)
                out += crlf ? "\r\n" : "\n";
        }
        if (pick(10) == 0 && !out.isEmpty())
            out.truncate(pick(int(out.size())));                                          // torn anywhere
        return out;
    }

private:
    std::mt19937_64 rng;
};

// ---- what the reader must do with plainly valid and plainly invalid lines --

// The lines a line reader finds in the bytes, up to 73; the rest missing.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // the break after the last line ends it, it starts none
    return lines.mid(0, kLines);
}

// A number line's plain value: empty or missing is 0, "-?digits" within 32
// bits is its value. Lines with no digit at all, or with a NUL byte
// anywhere, are plainly no number (nullopt, *plain = true); anything else is
// left to the reader (*plain = false).
std::optional<qint64> plainNumber(const QList<QByteArray> &lines, int index, bool *plain)
{
    *plain = true;
    if (index >= lines.size() || lines[index].isEmpty())
        return 0;
    const QByteArray &l = lines[index];
    if (l.contains('\0'))
        return std::nullopt;
    if (l.contains('\r')) {
        *plain = false;   // a reader may take "\r\n" for the line's end
        return std::nullopt;
    }
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]{1,18}$"));
    const QString s = QString::fromLatin1(l);
    if (integer.match(s).hasMatch()) {
        const qint64 v = s.toLongLong();
        if (v >= INT32_MIN && v <= INT32_MAX)
            return v;
        return std::nullopt;   // beyond 32 bits: no number the control can take
    }
    bool digit = false;
    for (char c : l)
        digit = digit || (c >= '0' && c <= '9');
    if (!digit)
        return std::nullopt;
    *plain = false;
    return std::nullopt;
}

// The field text a line gives when it is plain UTF-8 that a field holds as it is.
std::optional<QString> plainText(const QList<QByteArray> &lines, int index)
{
    if (index >= lines.size())
        return QString();
    const QByteArray &l = lines[index];
    if (l.contains('\r') || l.contains('\0') || l.size() > 30000)
        return std::nullopt;
    const QString s = QString::fromUtf8(l);
    if (s.toUtf8() != l)
        return std::nullopt;
    return s;
}

} // namespace

class TestRobustSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir shm{QStringLiteral("/dev/shm/pravento-settings-XXXXXX")};
    QString path;
    std::array<int, 17> designRows{};
    std::array<int, 17> designCounts{};

    int createdTop = 0, createdLeft = 0;

    // The window as a start finds it: a new one now and then, otherwise the
    // one in hand brought back to its design state through its controls
    // (creating 304 controls for each of ten thousand files would take minutes).
    WinApp *startState(bool fresh)
    {
        if (fresh || !WinApp::exists()) {
            WinApp::destroyInstance();
            WinApp *w = WinApp::instance();
            createdTop = w->Top();
            createdLeft = w->Left();
            return w;
        }
        WinApp *w = WinApp::instance();
        w->setTop(createdTop);
        w->setLeft(createdLeft);
        w->pagePanel()->setCurrentIndex(0);
        // The film kind first: it refills the packaging style list.
        list(w, 14)->setCurrentIndex(designRows[13]);
        for (int n = 1; n <= 17; ++n)
            list(w, n)->setCurrentIndex(designRows[n - 1]);
        for (int n = 1; n <= 50; ++n)
            field(w, n)->clear();
        return w;
    }

    WinApp *read(bool fresh)
    {
        WinApp *w = startState(fresh);
        App::instance()->AppOpen();
        return w;
    }

    QByteArray readFile() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void writeFile(const QByteArray &bytes) const
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }

    // Empty when the window after a read is consistent and took every plain line.
    QString checkRead(WinApp *w, const QByteArray &bytes, int createdTop, int createdLeft)
    {
        App *app = App::instance();
        const State s = windowState(w);
        // App mirrors the controls.
        if (app->pwt != s.top || app->pwl != s.left)
            return QStringLiteral("App's position %1,%2 is not the window's %3,%4").arg(app->pwt).arg(app->pwl).arg(s.top).arg(s.left);
        if (app->ppage != s.page)
            return QStringLiteral("App.ppage %1, page %2 shown").arg(app->ppage).arg(s.page);
        for (int i = 0; i < 17; ++i)
            if (app->pp[i] != uint8_t(s.rows[i]))
                return QStringLiteral("App.pp[%1] %2, PopupMenu%3 on row %4").arg(i).arg(app->pp[i]).arg(i + 1).arg(s.rows[i]);
        for (int i = 0; i < 50; ++i)
            if (app->tf[i] != s.texts[i])
                return QStringLiteral("App.tf[%1] differs from TextField%2").arg(i).arg(i + 1);
        for (int i = 0; i < 17; ++i)
            if (s.rows[i] < 0 || s.rows[i] >= list(w, i + 1)->count())
                return QStringLiteral("PopupMenu%1 on row %2 of %3").arg(i + 1).arg(s.rows[i]).arg(list(w, i + 1)->count());

        // Nothing calculated, the second stage of the last page disabled.
        for (int n = 162; n <= 212; ++n) {
            if (n > 204 && n < 209)
                continue;   // the result labels are 162..204 and 209..212
            if (QLabel *l = w->label(QStringLiteral("StaticText%1").arg(n)); !l->text().isEmpty())
                return QStringLiteral("StaticText%1 shows \"%2\" after a start").arg(n).arg(l->text());
        }
        if (field(w, 49)->isEnabled() || field(w, 50)->isEnabled() || list(w, 16)->isEnabled())
            return QStringLiteral("the second-stage inputs are enabled after a start");
        // The packaging style list holds the rows of the film kind.
        const int kind = s.rows[13];
        const int styles = list(w, 15)->count();
        if ((kind == 0 && styles != 2) || (kind != 0 && styles != 1) || list(w, 15)->isEnabled() != (kind == 0))
            return QStringLiteral("PopupMenu15 has %1 rows (%2) with the film kind on row %3")
                .arg(styles).arg(list(w, 15)->isEnabled() ? "enabled" : "disabled").arg(kind);
        const QString format = QStringLiteral("-###,###,###,###")
                             + (s.rows[16] > 0 ? QStringLiteral(".") + QString(s.rows[16], QLatin1Char('0')) : QString());
        if (w->kerekito != format)
            return QStringLiteral("number format %1 with the precision list on row %2").arg(w->kerekito).arg(s.rows[16]);

        // Plain lines taken, plain junk ignored.
        const QList<QByteArray> lines = linesOf(bytes);
        bool plain = false;
        const std::optional<qint64> top = plainNumber(lines, 0, &plain);
        if (plain && s.top != createdTop && (!top || s.top != *top))
            return QStringLiteral("top %1 is neither the line's nor where the window was created").arg(s.top);
        const std::optional<qint64> left = plainNumber(lines, 1, &plain);
        if (plain && s.left != createdLeft && (!left || s.left != *left))
            return QStringLiteral("left %1 is neither the line's nor where the window was created").arg(s.left);
        const std::optional<qint64> page = plainNumber(lines, 4, &plain);
        if (plain) {
            const int expected = page && *page >= 0 && *page <= 6 ? int(*page) : 0;
            if (s.page != expected)
                return QStringLiteral("page %1 shown, line 5 asks for %2").arg(s.page).arg(expected);
        }
        for (int i = 0; i < 17; ++i) {
            const std::optional<qint64> row = plainNumber(lines, 5 + i, &plain);
            if (!plain)
                continue;
            // A list keeps its row where the line gives none it has; the
            // packaging style list starts on row 0 of the rows its film kind gives.
            const int count = i == 14 ? (kind == 0 ? 2 : 1) : designCounts[i];
            const int before = i == 14 ? 0 : designRows[i];
            const int expected = row && *row >= 0 && *row < count ? int(*row) : before;
            if (s.rows[i] != expected)
                return QStringLiteral("PopupMenu%1 on row %2, line %3 asks for %4").arg(i + 1).arg(s.rows[i]).arg(6 + i).arg(expected);
        }
        for (int i = 0; i < 50; ++i)
            if (const std::optional<QString> t = plainText(lines, 22 + i); t && s.texts[i] != *t)
                return QStringLiteral("TextField%1 shows \"%2\", line %3 holds \"%4\"").arg(i + 1).arg(s.texts[i].left(60)).arg(23 + i).arg(t->left(60));
        const QByteArray last = lines.value(72);
        if (last != "0\r" && s.help != (last != "0"))
            return QStringLiteral("help state %1 from line 73 \"%2\"").arg(s.help).arg(QString::fromLatin1(last.left(20)));
        return QString();
    }

    // Empty when the written file has the 73 lines of the state.
    QString checkWritten(const QByteArray &bytes, const State &s)
    {
        if (!bytes.endsWith('\n'))
            return QStringLiteral("the written file does not end with a line break");
        const QList<QByteArray> lines = bytes.chopped(1).split('\n');
        if (lines.size() != kLines)
            return QStringLiteral("the written file has %1 lines").arg(lines.size());
        QStringList expected{QString::number(s.top), QString::number(s.left), QString(), QString(),
                             QString::number(s.page)};
        for (int r : s.rows)
            expected << QString::number(r);
        for (const QString &t : s.texts)
            expected << asOneLine(t);
        expected << (s.help ? QStringLiteral("1") : QStringLiteral("0"));
        for (int i = 0; i < kLines; ++i)
            if (QString::fromUtf8(lines[i]) != expected[i])
                return QStringLiteral("line %1 of the written file is \"%2\", the state says \"%3\"")
                    .arg(i + 1).arg(QString::fromUtf8(lines[i]).left(60), expected[i].left(60));
        return QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Saving syncs the file to the disk; in memory ten thousand saves
        // take seconds instead of a minute.
        if (shm.isValid())
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(shm.path()));
        path = App::settingsPath();
        QFile::remove(path);
        WinApp *w = startState(true);
        for (int n = 1; n <= 17; ++n) {
            designRows[n - 1] = list(w, n)->currentIndex();
            designCounts[n - 1] = list(w, n)->count();
        }
    }

    // Positions at the ends of the 32-bit range: not on any screen, so the
    // window stays where it was created; worked out without overflow (the
    // sanitizer build fails on a signed overflow).
    void extremePositions_data()
    {
        QTest::addColumn<QByteArray>("top");
        QTest::addColumn<QByteArray>("left");
        QTest::newRow("top max") << QByteArray("2147483647") << QByteArray("0");
        QTest::newRow("left max") << QByteArray("0") << QByteArray("2147483647");
        QTest::newRow("both max") << QByteArray("2147483647") << QByteArray("2147483647");
        QTest::newRow("top min") << QByteArray("-2147483648") << QByteArray("0");
        QTest::newRow("left min") << QByteArray("10") << QByteArray("-2147483648");
        QTest::newRow("near max") << QByteArray("2147483640") << QByteArray("2147483000");
    }

    void extremePositions()
    {
        QFETCH(QByteArray, top);
        QFETCH(QByteArray, left);
        WinApp *w = startState(true);
        const QPoint created = w->pos();
        writeFile(top + "\n" + left + "\n");
        App::instance()->AppOpen();
        QCOMPARE(w->pos(), created);
        QCOMPARE(App::instance()->pwt, created.y());
        QCOMPARE(App::instance()->pwl, created.x());
    }

    void damagedFiles()
    {
        const int count = qEnvironmentVariableIsSet("PRAVENTO_SETTINGS_FILES")
                            ? qEnvironmentVariableIntValue("PRAVENTO_SETTINGS_FILES") : 10000;
        const quint64 seed = qEnvironmentVariableIsSet("PRAVENTO_SETTINGS_SEED")
                               ? qEnvironmentVariable("PRAVENTO_SETTINGS_SEED").toULongLong() : 73;
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString kept = QFileInfo(path).absolutePath() + QStringLiteral("/damaged-current");
        qInfo("seed %llu; on a crash the file being read is %s", static_cast<unsigned long long>(seed),
              qPrintable(kept));
        Generator gen(seed);
        App *app = App::instance();
        for (int i = 0; i < count; ++i) {
            const QByteArray bytes = gen.next();
            {
                QFile k(kept);
                QVERIFY(k.open(QIODevice::WriteOnly | QIODevice::Truncate));
                k.write(bytes);
            }
            const bool fresh = i % 50 == 0;
            QFile::remove(path);
            WinApp *w = startState(fresh);
            writeFile(bytes);
            app->AppOpen();
            // On a failure the file is copied where it outlives the run.
            const auto where = [&] {
                const QString dir = qEnvironmentVariable("PRAVENTO_TEST_TMP", QDir::tempPath());
                const QString copy = QDir(dir).filePath(QStringLiteral("damaged-%1-%2").arg(seed).arg(i));
                QFile::remove(copy);
                QFile::copy(kept, copy);
                return QStringLiteral("file %1 of seed %2 (kept as %3): ").arg(i).arg(seed).arg(copy);
            };

            QString error = checkRead(w, bytes, createdTop, createdLeft);
            QVERIFY2(error.isEmpty(), qPrintable(error.isEmpty() ? error : where() + error));
            const State first = windowState(w);

            app->AppClose();
            const QByteArray written = readFile();
            error = checkWritten(written, first);
            QVERIFY2(error.isEmpty(), qPrintable(error.isEmpty() ? error : where() + error));

            // Read back: the same state, and the same bytes again.
            w = read(fresh);
            State expected = first;
            for (QString &t : expected.texts)
                t = asOneLine(t);
            const State again = windowState(w);
            QVERIFY2(again == expected,
                     qPrintable(again == expected ? QString() : where() + QStringLiteral("read back differs: ") + diff(expected, again)));
            app->AppClose();
            if (readFile() != written)
                QFAIL(qPrintable(where() + QStringLiteral("a second write differs from the first")));
        }
        QFile::remove(kept);
    }
};

PRAVENTO_TEST_MAIN(TestRobustSettings)
#include "tst_robust_settings.moc"
