#include "TestEnvironment.h"

#include "control/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TestEnvironment::Install();
    // The program's own application object, with its guard for errors that
    // escape an event handler.
    TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
