#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Every window of the program is laid out the same way: the shared menu bar
// over a fixed-size content area in which the controls stand at their design
// positions, the window exactly as big as the two together, centred on the
// main screen when created (centredIn).
void frameWindow(QWidget *window, QWidget *content);

// Where a window of the size given (without its frame) stands centred on a
// screen's available area: its frame's top left corner. On an axis where it
// does not fit, that corner lies at the area's edge.
QPoint centredIn(const QRect &area, const QSize &size);
