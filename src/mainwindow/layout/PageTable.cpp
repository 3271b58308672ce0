#include "mainwindow/layout/PageTable.h"

#include <stdexcept>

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
    default: throw std::out_of_range("no page number " + std::to_string(page));
    }
}

std::vector<const char *> secondStageInputs()
{
    std::vector<const char *> names;
    for (const InputRow &row : page7Inputs())
        if (row.empties == Empties::SecondStage)
            names.push_back(row.name);
    return names;
}
