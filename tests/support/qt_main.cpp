// Test entry for suites that show real windows: offscreen unless a display is
// asked for explicitly.
#include "Forms.h"
#include "support/Bedienung.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    // A step the driver cannot do fails the running test.
    BeiFehlschlag([](const std::string& was) { FAIL() << was; });
    TQtAnwendung app(argc, argv);
    return RUN_ALL_TESTS();
}
