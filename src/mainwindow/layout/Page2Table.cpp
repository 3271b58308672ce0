#include "mainwindow/layout/ControlTable.h"

const ControlTable &page2Controls()
{
    static const ControlTable rows = {
        {"StaticText2", Kind::StaticText, "Page2", 330, 14, 630, 30, 0, "Stretchfólia alapadat ellenőrzés", 20, Bold},
        {"Separator3", Kind::Separator, "Page2", 330, 52, 630, 1, 1},
    };
    return rows;
}
