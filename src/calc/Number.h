#pragma once

#include <QString>

// Reading and writing numbers, independent of the system locale.

// The longest leading decimal number of the text (after leading blanks):
// sign, digits, one decimal separator ("." or ","), optional exponent.
// No number at all, or an empty text, gives 0.
double Val(const QString &text);

// The value with a number format pattern "-###,###,###,###" followed by
// nothing or "." and one to six zeros: that many decimals, thousands
// grouped with ",", "." as the decimal point, "0" before the point of a
// value below one, every integer digit however many. Rounds half away from
// zero the shortest decimal form that reads back as the same double (2.675
// gives "2.68"); shows no minus sign when every digit shown is 0.
// Infinities are "∞" and "-∞", not-a-number "NaN".
QString Format(double value, const QString &pattern);

// Decimals that a pattern asks for: the zeros after its ".".
int decimalsOf(const QString &pattern);
