#pragma once

#include "calc/CalcCommon.h"
#include "calc/Number.h"

#include <QString>
#include <vector>

class WinApp;

// Putting a calculation's outcome on the window, in the one order every
// calculation keeps: on a zero required input the error alone; otherwise
// every colour first, then the texts in label order. A label the outcome
// does not colour keeps whatever colour it has. The order is worked out as
// data first (effectsOf), so that it can be checked without a window, and
// then carried out as it stands (applyEffects).
namespace calcui {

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

// `pattern` is the window's number format at the time of the run.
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
    for (std::size_t i = 0; i < out.count; ++i)
        if (out.results[i].coloured)
            effects.push_back({Effect::Colour, places[i].label, out.results[i].verdict, QString()});
    for (std::size_t i = 0; i < out.count; ++i) {
        const calc::Result &r = out.results[i];
        effects.push_back({Effect::Text, places[i].label, calc::Verdict::Green,
                           r.dash ? QStringLiteral("-")
                                  : Format(r.value, pattern) + QString::fromUtf8(places[i].suffix)});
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
