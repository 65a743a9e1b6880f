// Test entry for suites that show real windows: offscreen unless a display is
// asked for explicitly.
#include "Forms.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TQtApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
