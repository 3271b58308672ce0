#pragma once

#include "calc/CalcCommon.h"

#include <QColor>
#include <QString>

class WinApp;

// The calculations' side of the window: reading inputs by name, the
// required-field error, and writing results and colours. Every read goes to
// the control anew; nothing is cached.
namespace calcui {

inline const QColor kGreen(0, 180, 0);
inline const QColor kRed(180, 0, 0);

double fieldValue(const WinApp &w, const char *fieldName);     // Val of its text
int listIndex(const WinApp &w, const char *listName);          // -1: no row
double listTextValue(const WinApp &w, const char *listName);   // Val of the chosen row's text
QString labelText(const WinApp &w, const char *labelName);

// The beep, then "Hiba!", a line break and the required-field sentence in
// the help label. Touches nothing else.
void requiredFieldError(WinApp &w);

// Formats with the window's kerekito (read anew at each call) and the suffix.
QString resultText(const WinApp &w, double value, const QString &suffix);
void setText(WinApp &w, const char *labelName, const QString &text);
void setColour(WinApp &w, const char *labelName, calc::Verdict v);

} // namespace calcui
