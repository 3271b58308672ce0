/*
 * Holds one static table per calculation of result labels and the texts their values fill. Each
 * table is built on the first call and returned by reference. Each "{}" in a text takes the
 * outcome's next value, so a text with two slots consumes two values.
 */
#include "mainwindow/calculations/ResultPlaces.h"

#include "calc/CalcCommon.h"

namespace calcui {

const ResultPlaces &filmQuantityPlaces(int unit)
{
    static const ResultPlaces kg = {
        {{209, "{} m"}, {210, "{} m²"}, {211, "{} Ft/m"}, {212, "{} Ft/m²"}}};
    static const ResultPlaces m2 = {{{209, "{} kg"}, {210, "{} Ft/kg"}}};
    static const ResultPlaces m = {
        {{209, "{} kg"}, {210, "{} m²"}, {211, "{} Ft/kg"}, {212, "{} Ft/m²"}}};
    // Any other unit, including -1 for no row, gets the kilogram table.
    return unit == calc::KnownSquareMetres ? m2 : unit == calc::KnownMetres ? m : kg;
}

const ResultPlaces &stretchCheckPlaces()
{
    static const ResultPlaces places = {{
        {162, "{} µm"}, {163, "{} %"}, {164, "{} %"}, {165, "{} kg"}, {166, "{} %"},
        {167, "{} m"}, {168, "{} m"}, {169, "{} %"}, {170, "{} %"},
    }};
    return places;
}

const ResultPlaces &elongationPlaces()
{
    static const ResultPlaces places = {{{171, "{} g"}, {172, "{} %"}, {173, "{} %"}}};
    return places;
}

const ResultPlaces &consumptionPlaces()
{
    static const ResultPlaces places = {{
        {174, "{} m"}, {175, "{} g"}, {176, "{} Ft"}, {177, "{} g"}, {178, "{} Ft"},
        {179, "{} kg"}, {180, "{} Ft"},
    }};
    return places;
}

const ResultPlaces &filmCheckPlaces()
{
    static const ResultPlaces places = {{
        {181, "{} µm"}, {182, "{} %"}, {183, "{} kg"}, {184, "{} kg"}, {185, "{} %"},
        {186, "{} m"}, {187, "{} m"}, {188, "{} %"}, {189, "{} m²"}, {190, "{} m²"},
        {191, "{} %"},
    }};
    return places;
}

const ResultPlaces &hoodCheckPlaces()
{
    static const ResultPlaces places = {{{192, "{} g"}, {193, "{} %"}, {194, "{} µm"}, {195, "{} %"}}};
    return places;
}

// The trailing 3 puts the stage opening before label 199. Places 196 to 198 form the first stage,
// and the second-stage inputs are enabled before the rest are written.
const ResultPlaces &bagQuantityPlaces()
{
    // The first stage above the result box, the second in it.
    static const ResultPlaces places = {
        {{196, "{} mm"},
         {197, "{} m²/db | {} g/db"},
         {198, "{} m² | {} kg"},
         {199, "{} m²/db"},
         {200, "{} m² össz."},
         {201, "{} g/db"},
         {202, "{} kg össz."},
         {203, "{} Ft"},
         {204, "{} Ft"}},
        3};
    return places;
}

// The first three labels each hold one value of a single size, so the whole size shows only when
// the outcome has at least three values.
const ResultPlaces &hoodSizePlaces()
{
    // Read top to bottom the first three give the size "(2x g) x Lq x h mm".
    static const ResultPlaces places = {
        {{199, "(2x {}) x"}, {200, "{} x"}, {201, "{} mm"}, {202, "{} g/db"}, {203, "{} kg"}}};
    return places;
}

} // namespace calcui
