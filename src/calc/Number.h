#pragma once

#include <QString>

// Reading and writing numbers, independent of the system locale.

// The number at the start of the text as a person means it, typed or pasted
// from a result: after leading blanks, a sign, digits and separators, then
// an optional exponent ("e", sign, digits); the rest is ignored, and no
// number at all (or an empty text) gives 0. Separators are "," and "." and
// a single blank, U+00A0 or U+202F followed by a digit. The number is the
// longest leading part, cut before a separator, that reads by these rules:
// - a lone "," or "." is the decimal separator: "23,5", ",5", "1." read
//   23.5, 0.5, 1, and "1,250" reads 1.25 (a Hungarian decimal comma);
// - where both occur, the last of them is the decimal separator
//   ("2,173.91", "2.173,91", "1.234,567.8" read 2173.91, 2173.91, 1234567.8);
//   where one occurs more than once and not the other, none is ("1,234,567");
// - every other separator groups thousands: it stands before the decimal
//   separator and exactly three digits follow it ("1 250,5" reads 1250.5,
//   "-1 250" -1250, "12345 678" 12345678, "1,234,567e3" 1.234567e9; a
//   result as Format groups it, "1 234 567.5" with U+00A0, 1234567.5).
// So "1,234.5.6" reads 1234.5, "1 250 00" 1250, "1,234,56" 1.234,
// "1,5 000" 1.5, "1 25" and "1  250" 1, and "- 1" 0. Digit runs are kept
// whole however long: they decide the value's size.
double Val(const QString &text);

// The value with a number format pattern "-###,###,###,###" followed by
// nothing or "." and one to six zeros: that many decimals, thousands
// grouped with a no-break space ("1 512.29", "1 234 567", "-1 250.00", each
// blank a U+00A0), "." as the decimal point, "0" before the point of a value
// below one, every integer digit however many. The pattern's "," only asks
// for grouping: a "," or "." between thousands reads to a Hungarian as a
// decimal separator ("1,512 m" as one and a half metres), and Val reads it
// so too; grouped with U+00A0, every text of a finite value reads back
// through Val as the value it shows. Rounds half away from
// zero the shortest decimal form that reads back as the same double (2.675
// gives "2.68"); shows no minus sign when every digit shown is 0.
// Infinities are "∞" and "-∞", not-a-number "NaN".
QString Format(double value, const QString &pattern);

// Decimals that a pattern asks for: the zeros after its ".".
int decimalsOf(const QString &pattern);
