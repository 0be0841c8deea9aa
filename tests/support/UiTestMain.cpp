#include <gtest/gtest.h>

#include "ui/common/KwmApplication.h"

int main(int argc, char** argv) {
    // programs the tests start show no dialog that could wait for a user
    qputenv("KWM_UNATTENDED", "1");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kwm::KwmApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
