// main() of the widget tests: a real application object on the offscreen platform, which
// counts every exception that reaches Qt's event delivery instead of handling it.
#include "kzEscapedExceptions.h"

#include <kzDateEdit/calendar/kzEraList.h>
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
#ifdef KZ_ERAS_BUILT_IN_ONLY
    // A build that reads no locale has no eras for LC_TIME=ja_JP.UTF-8: the tests that run
    // in it ask for the Japanese eras, as a program on such a platform does.
    if (qEnvironmentVariable("LC_TIME").startsWith(u"ja_JP"))
        kz::UseJapaneseEras();
#endif
    return RUN_ALL_TESTS();
}
