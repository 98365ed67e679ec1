#include "kzDateEditPicker.h"

#include "kzDateEditCalendar.h"
#include "kzDateEditPicker_p.h"
#include "kzDateEditPopupAnchor_p.h"
#include "kzDateEditYearList_p.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/calendar/kzQDateTime.h>
#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzColor.h>
#include <kzDateEdit/platform/kzWindowSystem.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace kz {

namespace {

constexpr int calendarButtonWidth = 28;
constexpr int popupClientWidth = 197;   // W
constexpr int popupClientHeight = 230;
constexpr int popupBorder = 1;          // the pop-up's one-pixel frame
constexpr int monthCaptionHeight = 27;
constexpr int gridHeight = 160;
constexpr int buttonTop = 193;          // caption + grid + 6
constexpr int buttonHeight = 22;
constexpr qreal ownPointSize = 10; // the picker's font beside the platform's default font

// The two 16 x 16 glyphs of the calendar button, normal and disabled, from the Japanese
// resource KZDATEEDITPICKERBMP. The colour of its bottom-left pixel is transparent.
QIcon decodeCalendarGlyph()
{
    const QResource resource(QStringLiteral(":/KZDATEEDITPICKERBMP"), QLocale(QLocale::Japanese, QLocale::Japan));
    QImage bitmap;
    if (!bitmap.loadFromData(resource.uncompressedData(), "BMP"))
        return {};
    const QRgb transparent = bitmap.pixel(0, bitmap.height() - 1);
    QImage glyphs = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < glyphs.height(); ++y) {
        for (int x = 0; x < glyphs.width(); ++x) {
            if (bitmap.pixel(x, y) == transparent)
                glyphs.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    const int size = glyphs.height();
    QIcon icon;
    for (const auto &[mode, left] : {std::pair{QIcon::Normal, 0}, std::pair{QIcon::Disabled, size}}) {
        const QImage glyph = glyphs.copy(left, 0, size, size);
        icon.addPixmap(QPixmap::fromImage(glyph), mode);
        // On a screen of twice the pixels each pixel of the glyph is doubled, sharp as it is.
        QImage doubled = glyph.scaled(2 * size, 2 * size);
        doubled.setDevicePixelRatio(2);
        icon.addPixmap(QPixmap::fromImage(doubled), mode);
    }
    return icon;
}

// Decoded once for every picker of the application, and let go with it, before the pixmaps'
// platform goes (not by a static destructor, since the application may outlive those).
const QIcon &calendarGlyph()
{
    static QIcon *glyph = nullptr;
    if (!glyph) {
        glyph = new QIcon(decodeCalendarGlyph());
        qAddPostRoutine([] { delete std::exchange(glyph, nullptr); });
    }
    return *glyph;
}

// The pop-up's window colour is its base, the grid's background, which its buttons are drawn
// on; each palette of the application brings its own.
void takeBaseAsWindow(QWidget *popup)
{
    QPalette colours = popup->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    popup->setPalette(colours); // an unchanged palette changes nothing
}

// The screen whose area is nearest to a point.
QScreen *screenNearest(const QPoint &point)
{
    if (QScreen *screen = QGuiApplication::screenAt(point))
        return screen;
    QScreen *nearest = QGuiApplication::primaryScreen();
    qint64 best = -1;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const qint64 dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
        const qint64 dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
        if (best < 0 || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = screen;
        }
    }
    return nearest;
}

// The calendar button. A mouse press opens the pop-up, through the picker's event filter, as
// soon as it comes; a click from elsewhere, as an assistive technology's press, opens it too.
class CalendarToolButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

    // The click being emitted ends a mouse press, which has done its work already.
    bool ClickedByMouse() const { return m_mouseRelease; }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        const QPointer<CalendarToolButton> alive(this);
        m_mouseRelease = true;
        QToolButton::mouseReleaseEvent(e);
        if (alive) // a slot of clicked may have deleted the picker
            m_mouseRelease = false;
    }

private:
    bool m_mouseRelease = false;
};

// A font's size in points, also of a font sized in pixels.
qreal pointSize(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

} // namespace

// One watcher for every parent of a picker: a parent of many pickers passes each of its own
// events through one filter, not through one per picker.
void TkzDateEditSurroundingFont::Watch(QWidget *parent)
{
    static TkzDateEditSurroundingFont watcher;
    if (watcher.m_watched.contains(parent))
        return;
    watcher.m_watched.insert(parent);
    parent->installEventFilter(&watcher);
    connect(parent, &QObject::destroyed, &watcher, [parent] { watcher.m_watched.remove(parent); });
}

bool TkzDateEditSurroundingFont::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::FontChange) {
        for (QObject *child : Watched->children()) {
            if (auto *picker = qobject_cast<TkzDateEditPicker *>(child))
                picker->FollowSurroundingFont();
        }
    }
    return false;
}

TkzDateEditPicker::TkzDateEditPicker(QObject *AOwner)
    : TkzDateEdit(AOwner)
    , d(std::make_unique<TkzDateEditPickerPrivate>())
{
}

// The base constructor cannot create the picker's children, so the parent comes after it.
TkzDateEditPicker::TkzDateEditPicker(QWidget *parent)
    : TkzDateEdit(static_cast<QObject *>(nullptr))
    , d(std::make_unique<TkzDateEditPickerPrivate>())
{
    d->FButtonInside = true;
    if (parent)
        setParent(parent);
    else
        SetUpFields(); // a window of its own
}

// The pop-up goes first; the calendar button goes with the other owned children.
TkzDateEditPicker::~TkzDateEditPicker()
{
    delete std::exchange(d->FCalendarForm, nullptr);
    delete d->FbtnCalendarIcon;
}

// The larger font comes first, so that the fields are laid out once, in it.
void TkzDateEditPicker::SetUpFields()
{
    FollowSurroundingFont();
    if (d->FButtonInside)
        setContentsMargins(0, 0, calendarButtonWidth, 0); // the fields leave the button its room
    TkzDateEdit::SetUpFields();

    // A button outside the picker is no part of what the picker paints: it is made at once.
    if (!d->FButtonInside)
        CreateCalendarButton();
    SetDateTime(Now());
}

// Inside the picker, the button is painted until the picker becomes real.
void TkzDateEditPicker::CreateFieldWidgets()
{
    TkzDateEdit::CreateFieldWidgets();
    if (d->FButtonInside)
        CreateCalendarButton();
}

void TkzDateEditPicker::CreateCalendarButton()
{
    auto *button = new CalendarToolButton(d->FButtonInside ? static_cast<QWidget *>(this) : parentWidget());
    d->FbtnCalendarIcon = button;
    d->FbtnCalendarIcon->setObjectName(QStringLiteral("calendarButton"));
    d->FbtnCalendarIcon->setAccessibleName(QStringLiteral("カレンダーを開く"));
    d->FbtnCalendarIcon->setFocusPolicy(Qt::NoFocus);
    d->FbtnCalendarIcon->setIcon(calendarGlyph());
    d->FbtnCalendarIcon->setIconSize(QSize(16, 16));
    d->FbtnCalendarIcon->installEventFilter(this);
    connect(button, &QObject::destroyed, this, [this] { d->FbtnCalendarIcon = nullptr; });
    connect(button, &QToolButton::clicked, this, [this, button] {
        if (!button->ClickedByMouse())
            RunAbortable([this] { CalendarIconMouseDown(); });
    });
    PlaceCalendarButton();
    EnableCalendarButton();
    if (d->FButtonInside)
        button->show(); // the picker may be shown already
}

QToolButton *TkzDateEditPicker::CalendarButton() const
{
    const_cast<TkzDateEditPicker *>(this)->MakeReal();
    return d->FbtnCalendarIcon;
}

void TkzDateEditPicker::PlaceCalendarButton()
{
    if (d->FbtnCalendarIcon)
        d->FbtnCalendarIcon->setGeometry(CalendarButtonGeometry());
}

// In the picker's coordinates when the button is inside it, else in its parent's.
QRect TkzDateEditPicker::CalendarButtonGeometry() const
{
    if (d->FButtonInside)
        return {width() - calendarButtonWidth, 0, calendarButtonWidth, height()};
    return {x() + width(), y() - 1, calendarButtonWidth, height() + 2};
}

// The picker paints its own background, not its parent's. It does so in its paint event
// rather than as an opaque widget: on a form of many pickers, Qt's painting would otherwise
// cut every opaque sibling out of the region of every other one.
void TkzDateEditPicker::paintEvent(QPaintEvent *e)
{
    {
        QPainter painter(this);
        painter.fillRect(e->rect(), palette().brush(backgroundRole()));
    }
    TkzDateEdit::paintEvent(e);
    if (d->FButtonInside && !d->FbtnCalendarIcon)
        PaintCalendarButton();
}

// The calendar button without its widget, as the tool button paints itself: raised, without
// the mouse over it, usable as the picker is.
void TkzDateEditPicker::PaintCalendarButton()
{
    QPainter painter(this);
    const QRect bounds = CalendarButtonGeometry();
    painter.translate(bounds.topLeft());
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = QRect(QPoint(), bounds.size());
    if (ReadOnly()) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    option.state |= QStyle::State_Raised;
    option.iconSize = QSize(16, 16);
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = QStyle::SC_None;
    option.features = QStyleOptionToolButton::None;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.pos = bounds.topLeft();
    option.font = font();
    option.icon = calendarGlyph();
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
}

void TkzDateEditPicker::moveEvent(QMoveEvent *e)
{
    TkzDateEdit::moveEvent(e);
    PlaceCalendarButton();
}

void TkzDateEditPicker::resizeEvent(QResizeEvent *e)
{
    TkzDateEdit::resizeEvent(e);
    PlaceCalendarButton();
}

void TkzDateEditPicker::setVisible(bool visible)
{
    TkzDateEdit::setVisible(visible);
    if (d->FbtnCalendarIcon && !d->FButtonInside)
        d->FbtnCalendarIcon->setVisible(visible);
}

// The picker's 10 pt stand to the platform's default font as its font stands to the font
// around it, its parent's or the application's: a program that sets a larger font on the
// application or on an ancestor gets a picker and a pop-up larger in proportion. A font the
// program sets on the picker itself stays as it is.
void TkzDateEditPicker::FollowSurroundingFont()
{
    // The parent tells of every change of its font, also of a size the picker's own hides.
    QWidget *parent = isWindow() ? nullptr : parentWidget();
    if (parent)
        TkzDateEditSurroundingFont::Watch(parent);
    if (d->FFollowedPointSize > 0 && font().pointSizeF() != d->FFollowedPointSize)
        return;
    const QFont surrounding = parent ? parent->font() : QApplication::font();
    const qreal size =
        ownPointSize * pointSize(surrounding) / pointSize(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    if (size == d->FFollowedPointSize)
        return;
    d->FFollowedPointSize = size;
    QFont own;
    own.setPointSizeF(size);
    setFont(own);
}

// A new parent brings its font; a picker that is a window of its own hears of the
// application's font here. Both once the picker has its children and its font.
bool TkzDateEditPicker::event(QEvent *e)
{
    const bool result = TkzDateEdit::event(e);
    const bool surroundingFont = e->type() == QEvent::ParentChange || e->type() == QEvent::ApplicationFontChange;
    if (surroundingFont && d->FFollowedPointSize > 0)
        FollowSurroundingFont();
    return result;
}

void TkzDateEditPicker::changeEvent(QEvent *e)
{
    const QPointer<TkzDateEditPicker> alive(this);
    TkzDateEdit::changeEvent(e); // disabled, the control is left: a slot may delete it
    if (!alive)
        return;
    if (e->type() == QEvent::FontChange && d->FCalendarForm)
        ArrangeCalendarForm();
    if (e->type() != QEvent::EnabledChange && e->type() != QEvent::ReadOnlyChange)
        return;
    EnableCalendarButton();
    if (!isEnabled() || ReadOnly())
        ClosePopupSilently();
}

// The button is usable as the picker is: disabled with it, and while it is read-only, as a
// read-only spin box greys its arrows. A button inside the picker is disabled with it by Qt.
void TkzDateEditPicker::EnableCalendarButton()
{
    if (d->FbtnCalendarIcon)
        d->FbtnCalendarIcon->setEnabled(!ReadOnly() && (d->FButtonInside || isEnabledTo(parentWidget())));
}

// Hidden itself or with its window, the picker takes its pop-up along.
void TkzDateEditPicker::hideEvent(QHideEvent *e)
{
    TkzDateEdit::hideEvent(e);
    ClosePopupSilently();
}

// A pop-up that the user can no longer use or see closes without the close-up event.
void TkzDateEditPicker::ClosePopupSilently()
{
    if (d->FCalendarForm)
        d->FCalendarForm->hide();
}

bool TkzDateEditPicker::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched->parent() == d->FCalendarForm && qobject_cast<QToolButton *>(Watched)) {
        // Space presses a button as in every Qt button; Enter does too, and Esc closes the
        // pop-up as it does in the grid.
        const int key = Event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(Event)->key() : 0;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            static_cast<QToolButton *>(Watched)->click();
            return true;
        }
        if (key == Qt::Key_Escape) {
            QCoreApplication::sendEvent(d->FCalendar, Event);
            return true;
        }
        return false;
    }
    if (Watched == d->FCalendarForm && Event->type() == QEvent::PaletteChange)
        takeBaseAsWindow(d->FCalendarForm);
    // The filter sees the presses of a disabled button too. A close-up handler that deleted
    // the picker took the button along: the press is done with.
    if (Watched == d->FbtnCalendarIcon && Event->type() == QEvent::MouseButtonPress
        && d->FbtnCalendarIcon->isEnabled()) {
        const QPointer<QObject> button(Watched);
        RunAbortable([this] { CalendarIconMouseDown(); }); // any mouse button
        return !button;
    }
    if (Watched == d->FCalendarForm && Event->type() == QEvent::WindowDeactivate && d->FCalendarForm->isVisible()) {
        // Losing the activation closes the pop-up once the current event is done, without
        // the close-up event. (The host window's caption cannot be told to look active or
        // inactive here; window managers draw it.)
        // An opening in between (the deactivation may come from closing it) keeps it open.
        QMetaObject::invokeMethod(
            d->FCalendarForm,
            [this, opening = d->FOpenings] {
                if (d->FOpenings == opening)
                    d->FCalendarForm->hide();
            },
            Qt::QueuedConnection);
        return false;
    }
    return TkzDateEdit::eventFilter(Watched, Event);
}

void TkzDateEditPicker::CalendarIconMouseDown()
{
    if (d->FCalendarForm && d->FCalendarForm->isVisible()) {
        d->FCalendarForm->hide();
        DoCloseUpCalendar();
        return;
    }
    DropDownCalendar();
}

void TkzDateEditPicker::FieldKeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    TkzDateEdit::FieldKeyDown(Sender, Key, Shift); // a handler that deletes the picker swallows the key
    const bool dropDown = (Key == VK_F4 && !Shift) || (Key == VK_DOWN && Shift == ssAlt);
    if (dropDown && qobject_cast<QLineEdit *>(Sender)) {
        Key = 0;
        DropDownCalendar();
    }
}

// Opens the pop-up below the edit (above it where the screen ends), on the edit's value.
void TkzDateEditPicker::DropDownCalendar()
{
    // A disabled or read-only picker, itself or through an ancestor, opens nothing, whatever
    // path led here.
    if (!isEnabled() || ReadOnly())
        return;
    // The input check runs before anything is shown: when it refuses the fields, its
    // message stands over the form and no pop-up opens. A value it commits is signalled,
    // and a slot may delete the picker.
    const QPointer<TkzDateEditPicker> alive(this);
    const TDateTime value = DateTime();
    if (!alive)
        return;
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    CreateCalendarForm();
    const QRect area = screenNearest(corner)->availableGeometry();
    const int areaBottom = area.y() + area.height(); // edges as exclusive coordinates
    const int areaRight = area.x() + area.width();
    const QSize popup = d->FCalendarForm->size();

    // Below the edit when it fits, else with its bottom edge on the edit's top edge.
    const int top = corner.y() + height() + popup.height() <= areaBottom ? corner.y() + height()
                                                                         : corner.y() - popup.height();
    int left = corner.x();
    if (corner.x() < area.x())
        left = area.x();
    else if (corner.x() + popup.width() > areaRight)
        left = areaRight - popup.width();
    d->FCalendarForm->move(left, top);

    ++d->FOpenings;
    ws::ShowPopup(d->FCalendarForm);
    d->FCalendarForm->raise();
    d->FCalendarForm->activateWindow();
    d->FCalendar->setFocus();
    d->FCalendar->SetCalendarDate(value);
}

void TkzDateEditPicker::CreateCalendarForm()
{
    if (d->FCalendarForm)
        return;
    // A window of its own, owned by the picker: a one-pixel frame around a client area of
    // W x 230 without caption or sizing frame. As a tool window it is transient for the
    // picker's window, which keeps it above that window and out of the task bar.
    auto *form = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint);
    d->FCalendarForm = form;
    // A program may delete the pop-up (from a slot, say); the next opening makes a new one.
    connect(form, &QObject::destroyed, this, [this] { d->ForgetPopup(); });
    form->setObjectName(QStringLiteral("calendarForm"));
    form->setWindowTitle(QStringLiteral("kzCalendarForm"));
    form->setFrameStyle(QFrame::Box | QFrame::Plain);
    form->setLineWidth(popupBorder);
    QFont formFont(QStringLiteral("ＭＳ Ｐゴシック"));
    formFont.setPointSizeF(QApplication::font().pointSizeF());
    form->setFont(formFont);

    d->FlblMonth = new QLabel(form);
    d->FlblMonth->setObjectName(QStringLiteral("monthCaption"));
    d->FlblMonth->setAlignment(Qt::AlignCenter);

    d->FCalendar = new TkzDateEditCalendar(this, form);
    d->FCalendar->setObjectName(QStringLiteral("calendarGrid"));
    d->FCalendar->SetStartOfWeek(d->FStartOfWeek);
    d->FCalendar->SetDateRange(MinDate(), MaxDate());
    d->FCalendar->SetBusinessCalendar(d->FBusinessCalendar);
    d->FlblMonth->setBuddy(d->FCalendar); // the caption names the grid for a screen reader
    // Direct connections: an EAbort of the edit ends what the grid was doing, at the grid's
    // own guard, as it ends any handler's work.
    TkzDateEditCalendar *grid = d->FCalendar;
    connect(grid, &TkzDateEditCalendar::dateShown, this, &TkzDateEditPicker::ShowGridDate);
    connect(grid, &TkzDateEditCalendar::yearsLeft, this, &TkzDateEditPicker::StopNavigation);
    connect(grid, &TkzDateEditCalendar::closeRequested, form, &QWidget::hide);
    connect(grid, &TkzDateEditCalendar::dayChosen, this, &TkzDateEditPicker::ChooseDay);
    connect(grid, &TkzDateEditCalendar::closedUp, this, &TkzDateEditPicker::DoCloseUpCalendar);
    connect(grid, &TkzDateEditCalendar::closedByKey, this, &TkzDateEditPicker::ReturnFocus);

    const auto addButton = [&](QToolButton *&button, const char *name, const QString &caption) {
        button = new QToolButton(form);
        button->setObjectName(QLatin1String(name));
        button->setText(caption);
        button->setFocusPolicy(Qt::TabFocus); // Tab reaches it; a click leaves the focus in the grid
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, button] {
            RunAbortable([&] { NavButtonClick(button); });
        });
    };
    addButton(d->FbtnPrevYear, "prevYearButton", QStringLiteral("前年"));
    addButton(d->FbtnPrevMonth, "prevMonthButton", QStringLiteral("前月"));
    addButton(d->FbtnNextYear, "nextYearButton", QStringLiteral("翌年"));
    addButton(d->FbtnNextMonth, "nextMonthButton", QStringLiteral("翌月"));
    addButton(d->FbtnToday, "todayButton", QStringLiteral("今日"));
    ArrangeCalendarForm();
    // The caption's list of years, a child of the pop-up that it serves by itself.
    new TkzDateEditYearList(this, d->FCalendar, d->FlblMonth, TkzDateEditCalendar::FirstYear,
                            TkzDateEditCalendar::LastYear);
    new TkzDateEditPopupAnchor(this, form);
    // Tab goes from the grid through the buttons left to right and the month caption (which
    // opens the year list), and back to the grid.
    QWidget *const chain[] = {d->FCalendar,    d->FbtnPrevYear,  d->FbtnPrevMonth, d->FbtnToday,
                              d->FbtnNextMonth, d->FbtnNextYear, d->FlblMonth};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);

    takeBaseAsWindow(form);
    form->setAutoFillBackground(true);
    form->installEventFilter(this);
}

// The pop-up's fonts and sizes, in proportion to the picker's font: beside a picker in 10 pt,
// the caption and the grid in 10 pt, the buttons in 9, on a client area of W x 230.
void TkzDateEditPicker::ArrangeCalendarForm()
{
    const qreal scale = pointSize(font()) / ownPointSize;
    const auto scaled = [scale](int pixels) { return qRound(pixels * scale); };
    const auto sized = [scale](qreal points) {
        QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
        font.setPointSizeF(points * scale);
        return font;
    };
    const int w = scaled(popupClientWidth);
    d->FCalendarForm->setFixedSize(w + 2 * popupBorder, scaled(popupClientHeight) + 2 * popupBorder);
    const auto client = [](int x, int y, int w, int h) { return QRect(x + popupBorder, y + popupBorder, w, h); };

    d->FlblMonth->setGeometry(client(0, 0, w, scaled(monthCaptionHeight)));
    d->FlblMonth->setFont(sized(10));
    // The grid spans the client area, so the frame stays whole beside it.
    d->FCalendar->setGeometry(client(0, scaled(monthCaptionHeight), w, scaled(gridHeight)));
    d->FCalendar->setFont(sized(10));

    const int margin = scaled(3), gap = scaled(2), narrow = scaled(35), wide = scaled(45);
    const auto place = [&](QToolButton *button, int width, int left) {
        button->setGeometry(client(left, scaled(buttonTop), width, scaled(buttonHeight)));
        button->setFont(sized(9));
    };
    place(d->FbtnPrevYear, narrow, margin);
    place(d->FbtnPrevMonth, narrow, margin + narrow + gap);
    place(d->FbtnNextYear, narrow, w - margin - narrow);
    place(d->FbtnNextMonth, narrow, w - margin - narrow - gap - narrow);
    place(d->FbtnToday, wide, (w - wide) / 2);
}

// After the pop-up closed by a key the picker's window takes the activation back, and with it
// the focus returns to the input it was opened from, or to where a close-up handler moved it.
void TkzDateEditPicker::ReturnFocus()
{
    activateWindow();
}

void TkzDateEditPicker::NavButtonClick(QObject *Sender)
{
    if (Sender == d->FbtnPrevYear)
        d->FCalendar->PrevYear();
    else if (Sender == d->FbtnPrevMonth)
        d->FCalendar->PrevMonth();
    else if (Sender == d->FbtnToday)
        d->FCalendar->SetCalendarDate(Now());
    else if (Sender == d->FbtnNextMonth)
        d->FCalendar->NextMonth();
    else if (Sender == d->FbtnNextYear)
        d->FCalendar->NextYear();
}

// The grid's date goes into the edit, and the caption and the navigation buttons follow it.
// A year that the era box cannot show is refused as a read refuses it, by the input check.
// A slot of the value's signals may delete the pop-up or the picker: then nothing follows.
void TkzDateEditPicker::ShowGridDate(TDateTime Date)
{
    const QPointer<TkzDateEditPicker> alive(this);
    SetDateTime(Date);
    if (!alive || !d->FCalendar)
        return;
    const int year = d->FCalendar->Year();
    if (Gengo() && year >= FirstYearWithoutGengo)
        DateTime();
    if (!alive || !d->FCalendar)
        return;
    EnableNavigation();
    d->FlblMonth->setText(FormatDateTime(d->FFormatMonthStr, Date));
}

// A step leads to a month with a day in the range (with Gengo, not past era year 99), and
// 今日 to today while it is in the range.
void TkzDateEditPicker::EnableNavigation()
{
    const TkzDateEditCalendar &grid = *d->FCalendar;
    const int year = grid.Year(), month = grid.Month();
    d->FbtnPrevYear->setEnabled(grid.MonthInRange(year - 1, month));
    d->FbtnPrevMonth->setEnabled(month == 1 ? grid.MonthInRange(year - 1, 12) : grid.MonthInRange(year, month - 1));
    const bool lastYear = Gengo() && EraDateOf(grid.CalendarDate()).Year == 99;
    d->FbtnNextYear->setEnabled(!lastYear && grid.MonthInRange(year + 1, month));
    d->FbtnNextMonth->setEnabled(month == 12 ? !lastYear && grid.MonthInRange(year + 1, 1)
                                             : grid.MonthInRange(year, month + 1));
    const TDateTime today = static_cast<TDateTime>(Trunc(Now()));
    d->FbtnToday->setEnabled(today >= MinDate() && today <= MaxDate());
}

// An open pop-up shows the new range at once.
void TkzDateEditPicker::DateRangeChanged()
{
    TkzDateEdit::DateRangeChanged();
    if (!d->FCalendar)
        return;
    d->FCalendar->SetDateRange(MinDate(), MaxDate());
    EnableNavigation();
}

// The grid went outside the years it writes: no button leads further.
void TkzDateEditPicker::StopNavigation()
{
    for (QToolButton *button : {d->FbtnPrevYear, d->FbtnPrevMonth, d->FbtnNextMonth, d->FbtnNextYear})
        button->setEnabled(false);
}

QString TkzDateEditPicker::FormatMonthStr() const { return d->FFormatMonthStr; }
void TkzDateEditPicker::SetFormatMonthStr(const QString &Value) { d->FFormatMonthStr = Value; }
void TkzDateEditPicker::setFormatMonthStr(const QString &Value) { SetFormatMonthStr(Value); }
int TkzDateEditPicker::StartOfWeek() const { return d->FStartOfWeek; }
void TkzDateEditPicker::SetStartOfWeek(int Value)
{
    if (Value < 0 || Value > 6) {
        qWarning("kz::TkzDateEditPicker::SetStartOfWeek: %d is no weekday 0-6; it stays %d", Value, d->FStartOfWeek);
        return;
    }
    d->FStartOfWeek = Value;
    if (d->FCalendar)
        d->FCalendar->SetStartOfWeek(Value); // an open grid lays out its columns again at once
}
void TkzDateEditPicker::setStartOfWeek(int Value) { SetStartOfWeek(Value); }
TColor TkzDateEditPicker::ClosedDayColor() const { return d->FClosedDayColor; }
void TkzDateEditPicker::SetClosedDayColor(TColor Value)
{
    if (Value == d->FClosedDayColor)
        return;
    d->FClosedDayColor = Value;
    if (d->FCalendar)
        d->FCalendar->update();
}
QColor TkzDateEditPicker::closedDayColor() const { return ToQColor(ClosedDayColor()); }
void TkzDateEditPicker::setClosedDayColor(const QColor &Value) { SetClosedDayColor(FromQColor(Value)); }

void TkzDateEditPicker::setBusinessCalendar(const BusinessCalendar &calendar)
{
    d->FBusinessCalendar = calendar;
    if (d->FCalendar)
        d->FCalendar->SetBusinessCalendar(d->FBusinessCalendar);
}

void TkzDateEditPicker::clearBusinessCalendar()
{
    d->FBusinessCalendar.reset();
    if (d->FCalendar)
        d->FCalendar->SetBusinessCalendar(d->FBusinessCalendar);
}

std::optional<BusinessCalendar> TkzDateEditPicker::businessCalendar() const { return d->FBusinessCalendar; }

// The pop-up closed on the day it shows. A slot that deletes the pop-up or the picker
// leaves no close-up to tell.
void TkzDateEditPicker::ChooseDay()
{
    const QPointer<TkzDateEditPicker> alive(this);
    emit dayChosen(ToQDateTime(d->FCalendar->CalendarDate()).date());
    if (alive && d->FCalendar)
        DoCloseUpCalendar();
}

void TkzDateEditPicker::DoCloseUpCalendar()
{
    if (OnCloseUpCalendar)
        OnCloseUpCalendar(d->FCalendar);
}

} // namespace kz
