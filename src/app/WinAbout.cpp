/*
 * Builds the about window: a fixed-size picture backdrop, one clickable label per entry of the
 * link table, a version label and a default Ok button. The constructor runs layout, control
 * creation, the per-link tool tips, the version text and the menu update in that order, then shows
 * the window. The event filter sends enter, leave and press events on each link label to the
 * StaticTextN handlers, which take 1-based numbers. A press opens the link's scheme plus address
 * through a replaceable opener. Closing drops the single instance and re-enables the about menu
 * item.
 */
#include "app/WinAbout.h"
#include "widgets/WindowFrame.h"

#include "app/AboutLinks.h"
#include "widgets/MenuBar1.h"
#include "widgets/Pictures.h"
#include "widgets/PictureArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include <iterator>

namespace {
constexpr int kWidth = 650;
constexpr int kHeight = 375;

// A function-local static, so the opener exists on first use. An empty opener means openAddress
// falls back to the desktop default.
WinAbout::UrlOpener &urlOpener()
{
    static WinAbout::UrlOpener opener;
    return opener;
}

void openAddress(const QUrl &url)
{
    // An empty std::function converts to false, which selects QDesktopServices::openUrl.
    if (urlOpener())
        urlOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

using AboutLinks::kLinks;
}

QString WinAbout::productWebAddress()
{
    return QString::fromUtf8(kLinks[AboutLinks::kProduct].address);
}

QString WinAbout::contactMailAddress()
{
    return QString::fromUtf8(kLinks[AboutLinks::kMail].address);
}

QString WinAbout::makerWebAddress()
{
    return QString::fromUtf8(kLinks[AboutLinks::kMaker].address);
}

void WinAbout::setUrlOpener(UrlOpener opener)
{
    // Passing an empty function here restores the default in openAddress.
    urlOpener() = std::move(opener);
}

WinAbout::WinAbout()
{
    setObjectName(QStringLiteral("WinAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Layout must come first because it creates m_content, which every label is parented to. The
    // tool tip and version steps then need the labels that CreateControls fills in.
    Layout();
    CreateControls();
    // The handlers number links from 1, so n runs from 1 to the table size; n = 1 reaches
    // kLinks[0].
    for (int n = 1; n <= int(std::size(kLinks)); ++n)
        StaticTextN_Open(n);
    StaticText4_Open();
    Event_Open();
    show();
}

WinAbout::~WinAbout() = default;

void WinAbout::Layout()
{
    // A document window with a close box; no minimise or maximise button, not
    // resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *content = new PictureArea(this);
    content->setObjectName(QStringLiteral("WinAboutContent"));
    content->setBackdrop(pictureGetter<Picture::nevjegy>);
    content->setFixedSize(kWidth, kHeight);
    m_content = content;
    setWindowTitle(QStringLiteral("Pravento: Névjegy"));
    frameWindow(this, m_content);
}

void WinAbout::CreateControls()
{
    for (int i = 0; i < int(std::size(kLinks)); ++i) {
        auto *l = new QLabel(m_content);
        l->setObjectName(QString::fromLatin1(kLinks[i].area));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setGeometry(kLinks[i].rect);
        // Routes the label's events to eventFilter.
        l->installEventFilter(this);
        // m_links[i] matches kLinks[i] by index; the handlers and eventFilter rely on this.
        m_links[i] = l;
    }

    m_ok = new QPushButton(QStringLiteral("Ok"), m_content);
    m_ok->setObjectName(QStringLiteral("PushButton1"));
    m_ok->setGeometry(510, 340, 120, 20);
    // The window's default button: Return presses it (keyPressEvent).
    m_ok->setAutoDefault(true);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    m_version = new QLabel(QStringLiteral("Untitled"), m_content);
    m_version->setObjectName(QStringLiteral("StaticText4"));
    m_version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_version->setGeometry(368, 345, 130, 20);
}

QLabel *WinAbout::label(const QString &name) const
{
    // Searches direct children only, which is where CreateControls puts the link and version
    // labels.
    if (QLabel *l = m_content->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly))
        return l;
    // qFatal does not return, so no return statement follows.
    qFatal("The about window has no label named \"%s\"", qUtf8Printable(name));
}

// ---- events -------------------------------------------------------------------

void WinAbout::StaticTextN_MouseEnter(int n)
{
    // n is 1-based: n = 1 is m_links[0].
    m_links[n - 1]->setCursor(Qt::PointingHandCursor);
}

void WinAbout::StaticTextN_MouseExit(int n)
{
    m_links[n - 1]->setCursor(Qt::ArrowCursor);
}

void WinAbout::StaticTextN_Open(int n)
{
    // The tool tips are in English, unlike the rest of the program. They show
    // the address as the user knows it, without the "mailto:" it is opened with.
    const AboutLinks::Link &link = kLinks[n - 1];
    // The tool tip is the tip text followed by the bare address; only StaticTextN_MouseDown adds
    // the scheme.
    m_links[n - 1]->setToolTip(QString::fromUtf8(link.tip) + QString::fromUtf8(link.address));
}

void WinAbout::StaticTextN_MouseDown(int n)
{
    const AboutLinks::Link &link = kLinks[n - 1];
    // The scheme is put in front of the address here, so the address itself stays plain.
    openAddress(QUrl(QString::fromUtf8(link.scheme) + QString::fromUtf8(link.address)));
}

void WinAbout::PushButton1_Action()
{
    close();
}

void WinAbout::StaticText4_Open()
{
    // With an empty application version the label shows only the prefix.
    m_version->setText(QStringLiteral("Ver.: ") + QCoreApplication::applicationVersion());
}

void WinAbout::Event_Open()
{
    // Event_Close undoes this.
    MenuBar1::instance()->setAutoEnable(QStringLiteral("AboutItem"), false);
}

void WinAbout::Event_Close()
{
    MenuBar1::instance()->setAutoEnable(QStringLiteral("AboutItem"), true);
}

bool WinAbout::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < int(std::size(kLinks)); ++i) {
        if (watched != m_links[i])
            continue;
        switch (event->type()) {
        case QEvent::Enter:
            StaticTextN_MouseEnter(i + 1);
            break;
        case QEvent::Leave:
            StaticTextN_MouseExit(i + 1);
            break;
        case QEvent::MouseButtonPress: {
            // On the press itself, not on release.
            StaticTextN_MouseDown(i + 1);
            // Returning true consumes the press, so the label itself never receives it.
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WinAbout::closeEvent(QCloseEvent *event)
{
    // The base implementation accepts the event. The check keeps a refused close from dropping the
    // instance or re-enabling the menu item.
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The window is deleted later; from now on the accessor makes a new one.
    forget();
    Event_Close();
}

void WinAbout::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, so Return and Enter run PushButton1_Action and close the window
        // like the button does.
        m_ok->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
