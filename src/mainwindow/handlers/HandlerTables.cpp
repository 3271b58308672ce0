#include "mainwindow/handlers/HandlerTables.h"

#include "calc/CalcCommon.h"

#include <QtGlobal>

namespace handlers {

namespace {

const InputTable &inputsOf(int page)
{
    switch (page) {
    case 0: return page1Inputs();
    case 1: return page2Inputs();
    case 2: return page3Inputs();
    case 3: return page4Inputs();
    case 4: return page5Inputs();
    case 5: return page6Inputs();
    case 6: return page7Inputs();
    default: return frameInputs();
    }
}

// The arrangement whose price results a change of the first page's price
// empties; with no unit chosen, the design arrangement's.
int unitArrangement(int unitRow)
{
    const int count = int(page1Results().arrangements.size());
    return unitRow >= 0 && unitRow < count ? unitRow : kUnitChoice;
}

} // namespace

Input input(const QString &name)
{
    for (int page = -1; page <= 6; ++page)
        for (const InputRow &row : inputsOf(page))
            if (name == QLatin1String(row.name))
                return {row, page};
    qFatal("The main window has no input named \"%s\"", qUtf8Printable(name));
}

std::vector<int> labelsEmptied(const Input &in, int unitRow)
{
    std::vector<int> out;
    if (in.row.empties == Empties::Nothing)
        return out;
    // In m² neither the width nor the film form enters any result.
    if (in.row.empties == Empties::PageUnlessArea && unitRow == calc::KnownSquareMetres)
        return out;
    const int arrangement = unitArrangement(unitRow);
    for (const ResultRow &r : pageResults(in.page).rows) {
        switch (in.row.empties) {
        case Empties::Prices:
            // Only the price results depend on the price; which ones the unit decides.
            if (r.shown[arrangement].price)
                out.push_back(r.label);
            break;
        case Empties::SecondStage:
            if (r.flags & SecondStageResult)
                out.push_back(r.label);
            break;
        default:
            out.push_back(r.label);
            break;
        }
    }
    return out;
}

} // namespace handlers
