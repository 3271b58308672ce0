#include "mainwindow/layout/ControlTable.h"

const ControlTable &page1Controls()
{
    static const ControlTable rows = {
        {"StaticText1", Kind::StaticText, "Page1", 330, 14, 630, 30, 0, "Fólia mennyiség átváltás", 20, Bold},
        {"Separator2", Kind::Separator, "Page1", 330, 52, 630, 1, 1},
    };
    return rows;
}
