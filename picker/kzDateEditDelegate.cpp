#include "kzDateEditDelegate.h"

#include "kzDateEditPicker.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzKeys.h>

#include <QAbstractItemView>
#include <QEvent>
#include <QPointer>

#include <algorithm>

namespace kz {

namespace {

// The date and the time of day a cell holds; both invalid for any other value.
struct CellValue
{
    QDate date;
    QTime time;
};

// "yyyy-MM-dd", "hh:mm[:ss[.zzz]]", or a date and a time joined by 'T' or a space, as
// SQLite gives back what Qt wrote into DATE, TIME and DATETIME columns.
CellValue fromIsoText(QStringView text)
{
    if (text.size() >= 10 && text[4] == u'-') {
        const QDate date = QDate::fromString(text.first(10), Qt::ISODate);
        if (text.size() == 10)
            return {date, {}};
        if (text[10] != u'T' && text[10] != u' ')
            return {};
        const QTime time = QTime::fromString(text.sliced(11), Qt::ISODateWithMs);
        return date.isValid() && time.isValid() ? CellValue{date, time} : CellValue{};
    }
    if (text.size() >= 5 && text[2] == u':')
        return {{}, QTime::fromString(text, Qt::ISODateWithMs)};
    return {};
}

CellValue cellValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return {value.toDate(), {}};
    case QMetaType::QTime:
        return {{}, value.toTime()};
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        return {dateTime.date(), dateTime.time()};
    }
    case QMetaType::QString:
        return fromIsoText(*static_cast<const QString *>(value.constData()));
    default:
        return {};
    }
}

// The years a TDateTime holds.
bool isEncodable(const QDate &date)
{
    return date.year() >= 1 && date.year() <= 9999;
}

TDateTime encode(const QDate &date)
{
    return EncodeDate(date.year(), date.month(), date.day());
}

TDateTime encode(const QTime &time, int hour)
{
    return EncodeTime(hour, time.minute(), time.second(), 0);
}

// The input of the editor that Tab (forward) or Shift+Tab moves to from one of its inputs;
// null where it leaves the editor.
QWidget *nextInput(const QWidget *editor, QWidget *input, bool forward)
{
    for (QWidget *w = input;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == input || !editor->isAncestorOf(w))
            return nullptr;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    }
}

// The view whose viewport holds the editor, or null.
QAbstractItemView *viewOf(const QWidget *editor)
{
    const QWidget *viewport = editor->parentWidget();
    return viewport ? qobject_cast<QAbstractItemView *>(viewport->parentWidget()) : nullptr;
}

// Gives the view the focus when the editor goes with the focus in one of its fields. The
// view takes the focus back itself only from the editor or its focus proxy (the first
// input); from another field, hiding the editor would pass the focus along the Tab chain,
// which in a view moves to the next cell and leaves the focus nowhere. The view has moved
// on by then (the entry is written or given up), so leaving runs no input check.
class FocusBackToView : public QObject
{
public:
    explicit FocusBackToView(TkzDateEditPicker *editor)
        : QObject(editor)
        , m_editor(editor)
    {
        editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && m_editor->isAncestorOf(m_editor->window()->focusWidget())) {
            if (QAbstractItemView *view = viewOf(m_editor)) {
                m_editor->setExitCheck(false);
                view->setFocus(Qt::OtherFocusReason);
            }
        }
        return false;
    }

private:
    TkzDateEditPicker *const m_editor;
};

// Runs the editor's input check: false, after its message and with the focus in the field
// at fault, for an entry that may not be written.
bool entryAccepted(TkzDateEditPicker *editor)
{
    try {
        editor->DateTime();
        return true;
    } catch (const EAbort &) {
        return false;
    }
}

} // namespace

namespace {

// The dates a date edit takes at all.
const QDate firstDay(1873, 1, 1), lastDay(9999, 12, 31);

bool takesDate(const QDate &date)
{
    return date.isValid() && date >= firstDay && date <= lastDay;
}

} // namespace

class TkzDateEditDelegatePrivate
{
public:
    TkzDateEditStyle editStyle = desYearMonthDay;
    bool gengo = true;
    bool gannen = false;
    bool editGengo = true;
    bool editAmpm = false;
    bool canEmpty = true;
    QDate minimumDate = firstDay, maximumDate = lastDay;
    QString displayFormat;

    // How the layout writes a cell: the date after the era year (with Gengo) or alone, and
    // the time of day; empty for a part the layout does not show.
    bool showsDate = true;
    QString datePattern;
    QString timePattern;

    void updatePatterns()
    {
        const bool month = editStyle <= desYearMonth;
        const bool day = editStyle <= desYearMonthDay;
        showsDate = editStyle <= desYear;
        if (gengo)
            datePattern = day ? QStringLiteral("m月d日") : month ? QStringLiteral("m月") : QString();
        else
            datePattern = day ? QStringLiteral("yyyy/mm/dd") : month ? QStringLiteral("yyyy/mm") : QStringLiteral("yyyy年");

        const bool hour = editStyle <= desYearMonthDayH || editStyle >= desHourMinuteSecond;
        const bool minute = hour && editStyle != desYearMonthDayH && editStyle != desHour;
        const bool second = editStyle == desYearMonthDayHMS || editStyle == desHourMinuteSecond;
        const QString hours = editAmpm ? QStringLiteral("h") : QStringLiteral("hh");
        if (!hour)
            timePattern.clear();
        else if (!minute)
            timePattern = hours + u'時';
        else
            timePattern = hours + (second ? QStringLiteral(":nn:ss") : QStringLiteral(":nn"));
    }

    QString written(const CellValue &cell) const
    {
        if (!displayFormat.isEmpty()) {
            const TDateTime day = cell.date.isValid() ? encode(cell.date) : 0;
            const TDateTime time = cell.time.isValid() ? encode(cell.time, cell.time.hour()) : 0;
            return FormatDateTime(displayFormat, day < 0 ? day - time : day + time);
        }
        QString text;
        if (cell.date.isValid() && showsDate) {
            const TDateTime day = encode(cell.date);
            text = gengo ? EraYearText(day, gannen) + FormatDateTime(datePattern, day) : FormatDateTime(datePattern, day);
        }
        if (cell.time.isValid() && !timePattern.isEmpty()) {
            if (!text.isEmpty())
                text += u' ';
            const int hour = cell.time.hour();
            if (editAmpm)
                text += hour < 12 ? QStringLiteral("午前") : QStringLiteral("午後");
            text += FormatDateTime(timePattern, encode(cell.time, editAmpm ? hour % 12 : hour));
        }
        return text;
    }
};

TkzDateEditDelegate::TkzDateEditDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<TkzDateEditDelegatePrivate>())
{
    d->updatePatterns();
}

TkzDateEditDelegate::~TkzDateEditDelegate() = default;

TkzDateEditStyle TkzDateEditDelegate::editStyle() const
{
    return d->editStyle;
}

void TkzDateEditDelegate::setEditStyle(TkzDateEditStyle style)
{
    if (style > desHour) {
        qWarning("TkzDateEditDelegate::setEditStyle: %d is no TkzDateEditStyle", int(style));
        return;
    }
    d->editStyle = style;
    d->updatePatterns();
}

bool TkzDateEditDelegate::gengo() const
{
    return d->gengo;
}

void TkzDateEditDelegate::setGengo(bool on)
{
    d->gengo = on;
    d->updatePatterns();
}

bool TkzDateEditDelegate::gannen() const
{
    return d->gannen;
}

void TkzDateEditDelegate::setGannen(bool on)
{
    d->gannen = on;
}

bool TkzDateEditDelegate::editGengo() const
{
    return d->editGengo;
}

void TkzDateEditDelegate::setEditGengo(bool on)
{
    d->editGengo = on;
}

bool TkzDateEditDelegate::editAmpm() const
{
    return d->editAmpm;
}

void TkzDateEditDelegate::setEditAmpm(bool on)
{
    d->editAmpm = on;
    d->updatePatterns();
}

bool TkzDateEditDelegate::canEmpty() const
{
    return d->canEmpty;
}

void TkzDateEditDelegate::setCanEmpty(bool on)
{
    d->canEmpty = on;
}

QDate TkzDateEditDelegate::minimumDate() const
{
    return d->minimumDate;
}

void TkzDateEditDelegate::setMinimumDate(const QDate &min)
{
    if (takesDate(min))
        setDateRange(min, std::max(min, d->maximumDate));
}

QDate TkzDateEditDelegate::maximumDate() const
{
    return d->maximumDate;
}

void TkzDateEditDelegate::setMaximumDate(const QDate &max)
{
    if (takesDate(max))
        setDateRange(std::min(max, d->minimumDate), max);
}

void TkzDateEditDelegate::setDateRange(const QDate &min, const QDate &max)
{
    if (!takesDate(min) || !takesDate(max))
        return;
    d->minimumDate = min;
    d->maximumDate = std::max(min, max);
}

QString TkzDateEditDelegate::displayFormat() const
{
    return d->displayFormat;
}

void TkzDateEditDelegate::setDisplayFormat(const QString &format)
{
    d->displayFormat = format;
}

QString TkzDateEditDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    const CellValue cell = cellValue(value);
    if (cell.date.isValid() ? isEncodable(cell.date) : cell.time.isValid()) {
        const QString text = d->written(cell);
        if (!text.isEmpty())
            return text;
    }
    return QStyledItemDelegate::displayText(value, locale);
}

QWidget *TkzDateEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new TkzDateEditPicker(parent);
    editor->setEditStyle(d->editStyle);
    editor->setEditGengo(d->editGengo);
    editor->setGengo(d->gengo);
    editor->setGannen(d->gannen);
    editor->setEditAmpm(d->editAmpm);
    editor->setCanEmpty(d->canEmpty);
    editor->setDateRange(d->minimumDate, d->maximumDate);
    editor->setEnterNext(false);  // Enter ends the editing
    editor->setExitCheck(true);   // leaving the cell with an entry in error shows why and stays
    editor->setAutoFillBackground(true); // the cell's text stays hidden between the fields
    new FocusBackToView(editor);
    // The fields take Enter, Esc and Tab before any event filter of the editor sees them.
    // Tab goes from field to field here: Qt would hand it to the view, whose own Tab moves
    // to the next cell unchecked. Keys of an open list (the era box's) are the list's own.
    // A program may delete the delegate while its editor is open; the editor then ends as
    // one of Qt's editors does without its delegate: by the view alone.
    QPointer self(const_cast<TkzDateEditDelegate *>(this)); // Qt's editor factory is const
    editor->OnKeyDown = [self, editor](QObject *sender, quint16 &key, TShiftState shift) {
        auto *input = qobject_cast<QWidget *>(sender);
        if (!self || !input || input->parentWidget() != editor)
            return;
        const bool back = shift.testFlag(ssShift);
        if (key == VK_TAB) {
            key = 0;
            if (QWidget *next = nextInput(editor, input, !back))
                next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            else
                self->finishEditing(editor, back ? EditPreviousItem : EditNextItem);
        } else if (key == VK_RETURN || key == VK_ESCAPE) {
            const EndEditHint hint = key == VK_RETURN ? SubmitModelCache : RevertModelCache;
            key = 0;
            self->finishEditing(editor, hint);
        }
    };
    return editor;
}

// A null editor is left alone by every override, as QStyledItemDelegate's
// updateEditorGeometry leaves it.
void TkzDateEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!editor)
        return;
    if (auto *picker = qobject_cast<TkzDateEditPicker *>(editor))
        picker->setValue(index.data(Qt::EditRole));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void TkzDateEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!editor || !model)
        return;
    auto *picker = qobject_cast<TkzDateEditPicker *>(editor);
    if (!picker)
        return QStyledItemDelegate::setModelData(editor, model, index);
    // An entry in error, or an empty one without CanEmpty, leaves the model as it is. An
    // allowed empty entry is an invalid value(): a null in the model.
    if (!picker->validate())
        model->setData(index, picker->value(), Qt::EditRole);
    else // the view is moving on and closes the editor after this: no second message
        picker->setExitCheck(false);
}

void TkzDateEditDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    if (!editor)
        return;
    editor->setGeometry(QRect(option.rect.topLeft(), option.rect.size().expandedTo(editor->sizeHint())));
}

// Enter, or Tab out of the editor, writes a checked entry and closes the editor; Esc
// (RevertModelCache) closes it.
void TkzDateEditDelegate::finishEditing(TkzDateEditPicker *editor, EndEditHint hint)
{
    const bool cancel = hint == RevertModelCache;
    if (!cancel && !entryAccepted(editor))
        return;
    if (!cancel)
        emit commitData(editor);
    // The focus is in a field, not on the editor, so the view would not take it back when
    // the editor closes: it goes to the view first, with the delegate no longer listening
    // and no exit check, so that leaving the editor now neither writes nor checks again.
    editor->removeEventFilter(this);
    editor->setExitCheck(false);
    if (QAbstractItemView *view = viewOf(editor))
        view->setFocus();
    emit closeEditor(editor, hint);
}

} // namespace kz
