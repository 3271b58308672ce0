#pragma once

// What every calculation shares, on plain numbers.

namespace calc {

enum class Verdict { Green, Red };

// Green only when |deviation| is strictly below the threshold; a deviation
// at the threshold, and one that is not a number, is red.
Verdict verdict(double deviation, double threshold);

// Density in g/cm³ of the film type list's row; 0 for no row or an unknown one.
double filmTypeDensity(int listIndex);

// 2 for "Féltömlő/tömlő" (row 1), else 1.
double filmFormFactor(int listIndex);

} // namespace calc
