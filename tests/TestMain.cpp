#include "TestEnvironment.h"

#include "control/Application.h"
#include "control/ArchiveModule.h"
#include "control/FrmMain.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TestEnvironment::Install();
    // The program's own application object, with its guard for errors that
    // escape an event handler.
    TApplication app(argc, argv);
    // The window's archive handlers are linked in, not loaded as the program's module.
    ArchiveModule::UseLinked(TFrmMain::ArchiveHandlers());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
