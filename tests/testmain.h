#pragma once

// Tests run with the real application object, as the program does: App is
// created first, then the test object runs.
#include "app/App.h"

#include <QtTest>

#define PRAVENTO_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char **argv)                                                               \
    {                                                                                             \
        App app(argc, argv);                                                                      \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }
