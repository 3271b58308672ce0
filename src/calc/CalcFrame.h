#pragma once

#include "calc/CalcCommon.h"

#include <QColor>
#include <QString>

#include <initializer_list>
#include <vector>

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

// For a calculation that writes its results itself: true, after the
// required-field error, when one of the required values (in the order they
// are tested) is 0.
bool refused(WinApp &w, std::initializer_list<double> required);

// A result as its label shows it: the value in the number format `pattern`,
// then the suffix (UTF-8, beginning with its blank).
QString resultText(double value, const QString &pattern, const char *suffix);
void setText(WinApp &w, const char *labelName, const QString &text);
void setColour(WinApp &w, const char *labelName, calc::Verdict v);

// Putting a calculation's outcome on the window, in the one order every
// calculation keeps: on a zero required input the error alone; otherwise
// every colour first, then the texts in label order. A label the outcome
// does not colour keeps whatever colour it has. The order is worked out as
// data first (effectsOf), so that it can be checked without a window, and
// then carried out as it stands (applyEffects).

struct ResultSlot {
    const char *label;
    const char *suffix;   // UTF-8, begins with its blank
};

struct Effect {
    enum Kind { RequiredFieldError, Colour, Text } kind;
    const char *label = nullptr;   // Colour and Text
    calc::Verdict verdict = calc::Verdict::Green;
    QString text;
};

// `places` holds the outcome's labels in result order; `pattern` is the
// window's number format at the time of the run.
template <std::size_t N>
std::vector<Effect> effectsOf(const calc::Outcome<N> &out, const ResultSlot *places,
                              const QString &pattern)
{
    std::vector<Effect> effects;
    if (out.status == calc::Status::Skipped)
        return effects;
    if (out.status == calc::Status::RequiredZero) {
        effects.push_back({Effect::RequiredFieldError, nullptr, calc::Verdict::Green, QString()});
        return effects;
    }
    for (std::size_t k = 0; k < out.colourCount; ++k) {
        const std::size_t i = out.colourOrder[k];
        effects.push_back({Effect::Colour, places[i].label, out.results[i].verdict, QString()});
    }
    for (std::size_t i = 0; i < out.count; ++i) {
        const calc::Result &r = out.results[i];
        effects.push_back({Effect::Text, places[i].label, calc::Verdict::Green,
                           r.dash ? QStringLiteral("-")
                                  : resultText(r.value, pattern, places[i].suffix)});
    }
    return effects;
}

void applyEffects(WinApp &w, const std::vector<Effect> &effects);

// The whole road for one calculation's outcome.
template <std::size_t N>
void showOutcome(WinApp &w, const calc::Outcome<N> &out, const ResultSlot *places,
                 const QString &pattern)
{
    applyEffects(w, effectsOf(out, places, pattern));
}

} // namespace calcui
