#pragma once

#include "calc/CalcCommon.h"
#include "mainwindow/layout/PageTable.h"

#include <QColor>
#include <QString>

#include <vector>

class WinApp;

// The calculations' side of the window: reading inputs by name, the
// required-field error, and the one road by which every calculation's
// outcome reaches its page. Every read goes to the control anew; nothing is
// cached.
namespace calcui {

inline const QColor kGreen(0, 180, 0);
inline const QColor kRed(180, 0, 0);

double fieldValue(const WinApp &w, const char *fieldName);     // Val of its text
int listIndex(const WinApp &w, const char *listName);          // -1: no row
double listTextValue(const WinApp &w, const char *listName);   // Val of the chosen row's text
QString labelText(const WinApp &w, int label);                 // StaticText<label>

// The beep, then "Hiba!", a line break and the required-field sentence in
// the help label. Touches nothing else.
void requiredFieldError(WinApp &w);

// Where an outcome's values go: the result labels that an arrangement of a
// page fills, in label order, each with the text its values make, every "{}"
// standing for the next value in the number format.
struct ResultPlace {
    int label;          // StaticText number
    const char *text;   // UTF-8
};

struct ResultPlaces {
    std::vector<ResultPlace> places;
    // The place before which the seventh page's second-stage inputs are
    // enabled, once every earlier place is written; -1: no stage opens.
    int secondStageFrom = -1;
};

// The places of the page's arrangement; none for an arrangement the page
// does not have.
ResultPlaces resultPlaces(const PageResults &page, int arrangement);

// Putting a calculation's outcome on the window, in the one order every
// calculation keeps: on a zero required input the error alone; otherwise
// every colour first, then the texts in label order (with, on the seventh
// page, the second-stage inputs enabled after the first stage's texts). A
// place without values in the outcome is left as it is, and so is the
// colour of a label the outcome does not colour. The order is worked out as
// data first (effectsOf), so that it can be checked without a window, and
// then carried out as it stands (applyEffects).
struct Effect {
    enum Kind { RequiredFieldError, Colour, Text, OpenSecondStage } kind;
    int label = 0;   // Colour and Text
    calc::Verdict verdict = calc::Verdict::Green;
    QString text;
};

// `pattern` is the window's number format at the time of the run.
std::vector<Effect> effectsOf(const calc::Outcome &out, const ResultPlaces &places,
                              const QString &pattern);

void applyEffects(WinApp &w, const std::vector<Effect> &effects);

// The whole road for one calculation's outcome.
void showOutcome(WinApp &w, const calc::Outcome &out, const ResultPlaces &places);

} // namespace calcui
