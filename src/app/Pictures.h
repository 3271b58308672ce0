#pragma once

#include <QPixmap>
#include <QString>

// The four pictures, each loaded on first use from the resources folder and
// kept for the rest of the run. A missing or unreadable file gives a null
// pixmap and is tried again at the next call.
QPixmap logo();
QPixmap nevjegy();
QPixmap raklap();
QPixmap roll();

// "Resources" beside the folder that holds the executable (the build tree),
// else share/pravento there (installed); empty when there is neither.
QString resourcesFolder();

// Tests point the getters at a folder of their own; empty restores the default.
void setResourcesFolder(const QString &folder);
