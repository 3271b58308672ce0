/*
 * Maps the precision list's row to a number format and keeps it in kerekito, which showOutcome
 * passes on as the pattern at each run.
 */
#include "mainwindow/handlers/HandlerTables.h"
#include "mainwindow/layout/WinApp.h"

#include <QComboBox>

#include <iterator>

namespace handlers {

QString precisionPattern(int row)
{
    // Row k of the precision list shows k decimals.
    static const char *const patterns[] = {
        "-###,###,###,###",        "-###,###,###,###.0",     "-###,###,###,###.00",
        "-###,###,###,###.000",    "-###,###,###,###.0000",  "-###,###,###,###.00000",
        "-###,###,###,###.000000",
    };
    // A row out of range, such as -1 when nothing is chosen, gives an empty pattern. The handler
    // then keeps the old format but still stores the choice.
    if (row < 0 || row >= int(std::size(patterns)))
        return QString();
    return QString::fromLatin1(patterns[row]);
}

} // namespace handlers

void WinApp::PopupMenu17_Change()
{
    const int row = list(QStringLiteral("PopupMenu17"))->currentIndex();
    const QString pattern = handlers::precisionPattern(row);
    if (!pattern.isEmpty())
        kerekito = pattern;
    handlers::storeListChoice(*this, 17);
}
