// Runs a test program's windows headless under one platform::Application, named
// as the program whose windows it tests (its title is the message boxes' default).
#include "platform/application.h"

#include <gtest/gtest.h>

#ifdef PENDIX_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

#ifndef PENDIX_TEST_PROGRAM
#define PENDIX_TEST_PROGRAM "Pendix"
#endif

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        platform::Application app(argc, argv, QStringLiteral(PENDIX_TEST_PROGRAM));
        result = RUN_ALL_TESTS();
    }
#ifdef PENDIX_SANITIZE
    // Leaks are looked for once the application is gone, not after the exit
    // handlers: there Qt Multimedia's sample cache stops its loading thread and
    // hands a wave still loading to deleteLater, which then never deletes.
    __lsan_do_leak_check();
#endif
    return result;
}
