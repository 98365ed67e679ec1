/*
 * Checks where an exception ends when it leaves an event handler or a piece of work. Events go by
 * hand through the library's notify to an object that throws, while a replaced message box handler
 * collects the texts that would have been shown. An abort leaves no text, a conversion error
 * leaves its own, and RunAbortable reports an abort as false.
 */
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QEvent>

#include <gtest/gtest.h>

#include <vector>

using namespace kz;

namespace {

// Throws from its event handler, as a control's handler may.
class Thrower : public QObject
{
public:
    std::function<void()> onEvent;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            onEvent();
        return QObject::event(e);
    }
};

} // namespace

TEST(Application, NotifyEndsASilentAbortQuietlyAndReportsOtherErrors)
{
    std::vector<QString> shown;
    const TMessageBoxHandler previous = TApplication::SetMessageBoxHandler(
        [&](const QString &text, const QString &, int) {
            shown.push_back(text);
            return IDOK;
        });

    // The test program's application counts exceptions; this is the library's own handling.
    auto *application = static_cast<TApplication *>(qApp);
    Thrower thrower;
    QEvent event(QEvent::User);
    thrower.onEvent = [] { Abort(); };
    EXPECT_NO_THROW(application->TApplication::notify(&thrower, &event));
    EXPECT_TRUE(shown.empty());

    thrower.onEvent = [] { throw EConvertError(QStringLiteral("'x' is not a valid integer value")); };
    EXPECT_NO_THROW(application->TApplication::notify(&thrower, &event));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], u"'x' is not a valid integer value");

    // The handler refers to the local vector shown, so the previous one goes back before that
    // vector is gone.
    TApplication::SetMessageBoxHandler(previous);
}

TEST(Application, RunAbortableTellsWhetherTheWorkWasAborted)
{
    int steps = 0;
    EXPECT_TRUE(RunAbortable([&] { ++steps; }));
    EXPECT_FALSE(RunAbortable([&] {
        ++steps;
        Abort();
        ++steps;
    }));
    // One step from the first call and one from the second, whose last increment lies behind the
    // Abort.
    EXPECT_EQ(steps, 2);
}
