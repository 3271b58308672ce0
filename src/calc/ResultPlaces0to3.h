#pragma once

#include "calc/CalcFrame.h"

// Where the first four pages' results go, and with which unit, in label
// order: the calculations' outcomes index into these.
namespace calcui {

// The film quantity page's four labels hold what the known unit gives.
const ResultSlot *filmQuantityPlaces(int unit);
const ResultSlot *stretchCheckPlaces();
const ResultSlot *elongationPlaces();
const ResultSlot *consumptionPlaces();

} // namespace calcui
