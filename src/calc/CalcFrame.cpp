/*
 * Connects the plain-number calculations to the window. Inputs are read by control name straight
 * from the widgets on each call. A zero required input becomes the beep and the error text in the
 * help label, and results go out as texts and colours. applyEffects carries out an effect list
 * worked out beforehand, in the order given, so whoever builds the list decides the
 * colour-then-text sequence.
 */
#include "calc/CalcFrame.h"

#include "app/Alert.h"
#include "calc/Number.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace calcui {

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

QString labelText(const WinApp &w, const char *labelName)
{
    return w.label(QString::fromLatin1(labelName))->text();
}

void requiredFieldError(WinApp &w)
{
    Beep();
    w.label(QStringLiteral("StaticText34"))
        ->setText(QStringLiteral("Hiba!") + QLatin1Char('\n')
                  + QStringLiteral("A csillaggal jelölt mezők egyike sem lehet nulla!"));
}

bool refused(WinApp &w, std::initializer_list<double> required)
{
    // firstZero returns -1 when every value is non-zero; any index of 0 or above means the run is
    // refused.
    if (calc::firstZero(required) < 0)
        return false;
    requiredFieldError(w);
    return true;
}

QString resultText(double value, const QString &pattern, const char *suffix)
{
    return Format(value, pattern) + QString::fromUtf8(suffix);
}

void setText(WinApp &w, const char *labelName, const QString &text)
{
    w.label(QString::fromLatin1(labelName))->setText(text);
}

void setColour(WinApp &w, const char *labelName, calc::Verdict v)
{
    // There are only two colours: any verdict other than Green is shown in kRed.
    WinApp::setTextColor(w.label(QString::fromLatin1(labelName)),
                         v == calc::Verdict::Green ? kGreen : kRed);
}

void applyEffects(WinApp &w, const std::vector<Effect> &effects)
{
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
