#pragma once

// For a library preloaded into a Qt program (LD_PRELOAD) that watches it from
// inside: Qt's hook table for tools, the one debuggers and inspectors use,
// runs a start-up callback inside the QCoreApplication constructor, where the
// library can put an event filter on the application object, which sees
// every event of every object before it is delivered.
#include <QtGlobal>

QT_BEGIN_NAMESPACE
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

namespace qtstartuphook {

// Indices of Qt's hook table (qhooks_p.h, stable since Qt 5.4).
inline constexpr int kHookDataSize = 1;
inline constexpr int kHookStartup = 5;
using Callback = void (*)();

// Runs `atStartup` when the application object is created, after whatever
// another tool put there before. False where this Qt has no such hook.
inline bool hookStartup(Callback atStartup)
{
    if (qtHookData[kHookDataSize] <= quintptr(kHookStartup))
        return false;
    static Callback previous = nullptr;
    static Callback ours = nullptr;
    previous = reinterpret_cast<Callback>(qtHookData[kHookStartup]);
    ours = atStartup;
    const Callback both = [] {
        if (previous)
            previous();
        ours();
    };
    qtHookData[kHookStartup] = reinterpret_cast<quintptr>(both);
    return true;
}

} // namespace qtstartuphook
