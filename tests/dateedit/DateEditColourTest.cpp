// The colours a date edit draws: read from its rendered pixels under Fusion with a light and
// with a dark palette, and from its inputs' palettes as its colour properties and the
// application's palette set them.
#include "DateEditFixture.h"

#include "kzLookTest.h"

#include <kzDateEdit/dateedit/kzDateEditLabel.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QAbstractItemView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionViewItem>

#include <optional>
#include <set>

using namespace kz;

using DateEditPaletteTest = DateEditTest;

namespace {

const QColor aqua(0, 255, 255), lightYellow(255, 255, 192), navy(0, 0, 128), grey(128, 128, 128);

// Inside an input, clear of its frame and focus outline.
QRect inside(const QWidget *input)
{
    return input->geometry().adjusted(3, 3, -3, -3);
}

// Inside a combo box, clear of its frame and its arrow.
QRect insideBox(const QComboBox *box)
{
    const QRect frame = box->geometry();
    return QRect(frame.x() + 3, frame.y() + 3, frame.width() * 3 / 5, frame.height() - 6);
}

// The caption after the year field, where the control paints it.
QRect yearCaption(const TkzDateEdit *edit)
{
    const QRect year = edit->YearEdit()->geometry(), month = edit->MonthEdit()->geometry();
    return QRect(year.right() + 1, year.top(), month.left() - year.right() - 1, year.height()).adjusted(2, 2, -2, -2);
}

} // namespace

// A window under the light or the dark look, and date edits made in it showing a date and a
// time with both boxes.
class DateEditColourTest : public UnderLook<DateEditTest>
{
protected:
    void SetUp() override
    {
        UnderLook::SetUp();
        window->resize(600, 200);
    }

    TkzDateEdit *makeEdit()
    {
        auto *made = new TkzDateEdit(window.get());
        made->SetEditStyle(desYearMonthDayHM);
        made->SetEditAmpm(true);
        made->SetDateTime(at(2024, 5, 3, 14, 25));
        made->move(10, 40);
        made->show();
        return made;
    }

    static QPalette palette() { return QApplication::palette(); }
};

INSTANTIATE_TEST_SUITE_P(Looks, DateEditColourTest, ::testing::Bool(), lookName);

// Until the program sets a colour the fields show the palette's base and text (read-only, a
// shade of its window colour); on a fixed colour (the focus colour, a colour the program set) the text
// keeps a contrast of 4.5:1; a disabled field shows its pair of disabled colours as they are.
TEST_P(DateEditColourTest, EveryInputReadsInEveryState)
{
    const struct
    {
        const char *name;
        std::function<QWidget *(TkzDateEdit *)> prepare; // returns the input to read
        std::optional<QColor> background;                // where the state fixes one
        double minimum;
    } rows[] = {
        {"an untouched field", [](TkzDateEdit *e) { return e->YearEdit(); }, palette().color(QPalette::Base), 4.5},
        {"a field left again",
         [this](TkzDateEdit *e) {
             e->YearEdit()->setFocus();
             e->MonthEdit()->setFocus();
             button->setFocus();
             return e->YearEdit();
         },
         palette().color(QPalette::Base), 4.5},
        {"the focused field",
         [](TkzDateEdit *e) {
             e->SetAutoSelect(false); // no selection over the text
             e->MonthEdit()->setFocus();
             return e->MonthEdit();
         },
         aqua, 4.5},
        {"the focused era box",
         [](TkzDateEdit *e) {
             e->GengoCombo()->setFocus();
             return e->GengoCombo();
         },
         std::nullopt, 4.5},
        {"a light colour the program set",
         [](TkzDateEdit *e) {
             e->setColor(lightYellow);
             return e->DayEdit();
         },
         lightYellow, 4.5},
        {"a dark colour the program set",
         [](TkzDateEdit *e) {
             e->setColor(navy);
             return e->HourEdit();
         },
         navy, 4.5},
        {"white written by the program",
         [](TkzDateEdit *e) {
             e->SetColor(clWhite);
             return e->MinuteEdit();
         },
         QColor(Qt::white), 4.5},
        {"the era box in a colour the program set",
         [](TkzDateEdit *e) {
             e->setColor(navy);
             return e->GengoCombo();
         },
         std::nullopt, 4.5},
        // The default pair, grey and white, has a contrast of 3.95:1.
        {"a disabled field",
         [](TkzDateEdit *e) {
             e->setEnabled(false);
             return e->DayEdit();
         },
         grey, 3.0},
        {"a read-only field",
         [](TkzDateEdit *e) {
             e->setReadOnly(true);
             return e->YearEdit();
         },
         std::nullopt, 4.5},
        {"the read-only AM/PM box",
         [](TkzDateEdit *e) {
             e->setReadOnly(true);
             return e->AmpmCombo();
         },
         std::nullopt, 4.5},
        // The focus colour shows where the keyboard is.
        {"the focused read-only field",
         [](TkzDateEdit *e) {
             e->setReadOnly(true);
             e->SetAutoSelect(false);
             e->DayEdit()->setFocus();
             return e->DayEdit();
         },
         aqua, 4.5},
        {"a dark read-only colour the program set",
         [](TkzDateEdit *e) {
             e->setReadOnly(true);
             e->setReadOnlyColor(navy);
             return e->HourEdit();
         },
         navy, 4.5},
        {"the era box in a light read-only colour the program set",
         [](TkzDateEdit *e) {
             e->setReadOnly(true);
             e->SetReadOnlyColor(FromQColor(lightYellow));
             return e->GengoCombo();
         },
         std::nullopt, 4.5},
        {"a read-only field disabled",
         [](TkzDateEdit *e) {
             e->setReadOnly(true);
             e->setEnabled(false);
             return e->MinuteEdit();
         },
         grey, 3.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TkzDateEdit *made = makeEdit();
        QWidget *input = row.prepare(made);
        QApplication::processEvents();
        const QImage picture = made->grab().toImage();
        const QRect area = qobject_cast<QComboBox *>(input) ? insideBox(static_cast<QComboBox *>(input)) : inside(input);
        if (row.background) {
            EXPECT_EQ(backgroundIn(picture, area).name(), row.background->name());
        }
        EXPECT_GE(textContrast(picture, area), row.minimum);
        if (!made->isEnabled()) {
            EXPECT_LT(contrast(inkIn(picture, area), Qt::white), 1.05) << inkIn(picture, area).name().toStdString();
        }
        delete made;
    }
}

// The captions are drawn in the palette's window colours: a shade of the window's background
// with its text, which under the light palette is the light grey of old.
TEST_P(DateEditColourTest, CaptionsFollowThePalettesWindowColours)
{
    TkzDateEdit *made = makeEdit();
    const QRect painted = yearCaption(made);
    const QImage byTheControl = made->grab().toImage();
    TkzDateEditLabel *label = made->YearLabel(); // asked for, the caption becomes a widget
    QApplication::processEvents();
    const QImage byItsWidget = made->grab().toImage();
    const struct
    {
        const char *name;
        const QImage &picture;
        QRect area;
    } rows[] = {
        {"the caption the control paints", byTheControl, painted},
        {"a caption widget", byItsWidget, label->geometry().adjusted(2, 2, -2, -2)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QColor background = backgroundIn(row.picture, row.area);
        EXPECT_LT(contrast(background, palette().color(QPalette::Window)), 1.25) << background.name().toStdString();
        if (!GetParam()) {
            EXPECT_EQ(background.name(), QColor(0xe4, 0xe4, 0xe4).name());
        }
        EXPECT_GE(textContrast(row.picture, row.area), 4.5);
    }
}

// A caption's Color reads the light grey $00E4E4E4 until the program writes it, whatever the
// palette, while the caption is drawn in the palette's shade; a written colour, that grey
// too, is read back and drawn. A caption outside a date edit shows only its background.
TEST_P(DateEditColourTest, ACaptionsColorReadsItsGreyUntilWritten)
{
    constexpr TColor captionGrey = 0x00E4E4E4;
    TkzDateEdit *made = makeEdit();
    TkzDateEditLabel *label = made->YearLabel();
    TkzDateEditLabel alone(window.get());
    alone.setGeometry(500, 150, 40, 30);
    alone.show();
    const auto drawn = [&](const QWidget *caption) {
        QApplication::processEvents();
        const QImage picture = window->grab().toImage();
        return backgroundIn(picture, QRect(caption->mapTo(window.get(), QPoint(2, 2)), caption->size() - QSize(4, 4)));
    };
    for (TkzDateEditLabel *caption : {label, &alone}) {
        SCOPED_TRACE(caption == label ? "a date edit's caption" : "a caption alone");
        EXPECT_EQ(caption->Color(), captionGrey);
        EXPECT_LT(contrast(drawn(caption), palette().color(QPalette::Window)), 1.25) << drawn(caption).name().toStdString();
        for (const TColor written : {clRed, captionGrey}) {
            caption->SetColor(written);
            EXPECT_EQ(caption->Color(), written);
            EXPECT_EQ(drawn(caption).name(), ToQColor(written).name());
        }
    }
}

// Disabled, the era box and the 午前/午後 box both show the disabled colours: the style's
// box in the grey, white text. Enabled again, both read as before.
TEST_P(DateEditColourTest, TheDisabledBoxesLookAlike)
{
    TkzDateEdit *made = makeEdit();
    made->setEnabled(false);
    QApplication::processEvents();
    const QImage picture = made->grab().toImage();
    const QRect era = insideBox(made->GengoCombo()), ampm = insideBox(made->AmpmCombo());
    EXPECT_EQ(backgroundIn(picture, era).name(), backgroundIn(picture, ampm).name());
    EXPECT_LT(contrast(backgroundIn(picture, ampm), grey), 1.5) << backgroundIn(picture, ampm).name().toStdString();
    EXPECT_LT(contrast(inkIn(picture, era), Qt::white), 1.05);
    EXPECT_LT(contrast(inkIn(picture, ampm), Qt::white), 1.05);

    made->setEnabled(true);
    QApplication::processEvents();
    const QImage enabled = made->grab().toImage();
    EXPECT_GE(textContrast(enabled, ampm), 4.5);
    EXPECT_NE(backgroundIn(enabled, ampm).name(), backgroundIn(picture, ampm).name());
}

// A new palette of the application or of a window reaches fields that have been coloured
// before, focused or not.
TEST_F(DateEditPaletteTest, ColoursFollowAPaletteChange)
{
    const struct
    {
        const char *name;
        std::function<void()> darken, restore;
    } rows[] = {
        {"the application's", [] { QApplication::setPalette(darkPalette()); },
         [] { QApplication::setPalette(QApplication::style()->standardPalette()); }},
        {"the window's", [this] { window->setPalette(darkPalette()); }, [this] { window->setPalette(QPalette()); }},
    };
    const ApplicationLook light(false);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        edit->SetAutoSelect(false);
        edit->YearEdit()->setText(QStringLiteral("2024"));
        edit->MonthEdit()->setText(QStringLiteral("5"));
        edit->YearEdit()->setFocus();
        edit->MonthEdit()->setFocus(); // the year field coloured, left again; the month field focused
        row.darken();
        QApplication::processEvents();
        const QImage picture = edit->grab().toImage();
        EXPECT_EQ(backgroundIn(picture, inside(edit->YearEdit())).name(), darkPalette().color(QPalette::Base).name());
        EXPECT_GE(textContrast(picture, inside(edit->YearEdit())), 4.5);
        EXPECT_EQ(backgroundIn(picture, inside(edit->MonthEdit())).name(), aqua.name());
        EXPECT_GE(textContrast(picture, inside(edit->MonthEdit())), 4.5);
        button->setFocus();
        row.restore();
        QApplication::processEvents();
        EXPECT_EQ(backgroundIn(edit->grab().toImage(), inside(edit->MonthEdit())).name(), QColor(Qt::white).name());
    }
}

TEST_F(DateEditPaletteTest, DisabledColours)
{
    edit->setEnabled(false);
    EXPECT_FALSE(edit->GengoCombo()->isEnabled());
    EXPECT_FALSE(edit->AmpmCombo()->isEnabled());
    for (QWidget *input : {static_cast<QWidget *>(edit->GengoCombo()), static_cast<QWidget *>(edit->YearEdit()),
                           static_cast<QWidget *>(edit->SecondEdit())}) {
        EXPECT_EQ(input->palette().color(QPalette::Disabled, QPalette::Base), ToQColor(clGray));
        EXPECT_EQ(input->palette().color(QPalette::Disabled, QPalette::Text), ToQColor(clWhite));
    }
    edit->SetDisableColor(clRed);
    EXPECT_EQ(edit->DayEdit()->palette().color(QPalette::Disabled, QPalette::Base), ToQColor(clRed));

    edit->setEnabled(true);
    EXPECT_TRUE(edit->GengoCombo()->isEnabled());
    EXPECT_TRUE(edit->AmpmCombo()->isEnabled());
    EXPECT_EQ(edit->YearEdit()->palette().color(QPalette::Base), ToQColor(clWhite));
    EXPECT_EQ(edit->YearEdit()->palette().color(QPalette::Text), edit->palette().color(QPalette::Text));
    edit->SetColor(clAqua);
    EXPECT_EQ(edit->MonthEdit()->palette().color(QPalette::Base), ToQColor(clAqua));
}

// Without AutoSelect and with a focus colour other than white, the list shows its selected
// item in the focus colour; otherwise in the platform's highlight.
TEST_F(DateEditPaletteTest, ComboListItemColours)
{
    QComboBox *combo = edit->GengoCombo();
    combo->showPopup(); // the list and its item delegate are built at the first drop-down
    combo->hidePopup();
    QImage image(60, 20, QImage::Format_RGB32);
    const auto paintItem = [&](bool selected) {
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.palette = combo->palette();
        option.state = selected ? QStyle::State_Selected : QStyle::State_None;
        combo->itemDelegate()->paint(&painter, option, combo->model()->index(1, 0));
        return image.pixelColor(1, 1); // left of the text
    };
    const QColor highlight = combo->palette().color(QPalette::Highlight);
    EXPECT_EQ(paintItem(true), highlight);
    edit->SetAutoSelect(false);
    EXPECT_EQ(paintItem(true), ToQColor(clAqua));
    EXPECT_EQ(paintItem(false), ToQColor(clWhite));
    edit->SetFocusedColor(clWhite);
    EXPECT_EQ(paintItem(true), highlight);
}

namespace {

// Fusion whose combo box drawings record the palette key they are drawn with: the key under
// which the style keeps its drawings of a box.
class PaletteKeyStyle : public QProxyStyle
{
public:
    PaletteKeyStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (control == CC_ComboBox)
            keys.insert(option->palette.cacheKey());
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    mutable std::set<qint64> keys;
};

} // namespace

// Each focus gives a box a new palette; were the box drawn with it, the style would keep new
// drawings of it at every focus for as long as the program runs.
TEST_F(DateEditPaletteTest, ABoxFocusedAgainAndAgainIsDrawnInTheSameFewPalettes)
{
    PaletteKeyStyle style;
    edit->setStyle(&style);
    for (QWidget *w : edit->findChildren<QWidget *>())
        w->setStyle(&style);
    for (int round = 0; round < 5; ++round) {
        edit->GengoCombo()->setFocus();
        edit->GengoCombo()->repaint();
        button->setFocus();
        edit->GengoCombo()->repaint();
    }
    EXPECT_LE(style.keys.size(), 2u) << "a box in two colour states";
    for (QWidget *w : edit->findChildren<QWidget *>())
        w->setStyle(nullptr);
    edit->setStyle(nullptr);
}

// Every input of a read-only control shows the same colour, the one readOnlyColor() tells
// (ReadOnlyColor() reads clBtnFace until written), the boxes a shade of it as the style
// draws them, and editable again the fields show the palette's base as before.
TEST_P(DateEditColourTest, AReadOnlyControlLooksAlikeAndEditableAgainAsBefore)
{
    TkzDateEdit *made = makeEdit();
    made->setReadOnly(true);
    QApplication::processEvents();
    const QImage readOnly = made->grab().toImage();
    EXPECT_EQ(made->ReadOnlyColor(), clBtnFace);
    for (QLineEdit *field : {made->YearEdit(), made->MonthEdit(), made->DayEdit(), made->HourEdit(), made->MinuteEdit()})
        EXPECT_EQ(backgroundIn(readOnly, inside(field)).name(), made->readOnlyColor().name())
            << field->objectName().toStdString();
    EXPECT_EQ(backgroundIn(readOnly, insideBox(made->GengoCombo())).name(),
              backgroundIn(readOnly, insideBox(made->AmpmCombo())).name());
    const QColor box = backgroundIn(readOnly, insideBox(made->GengoCombo()));
    EXPECT_LT(contrast(box, made->readOnlyColor()), 1.25) << box.name().toStdString();

    made->setReadOnly(false);
    QApplication::processEvents();
    const QImage editable = made->grab().toImage();
    EXPECT_EQ(backgroundIn(editable, inside(made->DayEdit())).name(), palette().color(QPalette::Base).name());
    EXPECT_GE(textContrast(editable, inside(made->DayEdit())), 4.5);
}

// A read-only field stands apart, by its fill, from the window it lies on and from an
// editable field beside it, whether the control paints it or its widget does; its text reads
// as before.
TEST_P(DateEditColourTest, AReadOnlyFieldStandsApartFromTheWindowAndFromAnEditableField)
{
    TkzDateEdit *editable = makeEdit();
    TkzDateEdit *readOnly = makeEdit();
    readOnly->move(10, 100);
    readOnly->setReadOnly(true);
    QApplication::processEvents();
    const QImage painted = window->grab().toImage();
    const auto in = [](TkzDateEdit *e, QWidget *input) {
        const QRect area = qobject_cast<QComboBox *>(input) ? insideBox(static_cast<QComboBox *>(input)) : inside(input);
        return area.translated(e->pos());
    };
    const auto inputs = [](TkzDateEdit *e) {
        return std::vector<QWidget *>{e->YearEdit(), e->DayEdit(), e->MinuteEdit(), e->GengoCombo()};
    };
    inputs(editable); // asked for, the inputs become widgets
    inputs(readOnly);
    QApplication::processEvents();
    const QImage real = window->grab().toImage();
    const struct
    {
        const char *name;
        const QImage &picture;
    } rows[] = {{"painted", painted}, {"widgets", real}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QColor windowColour = backgroundIn(row.picture, QRect(0, 150, 600, 45));
        const QColor editableFill = backgroundIn(row.picture, in(editable, editable->DayEdit()));
        for (QWidget *input : inputs(readOnly)) {
            SCOPED_TRACE(input->objectName().toStdString());
            const QColor fill = backgroundIn(row.picture, in(readOnly, input));
            EXPECT_GE(contrast(fill, windowColour), 1.1) << fill.name().toStdString() << " on " << windowColour.name().toStdString();
            EXPECT_GE(contrast(fill, editableFill), 1.1) << fill.name().toStdString() << " beside " << editableFill.name().toStdString();
            EXPECT_GE(textContrast(row.picture, in(readOnly, input)), 4.5);
        }
    }
}
