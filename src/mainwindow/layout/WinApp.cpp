#include "mainwindow/layout/WinApp.h"

#include "mainwindow/layout/PageTable.h"
#include "widgets/DesignedLook.h"
#include "widgets/WindowFrame.h"
#include "widgets/MenuBar1.h"
#include "widgets/Pictures.h"
#include "widgets/PictureArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

namespace {
constexpr int kWidth = 980;
constexpr int kHeight = kWithHelpBox.contentHeight;   // the window as created: help box shown

// The number in a design name: "TextField12" gives 12.
int numberOf(const QString &name)
{
    int i = name.size();
    while (i > 0 && name.at(i - 1).isDigit())
        --i;
    return name.mid(i).toInt();
}

bool isTextControl(Kind k)
{
    return k != Kind::Separator && k != Kind::PagePanel && k != Kind::Canvas;
}

// The tables in creation order: parents before children, the pages in page order.
std::vector<const ControlTable *> creationTables()
{
    std::vector<const ControlTable *> tables{&frameTopControls()};
    for (const PageTables &page : kPages)
        tables.push_back(&page.controls());
    tables.push_back(&frameBottomControls());
    return tables;
}
}

const ControlRow &designRow(const char *name)
{
    static const QHash<QByteArray, const ControlRow *> rows = [] {
        QHash<QByteArray, const ControlRow *> byName;
        for (const ControlTable *table : creationTables())
            for (const ControlRow &row : *table)
                byName.insert(QByteArray(row.name), &row);
        return byName;
    }();
    if (const ControlRow *row = rows.value(QByteArray::fromRawData(name, int(std::strlen(name)))))
        return *row;
    qFatal("The control tables have no control named \"%s\"", name);
}

void WinApp::destroyInstance()
{
    if (exists())
        delete instance();
}

WinApp::WinApp()
{
    setObjectName(QStringLiteral("WinApp"));
    Layout();
    CreateControls();
    Event_Open();
}

WinApp::~WinApp() = default;

void WinApp::Layout()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("WinAppContent"));
    m_content->setFixedSize(kWidth, kHeight);
    setWindowTitle(QStringLiteral("Pravento"));
    frameWindow(this, m_content);
}

void WinApp::CreateControls()
{
    for (const ControlTable *table : creationTables())
        for (const ControlRow &row : *table)
            createControl(row);
    applyTabOrder();
}

QWidget *WinApp::parentFor(const ControlRow &row, QPoint *origin) const
{
    const QString parent = QString::fromUtf8(row.parent);
    if (parent.isEmpty()) {
        *origin = QPoint(0, 0);
        return m_content;
    }
    if (parent.startsWith(QLatin1String("Page"))) {
        QStackedWidget *panel = pagePanel();
        const int k = numberOf(parent);
        *origin = panel->geometry().topLeft();
        return panel->widget(k - 1);
    }
    QWidget *box = control(parent);
    *origin = box->mapTo(m_content, QPoint(0, 0));
    return box;
}

void WinApp::createControl(const ControlRow &row)
{
    const QString name = QString::fromUtf8(row.name);
    QPoint origin;
    QWidget *parent = parentFor(row, &origin);
    QWidget *w = nullptr;
    const QString text = QString::fromUtf8(row.text);

    switch (row.kind) {
    case Kind::StaticText: {
        auto *l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        Qt::Alignment a = (row.flags & AlignCenter) ? Qt::AlignHCenter
                        : (row.flags & AlignRight) ? Qt::AlignRight : Qt::AlignLeft;
        if (row.flags & Multiline) {
            l->setWordWrap(true);
            a |= Qt::AlignTop;
        } else {
            a |= Qt::AlignVCenter;
        }
        l->setAlignment(a);
        l->setText(text);
        // Labels are black by design; most themes give black already.
        if (textColor(l) != QColor(Qt::black))
            setTextColor(l, Qt::black);
        w = l;
        break;
    }
    case Kind::TextField: {
        auto *f = new QLineEdit(parent);
        f->setText(text);
        w = f;
        break;
    }
    case Kind::PopupMenu: {
        auto *c = new QComboBox(parent);
        if (!text.isEmpty())
            c->addItems(text.split(QLatin1Char('\n')));
        c->setCurrentIndex(row.choice);
        w = c;
        break;
    }
    case Kind::Separator: {
        auto *s = new QFrame(parent);
        s->setFrameShape(row.width == 1 ? QFrame::VLine : QFrame::HLine);
        s->setFrameShadow(QFrame::Plain);
        s->setLineWidth(1);
        w = s;
        break;
    }
    case Kind::GroupBox: {
        auto *g = new QGroupBox(text, parent);
        w = g;
        break;
    }
    case Kind::BevelButton:
    case Kind::PushButton: {
        auto *b = new QPushButton(text, parent);
        if (row.kind == Kind::BevelButton) {
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
        } else {
            // The window's default button: Return presses it (keyPressEvent).
            b->setAutoDefault(true);
            b->setDefault(true);
        }
        w = b;
        break;
    }
    case Kind::Canvas: {
        auto *c = new PictureArea(parent);
        c->setFocusPolicy(Qt::NoFocus);
        if (name == QLatin1String("Canvas1"))
            c->setBackdrop(pictureGetter<Picture::raklap>);
        else if (name == QLatin1String("Canvas2"))
            c->setBackdrop(pictureGetter<Picture::roll>);
        w = c;
        break;
    }
    case Kind::PagePanel: {
        auto *p = new QStackedWidget(parent);
        for (int k = 1; k <= int(std::size(kPages)); ++k) {
            auto *page = new QWidget(p);
            page->setObjectName(QStringLiteral("Page%1").arg(k));
            p->addWidget(page);
        }
        p->setCurrentIndex(row.choice);
        w = p;
        break;
    }
    }

    w->setObjectName(name);
    m_controls.insert(name, w);
    m_tabIndex.insert(name, row.tabIndex);
    m_parentName.insert(name, QString::fromUtf8(row.parent));
    m_creationOrder.append(name);

    if (isTextControl(row.kind)) {
        QFont f = designedFont();
        // The design's text sizes come from a platform where a point is a
        // pixel; as points at Qt's 96 dpi they would overflow the 20 px rows
        // that the layout gives them, so they are applied as pixels.
        if (row.textSize > 0)
            f.setPixelSize(row.textSize);
        f.setBold(row.flags & Bold);
        // A control takes its parent's font unless it is given one, and
        // giving one costs a relayout (a list's popup and model included).
        // So only the controls whose font differs from what they inherit get
        // one: the titles, the bold labels and group boxes, and the labels of
        // a result box (whose bold caption font they would inherit).
        if (w->font() != f)
            w->setFont(f);
    }
    w->setGeometry(QRect(QPoint(row.left, row.top) - origin, QSize(row.width, row.height)));
    if (row.flags & Disabled)
        w->setEnabled(false);
    w->show();

    // Bound last: applying the design state above runs no handler.
    bindEvents(w, row);
}

void WinApp::bindEvents(QWidget *w, const ControlRow &row)
{
    const QString name = QString::fromUtf8(row.name);
    const int n = numberOf(name);
    switch (row.kind) {
    case Kind::TextField:
        w->installEventFilter(this);
        connect(static_cast<QLineEdit *>(w), &QLineEdit::textChanged, this,
                [this, n] { TextFieldN_TextChange(n); });
        break;
    case Kind::PopupMenu:
        w->installEventFilter(this);
        connect(static_cast<QComboBox *>(w), &QComboBox::currentIndexChanged, this,
                [this, n] { PopupMenuN_Change(n); });
        break;
    case Kind::PagePanel:
        connect(static_cast<QStackedWidget *>(w), &QStackedWidget::currentChanged, this,
                [this] { PagePanel2_Change(); });
        break;
    case Kind::PushButton:
        connect(static_cast<QPushButton *>(w), &QPushButton::clicked, this,
                [this] { PushButton1_Action(); });
        break;
    case Kind::BevelButton:
        connect(static_cast<QPushButton *>(w), &QPushButton::clicked, this,
                [this, n] { BevelButtonN_Action(n); });
        break;
    default:
        break;
    }
}

void WinApp::applyTabOrder()
{
    // Focus follows TabIndex within each parent; a container's children take
    // their turn where the container stands in its own parent's order.
    QHash<QString, QStringList> children;
    for (const QString &name : m_creationOrder)
        children[m_parentName.value(name)].append(name);
    for (int k = 1; k <= int(std::size(kPages)); ++k)
        children[QStringLiteral("PagePanel2")].append(QStringLiteral("Page%1").arg(k));
    for (QStringList &list : children)
        std::stable_sort(list.begin(), list.end(), [this](const QString &a, const QString &b) {
            return m_tabIndex.value(a, 0) < m_tabIndex.value(b, 0);
        });

    QList<QWidget *> chain;
    std::function<void(const QString &)> walk = [&](const QString &parent) {
        for (const QString &name : children.value(parent)) {
            QWidget *w = m_controls.value(name);
            if (w && w->focusPolicy() != Qt::NoFocus
                && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                    || qobject_cast<QPushButton *>(w)))
                chain.append(w);
            if (children.contains(name))
                walk(name);
        }
    };
    walk(QString());
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

// ---- controls by name -----------------------------------------------------

namespace {
template <class T>
T *ofKind(QWidget *w, const QString &name, const char *kind)
{
    if (T *t = qobject_cast<T *>(w))
        return t;
    qFatal("The main window has no %s named \"%s\"", kind, qUtf8Printable(name));
}
}

QWidget *WinApp::findControl(const QString &name) const
{
    return m_controls.value(name);
}

QWidget *WinApp::control(const QString &name) const
{
    return ofKind<QWidget>(findControl(name), name, "control");
}

QLabel *WinApp::label(const QString &name) const
{
    return ofKind<QLabel>(findControl(name), name, "label");
}

QLabel *WinApp::staticText(int n) const
{
    return label(QStringLiteral("StaticText%1").arg(n));
}

QLineEdit *WinApp::field(const QString &name) const
{
    return ofKind<QLineEdit>(findControl(name), name, "text field");
}

QComboBox *WinApp::list(const QString &name) const
{
    return ofKind<QComboBox>(findControl(name), name, "list");
}

QStackedWidget *WinApp::pagePanel() const
{
    return ofKind<QStackedWidget>(findControl(QStringLiteral("PagePanel2")),
                                  QStringLiteral("PagePanel2"), "page panel");
}

QPushButton *WinApp::button(const QString &name) const
{
    return ofKind<QPushButton>(findControl(name), name, "button");
}

QAction *WinApp::ShowHideHelpItem() const
{
    return MenuBar1::instance()->item(QStringLiteral("ShowHideHelpItem"));
}

void WinApp::setTextColor(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QColor WinApp::textColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// ---- geometry ---------------------------------------------------------------

int WinApp::Top() const
{
    return pos().y();
}

int WinApp::Left() const
{
    return pos().x();
}

void WinApp::setTop(int top)
{
    move(pos().x(), top);
    if (!isVisible())
        Event_Moved();
}

void WinApp::setLeft(int left)
{
    move(left, pos().y());
    if (!isVisible())
        Event_Moved();
}

int WinApp::contentHeight() const
{
    return m_content->height();
}

void WinApp::setContentHeight(int height)
{
    m_content->setFixedHeight(height);
    layout()->activate();   // the frame's layout: the window takes the new height at once
}

void WinApp::minimise()
{
    // Qt hands a hidden window's geometry to the window system only as the
    // window shows, and under X11 a geometry change brings a minimised
    // window back: minimised now, the window would come up normal whenever
    // its place or height changed before it showed (a remembered position,
    // the help box remembered hidden or toggled). So the minimise waits for
    // the window's own show, after its geometry and before it is mapped.
    if (!isVisible()) {
        m_minimiseAtShow = true;
        return;
    }
    setWindowState((windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
}

void WinApp::prepareFirstShow()
{
    if (isVisible())
        return;
    // The whole window painted once into an image that is thrown away: the
    // widgets polished and laid out, the fonts loaded, the glyphs
    // rasterised into Qt's caches, the pictures decoded. The paint on the
    // screen draws from those caches then. Not its native window: made now,
    // it would take a later change of height (the help box remembered
    // hidden) only at the show, where the window manager then places it by
    // the client's corner, up by its title bar.
    QImage scratch(size(), QImage::Format_ARGB32_Premultiplied);
    render(&scratch);
}

void WinApp::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Each widget shown posts a later update of itself. Where the window
    // system's expose of the new window is handled before those updates,
    // the window paints whole at the expose and whole again at them;
    // delivered now, they only mark what the expose paints once.
    if (visible)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void WinApp::showEvent(QShowEvent *event)
{
    // The native window exists from here on; its show comes next.
    if (m_minimiseAtShow) {
        if (QWindow *handle = windowHandle())
            handle->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

// ---- Qt events to design events -------------------------------------------

bool WinApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Show && m_minimiseAtShow) {
            // Shown to Qt by now, not yet mapped.
            m_minimiseAtShow = false;
            watched->removeEventFilter(this);
            minimise();
        }
        return false;
    }
    const QString name = watched->objectName();
    const bool isField = qobject_cast<QLineEdit *>(watched) != nullptr;
    const bool isList = qobject_cast<QComboBox *>(watched) != nullptr;
    if (!isField && !isList)
        return QWidget::eventFilter(watched, event);
    const int n = numberOf(name);
    switch (event->type()) {
    case QEvent::Enter:
        isField ? TextFieldN_MouseEnter(n) : PopupMenuN_MouseEnter(n);
        break;
    case QEvent::Leave:
        isField ? TextFieldN_MouseExit() : PopupMenuN_MouseExit();
        break;
    case QEvent::KeyPress:
        // Some desktops (GNOME's platform theme) make Return open a focused
        // list, as Space does; here Return calculates wherever the focus is.
        if (isList && pressDefaultButton(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::Wheel:
        if (isList && !static_cast<QWidget *>(watched)->isEnabled())
            return true;   // a disabled list takes no input, the wheel included
        if (isList) {
            // Qt's own wheel handling steps differently: one row per event
            // here, the wheel turned towards the user being the next row.
            PopupMenuN_MouseWheel(n, -static_cast<QWheelEvent *>(event)->angleDelta().y());
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void WinApp::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    Event_Moved();
}

void WinApp::closeEvent(QCloseEvent *event)
{
    event->accept();
    Event_Close();
}

// Return runs the window's default button, the calculate button.
bool WinApp::pressDefaultButton(const QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    QPushButton *b = button(QStringLiteral("PushButton1"));
    if (!b->isEnabled())
        return false;
    b->click();
    return true;
}

void WinApp::keyPressEvent(QKeyEvent *event)
{
    if (!pressDefaultButton(event))
        QWidget::keyPressEvent(event);
}
