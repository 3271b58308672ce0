/*
 * Looks up a page's results through kPages, finds the caption an arrangement gives a label, and
 * lists the seventh page's second-stage inputs. An unknown page number or caption label ends the
 * program through qFatal.
 */
#include "mainwindow/layout/PageTable.h"

#include <QtGlobal>

#include <iterator>

const PageResults &pageResults(int page)
{
    if (page < 0 || page >= int(std::size(kPages)))
        qFatal("There is no page number %d", page);
    return kPages[page].results();
}

const char *captionInArrangement(const ResultRow *rows, size_t count, int arrangement, int captionLabel)
{
    for (size_t i = 0; i < count; ++i)
        if (rows[i].captionLabel == captionLabel)
            return rows[i].shown[arrangement].caption;
    qFatal("No result row has the caption label StaticText%d", captionLabel);
}

std::vector<const char *> secondStageInputs()
{
    std::vector<const char *> names;
    // Keeps page7Inputs order, so the result is TextField49, TextField50, PopupMenu16.
    for (const InputRow &row : page7Inputs())
        if (row.empties == Empties::SecondStage)
            names.push_back(row.name);
    return names;
}
