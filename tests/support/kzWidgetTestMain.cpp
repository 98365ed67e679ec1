// main() of the widget tests: a real application object on the offscreen platform, which
// counts every exception that reaches Qt's event delivery instead of handling it.
#include "kzEscapedExceptions.h"

#include <kzDateEdit/platform/kzApplication.h>

#include <gtest/gtest.h>

namespace {

int escaped = 0;

class TestApplication : public kz::TApplication
{
public:
    using kz::TApplication::TApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            ++escaped;
            return true;
        }
    }
};

} // namespace

int EscapedExceptions()
{
    return escaped;
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
