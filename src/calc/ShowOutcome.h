#pragma once

#include "calc/CalcCommon.h"
#include "calc/CalcFrame.h"

#include <QString>

// Puts a calculation's outcome on the window, in the one order every
// calculation keeps: on a zero required input only the error; otherwise
// every colour first, then the texts in label order. A label the outcome
// does not colour keeps whatever colour it has.
namespace calcui {

struct ResultSlot {
    const char *label;
    const char *suffix;   // UTF-8, begins with its blank
};

template <std::size_t N>
void showOutcome(WinApp &w, const calc::Outcome<N> &out, const ResultSlot *places)
{
    if (out.status == calc::Status::Skipped)
        return;
    if (out.status == calc::Status::RequiredZero) {
        requiredFieldError(w);
        return;
    }
    for (std::size_t i = 0; i < out.count; ++i)
        if (out.results[i].coloured)
            setColour(w, places[i].label, out.results[i].verdict);
    for (std::size_t i = 0; i < out.count; ++i) {
        const calc::Result &r = out.results[i];
        setText(w, places[i].label,
                r.dash ? QStringLiteral("-")
                       : resultText(w, r.value, QString::fromUtf8(places[i].suffix)));
    }
}

} // namespace calcui
