#include "widgets/DesignedLook.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

namespace {

// Fusion's light colours, role by role: the active and inactive groups
// share one colour, the disabled group has its own.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

constexpr QRgb kOpaque = 0xff000000;
constexpr RoleColours kLightColours[] = {
    {QPalette::WindowText, kOpaque | 0x000000, kOpaque | 0xbebebe},
    {QPalette::Button, kOpaque | 0xefefef, kOpaque | 0xefefef},
    {QPalette::Light, kOpaque | 0xffffff, kOpaque | 0xffffff},
    {QPalette::Midlight, kOpaque | 0xcacaca, kOpaque | 0xcacaca},
    {QPalette::Dark, kOpaque | 0x9f9f9f, kOpaque | 0xbebebe},
    {QPalette::Mid, kOpaque | 0xb8b8b8, kOpaque | 0xb8b8b8},
    {QPalette::Text, kOpaque | 0x000000, kOpaque | 0xbebebe},
    {QPalette::BrightText, kOpaque | 0xffffff, kOpaque | 0xffffff},
    {QPalette::ButtonText, kOpaque | 0x000000, kOpaque | 0xbebebe},
    {QPalette::Base, kOpaque | 0xffffff, kOpaque | 0xefefef},
    {QPalette::Window, kOpaque | 0xefefef, kOpaque | 0xefefef},
    {QPalette::Shadow, kOpaque | 0x767676, kOpaque | 0xb1b1b1},
    {QPalette::Highlight, kOpaque | 0x308cc6, kOpaque | 0x919191},
    {QPalette::HighlightedText, kOpaque | 0xffffff, kOpaque | 0xffffff},
    {QPalette::Link, kOpaque | 0x0000ff, kOpaque | 0x0000ff},
    {QPalette::LinkVisited, kOpaque | 0xff00ff, kOpaque | 0xff00ff},
    {QPalette::AlternateBase, kOpaque | 0xf7f7f7, kOpaque | 0xf7f7f7},
    {QPalette::ToolTipBase, kOpaque | 0xffffdc, kOpaque | 0xffffdc},
    {QPalette::ToolTipText, kOpaque | 0x000000, kOpaque | 0x000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

// The classes that a platform theme gives palettes or fonts of their own at
// start (Qt's tables of themed widgets), and the ones whose windows Qt opens
// by itself (a list's rows, a field's context menu, a tool tip). Once a
// class has a palette of its own, setting the application's palette no
// longer reaches it, so each is given the designed one back.
constexpr const char *kThemedClasses[] = {
    "QAbstractButton", "QToolButton", "QCheckBox",       "QRadioButton", "QHeaderView",
    "QAbstractItemView", "QMessageBoxLabel", "QTabBar",  "QLabel",       "QGroupBox",
    "QMenu",           "QMenuBar",    "QTextEdit",       "QTextControl", "QLineEdit",
    "QComboBox",       "QTipLabel",
};

bool classPalettesDiffer(const QPalette &p)
{
    for (const char *cls : kThemedClasses)
        if (QApplication::palette(cls) != p)
            return true;
    return false;
}

bool classFontsDiffer(const QFont &f)
{
    for (const char *cls : kThemedClasses)
        if (QApplication::font(cls) != f)
            return true;
    return false;
}

// Sets what differs from the design and nothing else: setting the same
// palette or font again would still make Qt tell every widget.
void applyDesignedLook()
{
    const QPalette &palette = designedPalette();
    if (QApplication::palette() != palette)
        QApplication::setPalette(palette);
    if (classPalettesDiffer(palette))
        for (const char *cls : kThemedClasses)
            QApplication::setPalette(palette, cls);
    if (QToolTip::palette() != palette)
        QToolTip::setPalette(palette);

    // Setting the application's font drops every class font; a font set
    // explicitly is also one that a theme change leaves alone.
    const QFont font = designedFont();
    if (QApplication::font() != font || classFontsDiffer(font))
        QApplication::setFont(font);
}

// Watches for a desktop changing the look while the program runs: a
// platform theme's change (a dark scheme at sunset, a new font), or a
// desktop's integration setting the application's palette or font.
class LookKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ThemeChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::ApplicationFontChange:
            keep();
            break;
        case QEvent::Show:
            // A tool tip takes the tool tips' palette once, when it is made.
            if (watched->inherits("QTipLabel")) {
                keep();
                static_cast<QWidget *>(watched)->setPalette(designedPalette());
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Giving the look back raises the same events again.
    void keep()
    {
        if (m_applying)
            return;
        m_applying = true;
        applyDesignedLook();
        m_applying = false;
    }

    bool m_applying = false;
};

} // namespace

QFont designedFont()
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(12);
    return f;
}

const QPalette &designedPalette()
{
    static const QPalette palette = [] {
        QPalette p;
        for (const RoleColours &c : kLightColours) {
            p.setColor(QPalette::Active, c.role, QColor::fromRgba(c.enabled));
            p.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.enabled));
            p.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
        }
        return p;
    }();
    return palette;
}

void keepDesignedLook()
{
    // The style first: a new style hands out its own palette.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A desktop's icon theme would put icons into a field's context menu,
    // and widen it for them; hicolor, the theme every icon theme builds on,
    // has none of those.
    QIcon::setThemeName(QStringLiteral("hicolor"));
    applyDesignedLook();
    qApp->installEventFilter(new LookKeeper(qApp));
}
