#include "mainwindow/layout/ControlTable.h"

const ControlTable &page6Controls()
{
    static const ControlTable rows = {
        {"StaticText233", Kind::StaticText, "Page6", 330, 14, 630, 30, 0, "Zsugorsapka ellenőrzés", 20, Bold},
        {"Separator9", Kind::Separator, "Page6", 330, 52, 630, 1, 1},
    };
    return rows;
}
