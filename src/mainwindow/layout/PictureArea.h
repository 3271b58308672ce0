#pragma once

#include <QPixmap>
#include <QWidget>

// A picture area: draws its backdrop picture from its top left corner, or
// nothing but its background when it has none.
class PictureArea : public QWidget
{
public:
    explicit PictureArea(QWidget *parent = nullptr) : QWidget(parent) {}
    void setBackdrop(const QPixmap &pixmap)
    {
        m_backdrop = pixmap;
        update();
    }
    QPixmap backdrop() const { return m_backdrop; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_backdrop;
};
