/*
 * Beep calls the hook set by setBeepHook, or QApplication::beep while no hook or an empty one is
 * set.
 */
#include "widgets/Alert.h"

#include <QApplication>

namespace {
std::function<void()> &hook()
{
    static std::function<void()> h;
    return h;
}
}

void Beep()
{
    if (hook())
        hook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> h)
{
    hook() = std::move(h);
}
