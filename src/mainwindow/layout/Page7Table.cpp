#include "mainwindow/layout/ControlTable.h"

const ControlTable &page7Controls()
{
    static const ControlTable rows = {
        {"StaticText6", Kind::StaticText, "Page7", 330, 14, 630, 30, 0, "Zsugorfólia és tasak mennyiség kalkulátor", 20, Bold},
        {"Separator7", Kind::Separator, "Page7", 330, 52, 630, 1, 1},
    };
    return rows;
}
