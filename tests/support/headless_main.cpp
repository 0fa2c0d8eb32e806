// Runs a test program's windows headless under one platform::Application, named
// as the program whose windows it tests (its title is the message boxes' default).
#include "platform/application.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#ifndef PENDIX_TEST_PROGRAM
#define PENDIX_TEST_PROGRAM "Pendix"
#endif

namespace {

// Tests call handlers with no event loop around them, so a window that a test
// unloaded waits for deletion. Between two tests the program would have been
// back in its event loop, which deletes it: so must the next test meet it.
class BackInTheEventLoop : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application app(argc, argv, QStringLiteral(PENDIX_TEST_PROGRAM));
    ::testing::UnitTest::GetInstance()->listeners().Append(new BackInTheEventLoop);  // gtest owns its listeners
    return RUN_ALL_TESTS();
}
