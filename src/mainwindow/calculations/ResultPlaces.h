#pragma once

#include "mainwindow/calculations/CalcFrame.h"

// Where each calculation's values go, and in which words: the outcomes
// index into these.
namespace calcui {

// The film quantity page's four labels hold what the known unit gives.
const ResultPlaces &filmQuantityPlaces(int unit);
const ResultPlaces &stretchCheckPlaces();
const ResultPlaces &elongationPlaces();
const ResultPlaces &consumptionPlaces();
const ResultPlaces &filmCheckPlaces();
const ResultPlaces &hoodCheckPlaces();
const ResultPlaces &bagQuantityPlaces();
const ResultPlaces &hoodSizePlaces();

} // namespace calcui
