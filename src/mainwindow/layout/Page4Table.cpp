#include "mainwindow/layout/ControlTable.h"

const ControlTable &page4Controls()
{
    static const ControlTable rows = {
        {"StaticText4", Kind::StaticText, "Page4", 330, 14, 630, 30, 0, "Stretchfólia felhasznált mennyiség kalkulátor", 20, Bold},
        {"Separator5", Kind::Separator, "Page4", 330, 52, 630, 1, 1},
    };
    return rows;
}
