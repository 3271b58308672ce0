#include "mainwindow/layout/ControlTable.h"

const ControlTable &page5Controls()
{
    static const ControlTable rows = {
        {"StaticText5", Kind::StaticText, "Page5", 330, 14, 630, 30, 0, "Féltömlő, sík- és zsugorfólia ellenőrzés", 20, Bold},
        {"Separator6", Kind::Separator, "Page5", 330, 52, 630, 1, 1},
    };
    return rows;
}
