#pragma once

class QMenuBar;
class QWidget;

// Every window of the program is laid out the same way: the shared menu bar
// over a fixed-size content area in which the controls stand at their design
// positions, the window exactly as big as the two together, centred on the
// main screen when created. Returns the window's own bar widget.
QMenuBar *frameWindow(QWidget *window, QWidget *content);
