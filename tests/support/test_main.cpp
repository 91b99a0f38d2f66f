#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// Every test runs with a QApplication on the offscreen platform; no test
// depends on the machine's screen or locale unless it sets them itself.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
