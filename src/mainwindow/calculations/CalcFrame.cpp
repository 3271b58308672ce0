/*
 * Turns a calculation's outcome into changes on the window in two steps. effectsOf lays out the
 * error, colours, texts and stage opening as a list, and applyEffects carries that list out on the
 * controls. resultPlaces picks from a page's table the labels and texts an arrangement fills, and
 * placeText puts formatted values into each text's "{}" slots. The small readers fetch a field's
 * or list's current state by name each time they are called.
 */
#include "mainwindow/calculations/CalcFrame.h"

#include "widgets/Alert.h"
#include "calc/Number.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

namespace calcui {

namespace {

// How many values a place's text takes.
int valuesIn(const char *text)
{
    int n = 0;
    // Counts non-overlapping "{}" pairs, so "{} m² | {} kg" gives 2.
    for (const char *p = text; (p = std::strstr(p, "{}")); p += 2)
        ++n;
    return n;
}

// The place's text with its values in the number format. A dash stands
// alone, without the unit around it.
QString placeText(const char *text, const calc::Result *values, const QString &pattern)
{
    // Only the first value's dash is looked at, and it replaces the whole text, unit included.
    if (values[0].dash)
        return QStringLiteral("-");
    const QString pieces = QString::fromUtf8(text);
    QString out;
    int from = 0;
    for (int k = 0;; ++k) {
        const int at = pieces.indexOf(QLatin1String("{}"), from);
        if (at < 0)
            break;
        // Each "{}" takes the next value in turn. With "{} m² | {} kg" and the values 12.5 and 3,
        // the result is the first value in the pattern, then " m² | ", then the second value in
        // the pattern, then " kg".
        out += pieces.mid(from, at - from) + Format(values[k].value, pattern);
        from = at + 2;
    }
    return out + pieces.mid(from);
}

} // namespace

ResultPlaces resultPlaces(const PageResults &page, int arrangement)
{
    ResultPlaces out;
    // An arrangement the page does not have gives no places and no stage.
    if (arrangement < 0 || arrangement >= int(page.arrangements.size()))
        return out;
    const bool opens = page.arrangements[arrangement].opensSecondStage;
    for (const ResultRow &r : page.rows) {
        const char *text = r.shown[arrangement].text;
        if (!text)
            continue;
        // secondStageFrom counts places, not rows: it is the position of the first flagged row
        // that this arrangement shows.
        if (opens && out.secondStageFrom < 0 && (r.flags & SecondStageResult))
            out.secondStageFrom = int(out.places.size());
        out.places.push_back({r.label, text});
    }
    return out;
}

double fieldValue(const WinApp &w, const char *fieldName)
{
    return Val(w.field(QString::fromLatin1(fieldName))->text());
}

int listIndex(const WinApp &w, const char *listName)
{
    return w.list(QString::fromLatin1(listName))->currentIndex();
}

double listTextValue(const WinApp &w, const char *listName)
{
    return Val(w.list(QString::fromLatin1(listName))->currentText());
}

QString labelText(const WinApp &w, int label)
{
    return w.staticText(label)->text();
}

void requiredFieldError(WinApp &w)
{
    Beep();
    w.label(QLatin1String(kHelpLabel))
        ->setText(QStringLiteral("Hiba!") + QLatin1Char('\n')
                  + QStringLiteral("A csillaggal jelölt mezők egyike sem lehet nulla!"));
}

std::vector<Effect> effectsOf(const calc::Outcome &out, const ResultPlaces &places,
                              const QString &pattern)
{
    std::vector<Effect> effects;
    if (out.status == calc::Status::Skipped)
        return effects;
    if (out.status == calc::Status::RequiredZero) {
        effects.push_back({Effect::RequiredFieldError, 0, calc::Verdict::Green, QString()});
        return effects;
    }

    // The places that the values fill, in order, and the label of each value.
    struct Filled {
        const ResultPlace *place;
        std::size_t first;   // its first value
    };
    std::vector<Filled> filled;
    std::vector<int> labelOf(out.count);
    std::size_t next = 0;
    for (const ResultPlace &p : places.places) {
        const std::size_t n = std::size_t(valuesIn(p.text));
        // A place whose values would run past out.count ends the walk, so it and every later place
        // keep their old text.
        if (next + n > out.count)
            break;
        filled.push_back({&p, next});
        for (std::size_t k = next; k < next + n; ++k)
            labelOf[k] = p.label;
        next += n;
    }

    // Colours follow colourOrder, not label order, and only its first colourCount entries are
    // used.
    for (std::size_t k = 0; k < out.colourCount; ++k) {
        const std::size_t i = out.colourOrder[k];
        effects.push_back({Effect::Colour, labelOf[i], out.results[i].verdict, QString()});
    }
    // The loop runs one step past the last place, so a stage that opens after every filled place
    // is still emitted. A secondStageFrom beyond that point is never reached.
    for (std::size_t i = 0; i <= filled.size(); ++i) {
        if (int(i) == places.secondStageFrom)
            effects.push_back({Effect::OpenSecondStage, 0, calc::Verdict::Green, QString()});
        if (i == filled.size())
            break;
        effects.push_back({Effect::Text, filled[i].place->label, calc::Verdict::Green,
                           placeText(filled[i].place->text, &out.results[filled[i].first], pattern)});
    }
    return effects;
}

void applyEffects(WinApp &w, const std::vector<Effect> &effects)
{
    for (const Effect &e : effects) {
        switch (e.kind) {
        case Effect::RequiredFieldError:
            requiredFieldError(w);
            break;
        case Effect::Colour:
            WinApp::setTextColor(w.staticText(e.label),
                                 e.verdict == calc::Verdict::Green ? kGreen : kRed);
            break;
        case Effect::Text:
            w.staticText(e.label)->setText(e.text);
            break;
        case Effect::OpenSecondStage:
            for (const char *name : secondStageInputs())
                w.control(QString::fromLatin1(name))->setEnabled(true);
            break;
        }
    }
}

void showOutcome(WinApp &w, const calc::Outcome &out, const ResultPlaces &places)
{
    applyEffects(w, effectsOf(out, places, w.kerekito));
}

} // namespace calcui
