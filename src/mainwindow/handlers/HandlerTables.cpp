#include "mainwindow/handlers/HandlerTables.h"

#include "calc/CalcCommon.h"

#include <QtGlobal>

#include <iterator>

namespace handlers {

namespace {

// The inputs of page number `page`; -1: of the bottom strip.
const InputTable &inputsOf(int page)
{
    return page < 0 ? frameInputs() : kPages[page].inputs();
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
    for (int page = -1; page < int(std::size(kPages)); ++page)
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
