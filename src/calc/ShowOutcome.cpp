/*
 * Carries out a prepared effect list in the order it stands, dispatching each kind to its window
 * helper. Because effectsOf already puts colours before texts, the order needs no handling here.
 */
#include "calc/ShowOutcome.h"

#include "calc/CalcFrame.h"
#include "mainwindow/layout/WinApp.h"

namespace calcui {

void applyEffects(WinApp &w, const std::vector<Effect> &effects)
{
    // An empty list, as a Skipped outcome gives, leaves the window untouched.
    for (const Effect &e : effects) {
        switch (e.kind) {
        case Effect::RequiredFieldError:
            requiredFieldError(w);
            break;
        case Effect::Colour:
            setColour(w, e.label, e.verdict);
            break;
        case Effect::Text:
            setText(w, e.label, e.text);
            break;
        }
    }
}

} // namespace calcui
