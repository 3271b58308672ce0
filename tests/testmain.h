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

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer build, LeakSanitizer's check at the end of a test process
// (the runtime of Debian 12's gcc 12) has been seen to crash in its own
// tracer ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal
// error") in random sessions that never decode a picture; decoding one at the
// start, as the program does at its first paint, keeps the check working.
#include "app/Pictures.h"
#define PRAVENTO_SANITIZER_START() static_cast<void>(picture(Picture::logo))
#else
#define PRAVENTO_SANITIZER_START() static_cast<void>(0)
#endif

#define PRAVENTO_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char **argv)                                                               \
    {                                                                                             \
        App app(argc, argv);                                                                      \
        PRAVENTO_SANITIZER_START();                                                               \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }

#endif
