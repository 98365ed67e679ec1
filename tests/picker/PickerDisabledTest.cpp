#include "PickerFixture.h"

#include "kzContrast.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace kz;

namespace {

// A picker in a group box that is disabled, the way a form greys out a section: made with an
// owner (its button the group's child beside it) or as a Qt widget (its button inside it).
struct DisabledGroup
{
    explicit DisabledGroup(bool ownerMade)
    {
        window.resize(400, 200);
        auto *group = new QGroupBox(QStringLiteral("受注"), &window);
        group->setGeometry(10, 10, 380, 120);
        if (ownerMade) {
            picker = new TkzDateEditPicker(static_cast<QObject *>(&window));
            picker->SetParent(group);
            picker->move(10, 30);
        } else {
            picker = new TkzDateEditPicker(group);
            (new QVBoxLayout(group))->addWidget(picker);
        }
        picker->SetDateTime(EncodeDate(2024, 5, 3));
        button = picker->CalendarButton(); // made now: nothing has touched the picker yet
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        group->setEnabled(false);
    }

    bool popupShown() const
    {
        const auto *popup = picker->findChild<QWidget *>(QStringLiteral("calendarForm"));
        return popup && popup->isVisible();
    }

    QWidget window;
    TkzDateEditPicker *picker = nullptr;
    QToolButton *button = nullptr;
};

struct OpeningPath
{
    const char *name;
    void (*open)(DisabledGroup &);
};

// Every way a user reaches the pop-up. Key events still pass the picker's event filter on a
// disabled field, so they are sent straight to the fields.
const OpeningPath openingPaths[] = {
    {"left press on the button", [](DisabledGroup &g) { QTest::mouseClick(g.button, Qt::LeftButton); }},
    {"right press on the button", [](DisabledGroup &g) { QTest::mouseClick(g.button, Qt::RightButton); }},
    {"accessibility press",
     [](DisabledGroup &g) {
         QAccessible::queryAccessibleInterface(g.button)->actionInterface()->doAction(
             QAccessibleActionInterface::pressAction());
     }},
    {"F4 in the year field", [](DisabledGroup &g) { QTest::keyClick(g.picker->YearEdit(), Qt::Key_F4); }},
    {"Alt+Down in the day field",
     [](DisabledGroup &g) { QTest::keyClick(g.picker->DayEdit(), Qt::Key_Down, Qt::AltModifier); }},
};

} // namespace

TEST(PickerDisabled, APickerDisabledThroughItsGroupOpensNoPopupByAnyPath)
{
    for (const bool ownerMade : {true, false}) {
        for (const OpeningPath &path : openingPaths) {
            SCOPED_TRACE(std::string(ownerMade ? "owner-made, " : "Qt-made, ") + path.name);
            DisabledGroup group(ownerMade);
            ASSERT_NE(group.button, nullptr);
            ASSERT_FALSE(group.picker->isEnabled());
            ASSERT_FALSE(group.button->isEnabled());
            path.open(group);
            QApplication::processEvents();
            EXPECT_FALSE(group.popupShown());
            EXPECT_EQ(group.picker->date(), QDate(2024, 5, 3));
        }
    }
}

// What is drawn on a disabled button is the resource's grey glyph, not the coloured one,
// under a light and a dark palette.
TEST(PickerDisabled, TheButtonOfAPickerDisabledThroughItsGroupDrawsTheGreyGlyph)
{
    const struct
    {
        const char *name;
        QPalette palette;
    } palettes[] = {{"light", QApplication::palette()}, {"dark", darkPalette()}};
    for (const auto &[paletteName, palette] : palettes) {
        for (const bool ownerMade : {true, false}) {
            SCOPED_TRACE(std::string(ownerMade ? "owner-made, " : "Qt-made, ") + paletteName);
            DisabledGroup group(ownerMade);
            group.window.setPalette(palette);
            const QImage drawn = group.button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const QPoint glyph((group.button->width() - 16) / 2, (group.button->height() - 16) / 2);
            const QImage grey =
                group.button->icon().pixmap(16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
            int differing = 0;
            for (int y = 1; y < 15; ++y) { // the top and bottom rows are transparent
                for (int x = 0; x < 16; ++x)
                    differing += drawn.pixel(glyph.x() + x, glyph.y() + y) != grey.pixel(x, y);
            }
            EXPECT_EQ(differing, 0) << "glyph drawn at " << glyph.x() << ',' << glyph.y();
        }
    }
}
