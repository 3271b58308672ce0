#pragma once

// Benchmarks run with the real application object, as the program and the
// tests do, offscreen unless a platform is named, and with a settings folder
// of their own so that they never touch the user's settings file.
#include "app/App.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#define PRAVENTO_BENCH_MAIN()                                                                     \
    int main(int argc, char **argv)                                                               \
    {                                                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                       \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                              \
        QTemporaryDir config;                                                                     \
        qputenv("XDG_CONFIG_HOME", QDir(config.path()).absolutePath().toLocal8Bit());             \
        App app(argc, argv);                                                                      \
        benchmark::Initialize(&argc, argv);                                                       \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                   \
            return 1;                                                                             \
        benchmark::RunSpecifiedBenchmarks();                                                      \
        benchmark::Shutdown();                                                                    \
        return 0;                                                                                 \
    }
