#include "mainwindow/layout/ControlTable.h"

const ControlTable &page3Controls()
{
    static const ControlTable rows = {
        {"StaticText3", Kind::StaticText, "Page3", 330, 14, 630, 30, 0, "Stretchfólia nyúlás kalkulátor", 20, Bold},
        {"Separator4", Kind::Separator, "Page3", 330, 52, 630, 1, 1},
    };
    return rows;
}
