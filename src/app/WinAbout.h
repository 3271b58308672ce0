#pragma once

#include "app/AboutLinks.h"
#include "widgets/SingleWindow.h"

#include <QWidget>

#include <functional>
#include <iterator>

class QLabel;
class QPushButton;
class QUrl;

// The about window: the about picture as backdrop, the version, "Ok", and
// three link areas over the picture's link texts. One instance at a time; it
// ceases to exist when closed, and the next about command makes a new one.
// While it is open the about item does not enable itself, which is how the
// close command knows that it is open.
class WinAbout : public QWidget, public SingleWindow<WinAbout>
{
    Q_OBJECT
    friend class SingleWindow<WinAbout>;
public:
    // The program's three addresses, as the links open them.
    static QString productWebAddress();   // full web address
    static QString contactMailAddress();  // plain mail address
    static QString makerWebAddress();     // full web address

    // The accessor, instance(): the open about window, or a new one, shown
    // at creation.

    // How an address is handed to the user's default program. Tests replace
    // it to see what would be opened; an empty function restores the default
    // (QDesktopServices::openUrl).
    using UrlOpener = std::function<void(const QUrl &)>;
    static void setUrlOpener(UrlOpener opener);

    // One of the window's four labels by name; any other name is a fault of
    // the program and stops it, naming it.
    QLabel *label(const QString &name) const;
    QPushButton *okButton() const { return m_ok; }
    QWidget *contentArea() const { return m_content; }

    // ---- control and window events ----------------------------------------
    void StaticTextN_MouseEnter(int n);
    void StaticTextN_MouseExit(int n);
    void StaticTextN_Open(int n);
    void StaticTextN_MouseDown(int n);
    void PushButton1_Action();
    void StaticText4_Open();
    void Event_Open();
    void Event_Close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    WinAbout();
    ~WinAbout() override;
    void Layout();
    void CreateControls();

    QWidget *m_content = nullptr;
    QLabel *m_links[std::size(AboutLinks::kLinks)] = {};
    QLabel *m_version = nullptr;
    QPushButton *m_ok = nullptr;
};
