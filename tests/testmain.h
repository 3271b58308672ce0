#pragma once

#include <QtTest>

// Each folder of tests runs with what its layer of the program has around
// it, and nothing of the layers above.
#if defined(PRAVENTO_TESTS_OF_calc) || defined(PRAVENTO_TESTS_OF_files)

// The calculation and file libraries: no window and no widgets, so a core
// application is all their tests run with.
#include <QCoreApplication>
#define PRAVENTO_TEST_APPLICATION(argc, argv)                                                     \
    QCoreApplication app(argc, argv)

#elif defined(PRAVENTO_TESTS_OF_mainwindow)

// The main window: a widget application with the remembered state that the
// handlers write and the look the windows were drawn for, as the
// application object gives them, but without the shell itself.
#include "state/AppState.h"
#include "widgets/DesignedLook.h"
#include <QApplication>
#define PRAVENTO_TEST_APPLICATION(argc, argv)                                                     \
    QApplication app(argc, argv);                                                                 \
    AppState state;                                                                               \
    keepDesignedLook()

#else

// The application's shell: the real application object, created first, as
// the program does.
#include "app/App.h"
#define PRAVENTO_TEST_APPLICATION(argc, argv)                                                     \
    App app(argc, argv)

#endif

#define PRAVENTO_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char **argv)                                                               \
    {                                                                                             \
        PRAVENTO_TEST_APPLICATION(argc, argv);                                                    \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }
