#pragma once

#include <QIcon>

// The program's icon on its windows, for a window manager that does not read
// the desktop entry: the same picture as the installed icon, built into the
// program, drawn at the sizes window managers show.
QIcon programIcon();
