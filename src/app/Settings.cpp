// The settings file "Pravento prefs": one value a line, its meaning given by
// its position alone; UTF-8, every line ended by "\n". kFileLines below says
// which line holds what.
//
// The reader restores each value by setting its control, whose own change
// handling stores it back into App exactly as a user's change would; App
// itself takes only the help state.
#include "app/App.h"
#include "files/Folder.h"
#include "files/LimitedLines.h"
#include "files/RegularFile.h"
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

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// What a run of lines holds.
enum class Holds {
    Top,         // App::pwt: the main window's top edge
    Left,        // App::pwl: its left edge
    Reserved,    // written empty, discarded when read
    Page,        // App::ppage: the page shown
    ListRow,     // App::pp: the chosen row of each list, in list order
    FieldText,   // App::tf: the text of each field, in field order, unchanged
    HelpShown,   // App::phlp: "1" while the help box is shown, "0" while hidden
};

// What a line's value is before the file is read: the freshly created main
// window's state, so a line that holds what its control already shows needs
// no event to reach App.
enum class Default {
    None,
    WindowTop,      // where the main window was placed when it was created
    WindowLeft,
    DesignChoice,   // the control's design choice in the control tables
    DesignText,     // the control's design text in the control tables
    Shown,          // the help box, as designed
};

struct FileLine {
    int first;             // line number (from 1) of the run's first line
    int count;             // lines in the run: one, or one per numbered control
    Holds holds;
    const char *control;   // the control the line restores; "%1" is the number, from 1
    Default byDefault;
};

// The file, line by line. The order of the runs is the order of the restore
// too: PopupMenu14 refills PopupMenu15 before PopupMenu15's line chooses
// among the new rows, and the first-stage inputs of the last page empty
// TextField49 and TextField50 when they change, so those two come back after
// them and keep their text.
constexpr FileLine kFileLines[] = {
    {1, 1, Holds::Top, "WinApp", Default::WindowTop},
    {2, 1, Holds::Left, "WinApp", Default::WindowLeft},
    {3, 2, Holds::Reserved, "", Default::None},
    {5, 1, Holds::Page, "PagePanel2", Default::DesignChoice},
    {6, App::kLists, Holds::ListRow, "PopupMenu%1", Default::DesignChoice},
    {23, App::kFields, Holds::FieldText, "TextField%1", Default::DesignText},
    {73, 1, Holds::HelpShown, "GroupBox1", Default::Shown},
};

constexpr bool linesFollowOn()
{
    int next = 1;
    for (const FileLine &l : kFileLines) {
        if (l.first != next || l.count < 1)
            return false;
        next += l.count;
    }
    return true;
}
static_assert(linesFollowOn(), "each run of lines starts where the one before ends");

constexpr int kLines = std::end(kFileLines)[-1].first + std::end(kFileLines)[-1].count - 1;

// The line number of the one line that holds `holds`.
constexpr int lineOf(Holds holds)
{
    for (const FileLine &l : kFileLines)
        if (l.holds == holds)
            return l.first;
    return 0;
}

// The name of the k-th control (from 0) of a run.
QString controlName(const FileLine &l, int k)
{
    const QString name = QString::fromLatin1(l.control);
    return name.contains(QLatin1String("%1")) ? name.arg(k + 1) : name;
}

// The window's title strip, the part the user grabs to drag it: a remembered
// position counts only where this much of it lies on one screen's available
// area, so that the window can be seen and moved (a monitor unplugged since
// the last run, a damaged file).
constexpr int kStripWidth = 100;
constexpr int kStripHeight = 30;

// Worked out in 64 bits: a position near either end of the 32-bit range
// plus the strip's size would overflow an int (QRect's edges are ints).
bool titleStripOnSomeScreen(int left, int top, int width)
{
    const int64_t l = left, t = top, r = l + width, b = t + kStripHeight;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        const int64_t al = a.x(), at = a.y(), ar = al + a.width(), ab = at + a.height();
        const int64_t across = std::min(r, ar) - std::max(l, al);
        const int64_t down = std::min(b, ab) - std::max(t, at);
        if (across >= kStripWidth && down >= kStripHeight)
            return true;
    }
    return false;
}

// One line on standard error about the settings file; the program goes on.
void report(const QString &what, const QString &path, const QString &reason)
{
    std::fprintf(stderr, "Pravento: %s \"%s\": %s\n", qUtf8Printable(what), qUtf8Printable(path),
                 qUtf8Printable(reason));
    std::fflush(stderr);
}

// The longest number line that is read: a 32-bit number with its sign is
// 11 characters, the rest is room for blanks around it. A longer line is no
// number, whatever it holds: a long run of digits is never cut down to a
// number that fits.
constexpr int kNumberLineLength = 64;

// The number a number line holds, or nothing when the line is no whole
// decimal number within 32 bits. Blanks around it are allowed, as a hand
// edit may leave them; an empty line is 0.
std::optional<int32_t> numberIn(const LimitedLine &line)
{
    if (!line.whole)
        return std::nullopt;
    const QString s = line.text.trimmed();
    if (s.isEmpty())
        return 0;
    // QString::toInt reads only up to a NUL and takes what stands before
    // it: "3", a NUL and anything after would read as 3. No other character
    // stops it early.
    if (s.contains(QChar(u'\0')))
        return std::nullopt;
    bool ok = false;
    const int32_t value = s.toInt(&ok);
    return ok ? std::optional<int32_t>(value) : std::nullopt;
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

// How much of each line its control can take, in UTF-16 units (the length
// of a QString): a field's text as much as the field holds (QLineEdit's
// maxLength), a number line kNumberLineLength, a reserved line nothing.
std::vector<int> lineLimits(WinApp *w)
{
    std::vector<int> limits;
    for (const FileLine &l : kFileLines) {
        for (int k = 0; k < l.count; ++k) {
            switch (l.holds) {
            case Holds::Reserved: limits.push_back(0); break;
            case Holds::FieldText: limits.push_back(w->field(controlName(l, k))->maxLength()); break;
            default: limits.push_back(kNumberLineLength); break;
            }
        }
    }
    return limits;
}

void setListRow(QComboBox *list, const LimitedLine &line)
{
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

    // Every line's field of App takes its default.
    for (const FileLine &l : kFileLines) {
        for (int k = 0; k < l.count; ++k) {
            const QByteArray name = controlName(l, k).toLatin1();
            int32_t number = 0;
            QString text;
            switch (l.byDefault) {
            case Default::None: break;
            case Default::WindowTop: number = w->Top(); break;
            case Default::WindowLeft: number = w->Left(); break;
            case Default::DesignChoice: number = designRow(name.constData()).choice; break;
            case Default::DesignText: text = QString::fromUtf8(designRow(name.constData()).text); break;
            case Default::Shown: number = 1; break;
            }
            switch (l.holds) {
            case Holds::Top: pwt = number; break;
            case Holds::Left: pwl = number; break;
            case Holds::Reserved: break;
            case Holds::Page: ppage = uint8_t(number); break;
            case Holds::ListRow: pp[size_t(k)] = uint8_t(number); break;
            case Holds::FieldText: tf[size_t(k)] = text; break;
            case Holds::HelpShown: phlp = number != 0; break;
            }
        }
    }

    restoreSettingsFile(w);
    // From here on App holds the user's state (or the defaults, where there
    // was no file to read): the quit saves it.
    m_saveDue = true;
}

void App::restoreSettingsFile(WinApp *w)
{
    m_unreadSettings = {};
    const QString path = settingsPath();
    if (path.isEmpty())
        return;
    QFile file;
    const PathFound opened = openRegularFile(file, path);
    switch (opened.kind) {
    case PathKind::Regular:
        break;
    case PathKind::Missing:
        return;   // no file yet: the defaults stand, and the quit writes one
    case PathKind::NotRegular:
        // Left alone: the quit finds it is no regular file either.
        report(QStringLiteral("settings not read from"), path, opened.reason);
        return;
    case PathKind::Failed:
        report(QStringLiteral("settings not read from"), path, opened.reason);
        m_unreadSettings = {path, opened.reason};
        return;
    }
    // A file that cannot be read to its end is not taken in part either: the
    // run starts as with no file, and the quit leaves the file as it is.
    const std::optional<std::vector<LimitedLine>> read = readLimitedLines(file, lineLimits(w));
    if (!read) {
        report(QStringLiteral("settings not read from"), path, file.errorString());
        m_unreadSettings = {path, file.errorString()};
        return;
    }
    file.close();
    const std::vector<LimitedLine> &lines = *read;

    // The position first, its two lines together: it is taken only where the
    // window's title strip lands on a screen. Setting top and left raises the
    // moved event, which stores them in App (setTop/setLeft do so while the
    // window is hidden).
    const std::optional<int32_t> top = numberIn(lines.at(size_t(lineOf(Holds::Top) - 1)));
    const std::optional<int32_t> left = numberIn(lines.at(size_t(lineOf(Holds::Left) - 1)));
    if ((top || left)
        && titleStripOnSomeScreen(left.value_or(w->Left()), top.value_or(w->Top()),
                                  w->frameGeometry().width())) {
        if (top)
            w->setTop(*top);
        if (left)
            w->setLeft(*left);
    }

    // The other lines in file order, each set into its control, whose change
    // event stores it in App before the next line is read.
    for (const FileLine &l : kFileLines) {
        for (int k = 0; k < l.count; ++k) {
            const LimitedLine &line = lines.at(size_t(l.first - 1 + k));
            const QString name = controlName(l, k);
            switch (l.holds) {
            case Holds::Top:
            case Holds::Left:
            case Holds::Reserved:
                break;
            case Holds::Page: {
                QStackedWidget *panel = w->pagePanel();
                const std::optional<int32_t> page = numberIn(line);
                if (page && *page >= 0 && *page < panel->count())
                    panel->setCurrentIndex(*page);
                break;
            }
            case Holds::ListRow:
                setListRow(w->list(name), line);
                break;
            case Holds::FieldText:
                w->field(name)->setText(line.text);
                break;
            case Holds::HelpShown:
                // Only the flag: the layout follows when the splash window's
                // timer shows the main window.
                if (line.text == QLatin1String("0"))
                    phlp = false;
                break;
            }
        }
    }
}

void App::AppClose()
{
    // Only App's fields are written, never the windows: the main window may
    // already be gone when the application closes.
    QByteArray text;
    for (const FileLine &l : kFileLines) {
        for (int k = 0; k < l.count; ++k) {
            QString line;
            switch (l.holds) {
            case Holds::Top: line = QString::number(pwt); break;
            case Holds::Left: line = QString::number(pwl); break;
            case Holds::Reserved: break;
            case Holds::Page: line = QString::number(ppage); break;
            case Holds::ListRow: line = QString::number(pp[size_t(k)]); break;
            case Holds::FieldText: line = asOneLine(tf[size_t(k)]); break;
            case Holds::HelpShown: line = phlp ? QStringLiteral("1") : QStringLiteral("0"); break;
            }
            text += line.toUtf8();
            text += '\n';
        }
    }

    const QString path = settingsPath();
    if (path.isEmpty())
        return;
    // A file that was there at the start but could not be read holds the
    // user's settings, which this run never saw: replacing it with the
    // defaults and this run's changes would lose them.
    if (path == m_unreadSettings.path) {
        report(QStringLiteral("settings not saved to"), path,
               QStringLiteral("left as it was, since it could not be read at the start (%1)")
                   .arg(m_unreadSettings.reason));
        return;
    }
    // Written where nothing is yet, where a link leads to nothing yet (the
    // file is then written where the link leads, and the link stays), or
    // where the path leads to a regular file. A pipe, a device, a socket or
    // a folder there would be replaced by the new file.
    const PathFound there = whatIsAt(path);
    if (there.kind != PathKind::Regular && there.kind != PathKind::Missing) {
        report(QStringLiteral("settings not saved to"), path, there.reason);
        return;
    }
    // Written beside the old file and renamed over it: a failed write (full
    // disk, no permission, a file-size limit, a crash) leaves the previous
    // file whole. A failure is reported in one line, with the reason of the
    // first step that failed; nothing here stops the quit. A settings folder
    // that cannot be made is reported with its own reason: opening the file
    // would only find the folder missing.
    QString reason;
    if (!makeFolder(QFileInfo(path).absolutePath(), &reason)) {
        report(QStringLiteral("settings not saved to"), path, reason);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        report(QStringLiteral("settings not saved to"), path, file.errorString());
        return;
    }
    // Unbuffered, each write goes to the file at once: a write that stops
    // part-way (a full disk, a file-size limit) returns short with no error,
    // and writing the rest then fails with the reason. Without a commit the
    // new file is discarded and the old one stays.
    for (qint64 done = 0; done < text.size();) {
        const qint64 written = file.write(text.constData() + done, text.size() - done);
        if (written <= 0) {
            report(QStringLiteral("settings not saved to"), path, file.errorString());
            return;
        }
        done += written;
    }
    if (!file.commit())
        report(QStringLiteral("settings not saved to"), path, file.errorString());
}
