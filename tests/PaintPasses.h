#pragma once

// For a library preloaded into the program that watches how a window comes
// onto the screen: counts the window's paint passes from the events that its
// widgets are painted with. Qt paints in passes: one pass paints every widget
// of the window that needs it and flushes the window, all before any posted
// event runs, so a pass ends at the first posted event after its first
// paint. A pass whose paint of the window itself covers the whole window is
// a whole paint.
#include <QMetaObject>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <utility>

namespace paintpasses {

class PaintPasses : public QObject
{
public:
    // `passEnded` runs at the end of each pass, with whether it painted the
    // whole window.
    explicit PaintPasses(std::function<void(bool whole)> passEnded, QObject *parent = nullptr)
        : QObject(parent), m_passEnded(std::move(passEnded))
    {
    }

    // A paint event of a widget of the window `top`, which is on the screen.
    void paintOf(QWidget *top, const QObject *watched, const QPaintEvent *event)
    {
        if (watched == top && event->region() == QRegion(top->rect()))
            m_whole = true;
        if (m_inPass)
            return;
        m_inPass = true;
        ++m_passes;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_inPass = false;
                const bool whole = std::exchange(m_whole, false);
                if (whole)
                    ++m_wholePasses;
                m_passEnded(whole);
            },
            Qt::QueuedConnection);
    }

    int passes() const { return m_passes; }
    int wholePasses() const { return m_wholePasses; }

private:
    std::function<void(bool)> m_passEnded;
    bool m_inPass = false;
    bool m_whole = false;
    int m_passes = 0;
    int m_wholePasses = 0;
};

} // namespace paintpasses
