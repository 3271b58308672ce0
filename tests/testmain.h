#pragma once

#include <QtTest>

#ifdef PRAVENTO_CALC_TEST

// Tests of the calculation library alone: no window and no widgets, so a
// core application is all they run with.
#include <QCoreApplication>

#define PRAVENTO_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char **argv)                                                               \
    {                                                                                             \
        QCoreApplication app(argc, argv);                                                         \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }

#else

// Tests run with the real application object, as the program does: App is
// created first, then the test object runs.
#include "app/App.h"

#define PRAVENTO_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char **argv)                                                               \
    {                                                                                             \
        App app(argc, argv);                                                                      \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }

#endif
