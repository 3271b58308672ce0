#pragma once

#include <QPixmap>
#include <QWidget>

// A picture area: draws its backdrop picture from its top left corner, or
// nothing but its background when it has none.
//
// The area is given the picture's getter, not the picture: decoding a JPEG
// costs more than creating the area, and a window's areas are created before
// the window is on the screen (the pallet diagram only shows on its page). The
// getter is asked once, when the area is first painted or its backdrop first
// read; what it gives then, a picture or none, is the area's backdrop for the
// rest of its life, as if it had been asked at creation. A picture that could
// not be loaded is asked for again by the next area that shows it.
class PictureArea : public QWidget
{
public:
    using Picture = QPixmap (*)();

    explicit PictureArea(QWidget *parent = nullptr) : QWidget(parent) {}
    void setBackdrop(Picture picture);
    QPixmap backdrop() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable Picture m_picture = nullptr;   // not asked yet
    mutable QPixmap m_backdrop;
};
