#pragma once

#include <QPixmap>
#include <QString>

// The program's four pictures: the splash window's, the about window's, the
// pallet diagram and the roll.
enum class Picture { logo, nevjegy, raklap, roll };

// The picture, loaded on first use from its file in the resources folder and
// kept for the rest of the run. A missing or unreadable file gives a null
// pixmap and is tried again at the next call; so does anything at the path
// that is no regular file (links followed): a named pipe, a device, a folder.
QPixmap picture(Picture which);

// The same as a getter of its own, for a picture area that asks later.
template <Picture which>
QPixmap pictureGetter()
{
    return picture(which);
}

// "Resources" beside the folder that holds the executable (the build tree),
// else share/pravento there (installed); empty when there is neither.
QString resourcesFolder();

// Tests point the getters at a folder of their own; empty restores the default.
void setResourcesFolder(const QString &folder);
