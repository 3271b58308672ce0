#pragma once

class QFont;
class QPalette;

// The look the windows were drawn for. Their layout is fixed pixel
// geometry and their colours were chosen for a light window, so whatever a
// desktop hands a Qt program (a platform theme's dark palette, its own font
// and size, palettes and fonts of its own for menus, lists or tool tips) the
// program keeps this one look: Fusion's style, its light palette, and the
// program's text font in pixels.

// The program's text font: the font Qt gives a program on a desktop without
// a platform theme ("Sans Serif", 9 points at 96 dpi), held as its 12 pixels
// so that the desktop's dpi does not change it either. Controls of the
// design's other text sizes take this font at their own pixel size.
QFont designedFont();

// Fusion's light palette, every role of every group set, built from fixed
// colours: Qt's own Fusion palette turns dark when the desktop asks for a
// dark appearance.
const QPalette &designedPalette();

// Gives the application the designed style, font and palette (tool tips
// too), and gives them back whenever a desktop changes them while the
// program runs. Called once, before the first window.
void keepDesignedLook();
