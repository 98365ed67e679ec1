// main() of the widget tests: a real application object on the offscreen platform.
#include <kzDateEdit/platform/kzApplication.h>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    kz::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
