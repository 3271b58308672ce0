#include "mainwindow/layout/PageTable.h"

#include <QtGlobal>


const PageResults &pageResults(int page)
{
    switch (page) {
    case 0: return page1Results();
    case 1: return page2Results();
    case 2: return page3Results();
    case 3: return page4Results();
    case 4: return page5Results();
    case 5: return page6Results();
    case 6: return page7Results();
    default: qFatal("There is no page number %d", page);
    }
}

const char *captionInArrangement(const ResultRow *rows, size_t count, int arrangement, int captionLabel)
{
    for (size_t i = 0; i < count; ++i)
        if (rows[i].captionLabel == captionLabel)
            return rows[i].shown[arrangement].caption;
    qFatal("No result row has the caption label StaticText%d", captionLabel);
}

std::vector<const char *> secondStageInputs()
{
    std::vector<const char *> names;
    for (const InputRow &row : page7Inputs())
        if (row.empties == Empties::SecondStage)
            names.push_back(row.name);
    return names;
}
