#pragma once

#include "mainwindow/layout/PageTable.h"

#include <QString>

#include <vector>

class WinApp;

// What the handlers look up in the page tables: an input's row and page, the
// result labels a change empties, and the number format of a precision row;
// and the one way a list's change is remembered.
namespace handlers {

struct Input {
    const InputRow &row;
    int page;   // page number 0..6; -1 for the bottom strip
};

// Every input of the window has its row; an unknown name stops the program, naming it.
Input input(const QString &name);

// The result labels (StaticText numbers) that a change of the input empties,
// in the order they are emptied, while the first page's unit list shows
// unitRow.
std::vector<int> labelsEmptied(const Input &in, int unitRow);

// The pattern of the precision list's row; empty for a row outside the list.
QString precisionPattern(int row);

// Remembers the row that list PopupMenu<n> shows.
void storeListChoice(const WinApp &w, int n);

} // namespace handlers
