#include "app/WinAbout.h"
#include "app/WindowFrame.h"

#include "app/MenuBar1.h"
#include "app/Pictures.h"
#include "app/PictureArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {
WinAbout *g_about = nullptr;

constexpr int kWidth = 650;
constexpr int kHeight = 375;

WinAbout::UrlOpener &urlOpener()
{
    static WinAbout::UrlOpener opener;
    return opener;
}

void openAddress(const QUrl &url)
{
    if (urlOpener())
        urlOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

// The three link areas: empty labels over the link texts of the about
// picture, in creation order.
struct LinkRow {
    const char *name;
    QRect geometry;
};
const LinkRow kLinks[3] = {
    {"StaticText1", QRect(17, 300, 150, 14)},   // product web address
    {"StaticText2", QRect(17, 317, 148, 14)},   // contact mail address
    {"StaticText3", QRect(219, 349, 50, 13)},   // maker web address
};
}

QString WinAbout::productWebAddress()
{
    return QStringLiteral("https://pravento.example/");
}

QString WinAbout::contactMailAddress()
{
    return QStringLiteral("info@pravento.example");
}

QString WinAbout::makerWebAddress()
{
    return QStringLiteral("https://maker.example/");
}

void WinAbout::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

WinAbout *WinAbout::instance()
{
    if (!g_about)
        new WinAbout;
    return g_about;
}

bool WinAbout::exists()
{
    return g_about != nullptr;
}

WinAbout::WinAbout()
{
    g_about = this;
    setObjectName(QStringLiteral("WinAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    for (int n = 1; n <= 3; ++n)
        StaticTextN_Open(n);
    StaticText4_Open();
    Event_Open();
    show();
}

WinAbout::~WinAbout()
{
    if (g_about == this)
        g_about = nullptr;
}

void WinAbout::Layout()
{
    // A document window with a close box; no minimise or maximise button, not
    // resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *content = new PictureArea(this);
    content->setObjectName(QStringLiteral("WinAboutContent"));
    content->setBackdrop(nevjegy);
    content->setFixedSize(kWidth, kHeight);
    m_content = content;
    setWindowTitle(QStringLiteral("Pravento: Névjegy"));
    m_menuBar = frameWindow(this, m_content);
}

void WinAbout::CreateControls()
{
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(m_content);
        l->setObjectName(QString::fromLatin1(kLinks[i].name));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setGeometry(kLinks[i].geometry);
        l->installEventFilter(this);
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
    return m_content->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
}

// ---- events -------------------------------------------------------------------

void WinAbout::StaticTextN_MouseEnter(int n)
{
    m_links[n - 1]->setCursor(Qt::PointingHandCursor);
}

void WinAbout::StaticTextN_MouseExit(int n)
{
    m_links[n - 1]->setCursor(Qt::ArrowCursor);
}

void WinAbout::StaticTextN_Open(int n)
{
    // The tool tips are in English, unlike the rest of the program.
    QString tip;
    switch (n) {
    case 1: tip = QStringLiteral("Go to: ") + productWebAddress(); break;
    case 2: tip = QStringLiteral("Send mail to ") + contactMailAddress(); break;
    case 3: tip = QStringLiteral("Go to: ") + makerWebAddress(); break;
    }
    m_links[n - 1]->setToolTip(tip);
}

bool WinAbout::StaticTextN_MouseDown(int n, int, int)
{
    switch (n) {
    case 1: openAddress(QUrl(productWebAddress())); break;
    case 2: openAddress(QUrl(QStringLiteral("mailto:") + contactMailAddress())); break;
    case 3: openAddress(QUrl(makerWebAddress())); break;
    }
    return false;
}

void WinAbout::PushButton1_Action()
{
    close();
}

void WinAbout::StaticText4_Open()
{
    m_version->setText(QStringLiteral("Ver.: ") + QCoreApplication::applicationVersion());
}

void WinAbout::Event_Open()
{
    MenuBar1::instance()->setAutoEnable(QStringLiteral("AboutItem"), false);
}

void WinAbout::Event_Close()
{
    MenuBar1::instance()->setAutoEnable(QStringLiteral("AboutItem"), true);
}

bool WinAbout::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 3; ++i) {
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
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            StaticTextN_MouseDown(i + 1, at.x(), at.y());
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
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The window is deleted later; from now on the accessor makes a new one.
    if (g_about == this)
        g_about = nullptr;
    Event_Close();
}

void WinAbout::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_ok->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
