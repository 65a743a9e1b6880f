// Test entry for suites that show real windows: offscreen unless a display is
// asked for explicitly.
#include "platform/Forms.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    TQtApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
