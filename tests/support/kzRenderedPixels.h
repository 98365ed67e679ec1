#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QString>
#include <QWidget>

#include "kzContrast.h"

#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <string>
#include <tuple>

// A widget with its children as they paint themselves, at the screen's device pixel ratio
// (QT_SCALE_FACTOR=2 gives 2). The styles' caches of drawn parts are emptied first, so that
// each picture draws its parts itself.
inline QImage grabbed(QWidget *widget)
{
    QPixmapCache::clear();
    return widget->grab().toImage();
}

// The ratio a run asked for with QT_SCALE_FACTOR is the one the window paints at.
inline void expectAskedRatio(const QWidget *window)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(window->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
}

// How many pixels differ between two pictures of one size, and where the first one is.
inline QString pixelDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ: %1x%2 vs %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    int count = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QStringLiteral(" first at %1,%2: %3 vs %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
        }
    }
    return count == 0 ? QString() : QString::number(count) + QStringLiteral(" pixels differ") + first;
}

// The looks a painted control is compared in: a style (Fusion and Qt's Windows style), dark
// or light.
using PaintedLook = std::tuple<const char *, bool>;

inline auto paintedLooks()
{
    return ::testing::Combine(::testing::Values("Fusion", "Windows"), ::testing::Bool());
}

inline std::string paintedLookName(const ::testing::TestParamInfo<PaintedLook> &info)
{
    return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "Dark" : "Light");
}

// A shown, active window in one of the looks, with the mouse away from it (the mouse over a
// control would touch it).
class PaintedLookTest : public ::testing::TestWithParam<PaintedLook>
{
protected:
    void SetUp() override
    {
        m_look.emplace(std::get<1>(GetParam()), std::get<0>(GetParam()));
        QCursor::setPos(3000, 3000);
        window = std::make_unique<QWidget>();
        window->resize(900, 300);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        expectAskedRatio(window.get());
    }

    void TearDown() override { window.reset(); }

    std::unique_ptr<QWidget> window;

private:
    std::optional<ApplicationLook> m_look;
};
