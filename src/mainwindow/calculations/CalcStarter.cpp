/*
 * Runs the calculation that the shown page calls for. The page index picks one of the Cal methods
 * through calc::calculationFor, and on pages that need it so does the film kind list's row. None
 * does nothing.
 */
#include "calc/CalcCommon.h"
#include "mainwindow/calculations/CalcFrame.h"
#include "mainwindow/layout/WinApp.h"

#include <QStackedWidget>

void WinApp::CalcStarter()
{
    const int page = pagePanel()->currentIndex();
    // The film kind list is read only where it chooses.
    const int filmKind = calc::needsFilmKind(page) ? calcui::listIndex(*this, "PopupMenu14") : -1;
    switch (calc::calculationFor(page, filmKind)) {
    case calc::Calculation::None: break;
    case calc::Calculation::Cal0: Cal0(); break;
    case calc::Calculation::Cal1: Cal1(); break;
    case calc::Calculation::Cal2: Cal2(); break;
    case calc::Calculation::Cal3: Cal3(); break;
    case calc::Calculation::Cal4: Cal4(); break;
    case calc::Calculation::Cal5: Cal5(); break;
    case calc::Calculation::Cal6a: Cal6a(); break;
    case calc::Calculation::Cal6b: Cal6b(); break;
    }
}
