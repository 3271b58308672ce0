// The settings file "Pravento prefs": 73 lines, one value a line, its
// meaning given by its position alone.
//
//   1, 2    the main window's top and left
//   3, 4    reserved: written empty, discarded when read
//   5       the page shown
//   6..22   the chosen row of PopupMenu1..PopupMenu17
//   23..72  the text of TextField1..TextField50
//   73      "1" while the help box is shown, "0" while it is hidden
//
// UTF-8, every line ended by "\n". The reader restores each value by setting
// its control, whose own change handling stores it back into App exactly as
// a user's change would; App itself takes only the help state.
#include "app/App.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSaveFile>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>

#include <limits>
#include <optional>

namespace {
constexpr int kLines = 73;
constexpr int kLists = 17;
constexpr int kFields = 50;
constexpr int kPages = 7;

// Line numbers (1-based) of the first list and the first field.
constexpr int kFirstListLine = 6;
constexpr int kFirstFieldLine = 23;
constexpr int kHelpLine = 73;

// The number a number line holds, or nothing when the line is no whole
// decimal number within 32 bits. Blanks around it are allowed, as a hand
// edit may leave them; an empty line is 0.
std::optional<int32_t> numberIn(const QString &line)
{
    const QString s = line.trimmed();
    if (s.isEmpty())
        return 0;
    int i = 0;
    bool negative = false;
    if (s.at(0) == QLatin1Char('-') || s.at(0) == QLatin1Char('+')) {
        negative = s.at(0) == QLatin1Char('-');
        i = 1;
    }
    if (i == s.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value);
}

// A window whose title strip lies on no screen could never be dragged back
// into view (a monitor unplugged since the last run, a damaged file).
// Worked out in 64 bits: a position near either end of the 32-bit range
// plus the strip's size would overflow an int (QRect's edges are ints).
bool titleStripOnSomeScreen(int left, int top, int width)
{
    const int64_t l = left, t = top, r = l + width, b = t + 30;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        if (l < int64_t(g.x()) + g.width() && r > g.x() && t < int64_t(g.y()) + g.height() && b > g.y())
            return true;
    }
    return false;
}

// One line of the file from a field's text: a line break inside the text
// would shift every later line, so each one becomes a blank.
QString asOneLine(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// Reads up to 73 lines; a file that ends early goes on with empty lines.
// A line ended by "\r\n" (a file edited elsewhere) loses the "\r" too.
QStringList readLines(QFile &file)
{
    QStringList lines;
    while (lines.size() < kLines && !file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.isEmpty() && file.error() != QFileDevice::NoError)
            break;
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromUtf8(line));
    }
    while (lines.size() < kLines)
        lines.append(QString());
    return lines;
}

void setListRow(QComboBox *list, const QString &line)
{
    if (!list)
        return;
    // A row the list does not have is not taken: the list keeps its design
    // choice, as if the line had not been there.
    const std::optional<int32_t> row = numberIn(line);
    if (row && *row >= 0 && *row < list->count())
        list->setCurrentIndex(*row);
}
}

QString App::settingsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("Pravento prefs"));
}

void App::AppOpen()
{
    // Reading the position creates the main window, hidden, before anything
    // is restored into it; its open event has set the default number format.
    WinApp *w = WinApp::instance();
    pwt = w->Top();
    pwl = w->Left();

    // The defaults equal the freshly created window's design state, so a line
    // that holds what its control already shows needs no event to reach App.
    ppage = 0;
    for (int i = 0; i < kLists - 1; ++i)
        pp[size_t(i)] = (i == 3 || i == 4 || i == 5) ? 5 : 0;
    pp[16] = 2;
    for (QString &t : tf)
        t.clear();
    phlp = true;

    const QString path = settingsPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = readLines(file);
    file.close();

    // Lines 1 and 2. Setting top and left raises the moved event, which
    // stores them in App (setTop/setLeft do so while the window is hidden).
    const std::optional<int32_t> top = numberIn(lines.at(0));
    const std::optional<int32_t> left = numberIn(lines.at(1));
    if ((top || left)
        && titleStripOnSomeScreen(left.value_or(w->Left()), top.value_or(w->Top()),
                                  w->frameGeometry().width())) {
        if (top)
            w->setTop(*top);
        if (left)
            w->setLeft(*left);
    }

    // Lines 3 and 4 are reserved.

    // Line 5: the page; the panel's change event stores it.
    if (QStackedWidget *panel = w->pagePanel()) {
        const std::optional<int32_t> page = numberIn(lines.at(4));
        if (page && *page >= 0 && *page < kPages && *page < panel->count())
            panel->setCurrentIndex(*page);
    }

    // Lines 6 to 22, in list order: PopupMenu14 refills PopupMenu15 before
    // line 20 chooses among the new rows.
    for (int n = 1; n <= kLists; ++n)
        setListRow(w->list(QStringLiteral("PopupMenu%1").arg(n)),
                   lines.at(kFirstListLine - 1 + n - 1));

    // Lines 23 to 72, in field order: the first-stage inputs of the last page
    // empty TextField49 and TextField50 when they change, so those two come
    // back after them and keep their text.
    for (int n = 1; n <= kFields; ++n)
        if (QLineEdit *f = w->field(QStringLiteral("TextField%1").arg(n)))
            f->setText(lines.at(kFirstFieldLine - 1 + n - 1));

    // Line 73: only the help state is App's own. The layout follows when the
    // splash window's timer shows the main window.
    if (lines.at(kHelpLine - 1) == QLatin1String("0"))
        phlp = false;
}

void App::AppClose()
{
    // Only App's fields are written, never the windows: the main window may
    // already be gone when the application closes.
    QByteArray text;
    const auto line = [&text](const QString &s) {
        text += s.toUtf8();
        text += '\n';
    };
    line(QString::number(pwt));
    line(QString::number(pwl));
    line(QString());
    line(QString());
    line(QString::number(ppage));
    for (uint8_t row : pp)
        line(QString::number(row));
    for (const QString &t : tf)
        line(asOneLine(t));
    line(phlp ? QStringLiteral("1") : QStringLiteral("0"));

    const QString path = settingsPath();
    if (path.isEmpty())
        return;
    // Written beside the old file and renamed over it: a failed write (full
    // disk, no permission, a crash) leaves the previous file whole. Nothing
    // here stops the quit.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Without a commit the new file is discarded and the old one stays. The
    // explicit flush matters: a write that stops part-way at the flush inside
    // commit() (a full disk) is not reported by commit(), which would then put
    // the short file in place of the old one.
    if (file.write(text) == text.size() && file.flush())
        file.commit();
}
