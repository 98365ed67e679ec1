#include "kzDateEditDelegate.h"

#include "kzDateEditPicker.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPersistentModelIndex>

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
    return TDateTime(DayNumberOf(date));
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

// A picker in the viewport of a view: an editor the delegate takes the keys of.
TkzDateEditPicker *editorInView(QObject *object)
{
    auto *picker = qobject_cast<TkzDateEditPicker *>(object);
    return picker && viewOf(picker) ? picker : nullptr;
}

// Whether the entry may be written; if not, the input check shows why and puts the focus in
// the field at fault.
bool entryAccepted(TkzDateEditPicker *editor)
{
    if (editor->hasAcceptableInput())
        return true;
    RunAbortable([editor] { editor->DateTime(); });
    return false;
}

} // namespace

class TkzDateEditDelegatePrivate
{
public:
    explicit TkzDateEditDelegatePrivate(TkzDateEditDelegate *delegate)
        : q(delegate)
    {
    }

    // The keys and the leaving of an input of one of the delegate's editors.
    bool inputEvent(TkzDateEditPicker *editor, QWidget *input, QEvent *event);
    // Writes an entry that may be written, unless Esc gave it up, and closes the editor.
    void endEditing(TkzDateEditPicker *editor, QAbstractItemDelegate::EndEditHint hint);

    TkzDateEditDelegate *const q;
    TkzDateEditStyle editStyle = desYearMonthDay;
    bool gengo = true;
    bool gannen = false;
    bool editGengo = true;
    bool editAmpm = false;
    bool canEmpty = true;
    bool autoAdvance = false;
    TkzUpDownKeys upDownKeys = udkNone;
    bool allowClosedDays = true;
    std::optional<BusinessCalendar> businessCalendar;
    DateRange range;
    QString displayFormat;

    // The cell of each open editor, to tell an editor the view still edits from one it has
    // let go of: the view lets go of an editor before it takes the focus back from it.
    QHash<const QObject *, QPersistentModelIndex> cells;

    // How the layout writes a cell: the date after the era year (with Gengo) or alone, and
    // the time of day; empty for a part the layout does not show.
    bool showsDate = true;
    QString datePattern;
    QString timePattern;

    bool shows(TkzFieldId id) const { return shownInLayout(id, editStyle, false, false); }

    void updatePatterns()
    {
        const bool month = shows(fiMonth);
        const bool day = shows(fiDay);
        showsDate = layoutHasDate(editStyle);
        if (gengo)
            datePattern = day ? QStringLiteral("m月d日") : month ? QStringLiteral("m月") : QString();
        else
            datePattern = day ? QStringLiteral("yyyy/mm/dd") : month ? QStringLiteral("yyyy/mm") : QStringLiteral("yyyy年");

        const QString hours = editAmpm ? QStringLiteral("h") : QStringLiteral("hh");
        if (!layoutHasTime(editStyle))
            timePattern.clear();
        else if (!shows(fiMinute))
            timePattern = hours + u'時';
        else
            timePattern = hours + (shows(fiSecond) ? QStringLiteral(":nn:ss") : QStringLiteral(":nn"));
    }

    // Whether the view still edits the cell with the editor.
    bool isOpen(const TkzDateEditPicker *editor) const
    {
        const QAbstractItemView *view = viewOf(editor);
        return view && view->indexWidget(cells.value(editor)) == editor;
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

// Tab and Shift+Tab go from input to input, and out of the editor after the input check,
// which Enter runs too: Qt would hand Tab to the view, whose own Tab moves to the next cell
// unchecked. Esc gives the entry up. Keys of an open list (the era box's) are the list's own.
bool TkzDateEditDelegatePrivate::inputEvent(TkzDateEditPicker *editor, QWidget *input, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        input->installEventFilter(q);
        return false;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Cancel)) {
            endEditing(editor, QAbstractItemDelegate::RevertModelCache);
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
            if (QWidget *next = nextInput(editor, input, !back))
                next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            else if (entryAccepted(editor))
                endEditing(editor, back ? QAbstractItemDelegate::EditPreviousItem
                                        : QAbstractItemDelegate::EditNextItem);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (entryAccepted(editor))
                endEditing(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        default:
            return false;
        }
    }
    case QEvent::FocusOut:
        // The view has closed the editor and takes the focus back itself (from the first
        // input): the entry is written or given up, and leaving checks nothing.
        if (!isOpen(editor))
            editor->setExitCheck(false);
        return false;
    case QEvent::Hide:
        // The view hides the editor with the focus in one of its inputs, having written the
        // entry or given it up: leaving checks nothing, and the view takes the focus. It takes
        // it back itself only from the first input; from another, Qt would pass it along the
        // Tab chain, which in a view moves to the next cell and leaves the focus nowhere.
        if (editor->isHidden() && input == input->window()->focusWidget()) {
            editor->setExitCheck(false);
            viewOf(editor)->setFocus(Qt::OtherFocusReason);
        }
        return false;
    default:
        return false;
    }
}

// Leaving the closed editor then runs no second check.
void TkzDateEditDelegatePrivate::endEditing(TkzDateEditPicker *editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (hint != QAbstractItemDelegate::RevertModelCache)
        emit q->commitData(editor);
    editor->setExitCheck(false);
    emit q->closeEditor(editor, hint);
}

TkzDateEditDelegate::TkzDateEditDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<TkzDateEditDelegatePrivate>(this))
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

bool TkzDateEditDelegate::autoAdvance() const
{
    return d->autoAdvance;
}

void TkzDateEditDelegate::setAutoAdvance(bool on)
{
    d->autoAdvance = on;
}

TkzUpDownKeys TkzDateEditDelegate::upDownKeys() const
{
    return d->upDownKeys;
}

void TkzDateEditDelegate::setUpDownKeys(TkzUpDownKeys keys)
{
    if (keys > udkMove) {
        qWarning("TkzDateEditDelegate::setUpDownKeys: %d is no TkzUpDownKeys", int(keys));
        return;
    }
    d->upDownKeys = keys;
}

bool TkzDateEditDelegate::allowClosedDays() const
{
    return d->allowClosedDays;
}

void TkzDateEditDelegate::setAllowClosedDays(bool on)
{
    d->allowClosedDays = on;
}

void TkzDateEditDelegate::setBusinessCalendar(const BusinessCalendar &calendar)
{
    d->businessCalendar = calendar;
}

void TkzDateEditDelegate::clearBusinessCalendar()
{
    d->businessCalendar.reset();
}

std::optional<BusinessCalendar> TkzDateEditDelegate::businessCalendar() const
{
    return d->businessCalendar;
}

QDate TkzDateEditDelegate::minimumDate() const
{
    return d->range.minimum();
}

void TkzDateEditDelegate::setMinimumDate(const QDate &min)
{
    d->range.setMinimum(min);
}

QDate TkzDateEditDelegate::maximumDate() const
{
    return d->range.maximum();
}

void TkzDateEditDelegate::setMaximumDate(const QDate &max)
{
    d->range.setMaximum(max);
}

void TkzDateEditDelegate::setDateRange(const QDate &min, const QDate &max)
{
    d->range.setRange(min, max);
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

QWidget *TkzDateEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    auto *editor = new TkzDateEditPicker(parent);
    editor->setEditStyle(d->editStyle);
    editor->setEditGengo(d->editGengo);
    editor->setGengo(d->gengo);
    editor->setGannen(d->gannen);
    editor->setEditAmpm(d->editAmpm);
    editor->setCanEmpty(d->canEmpty);
    editor->setAutoAdvance(d->autoAdvance);
    editor->setUpDownKeys(d->upDownKeys);
    editor->setAllowClosedDays(d->allowClosedDays);
    if (d->businessCalendar)
        editor->setBusinessCalendar(*d->businessCalendar);
    editor->setDateRange(d->range.minimum(), d->range.maximum());
    editor->setEnterNext(false);  // Enter ends the editing
    editor->setExitCheck(true);   // leaving the cell with an entry in error shows why and stays
    editor->setAutoFillBackground(true); // the cell's text stays hidden between the fields
    d->cells.insert(editor, index);
    connect(editor, &QObject::destroyed, this, [cells = &d->cells](QObject *gone) { cells->remove(gone); });
    return editor;
}

// A null editor is left alone by every override, as QStyledItemDelegate's
// updateEditorGeometry leaves it.
void TkzDateEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (editor)
        QStyledItemDelegate::setEditorData(editor, index);
}

// An entry in error, or an empty one without CanEmpty, leaves the model as it is. An allowed
// empty entry is an invalid value: a null in the model.
void TkzDateEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!editor || !model)
        return;
    if (auto *dateEdit = qobject_cast<TkzDateEdit *>(editor); dateEdit && !dateEdit->hasAcceptableInput())
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
}

void TkzDateEditDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    if (!editor)
        return;
    editor->setGeometry(QRect(option.rect.topLeft(), option.rect.size().expandedTo(editor->sizeHint())));
}

// The view watches its editor through the delegate; the delegate also watches the editor's
// inputs, which hold the focus and take the keys. The editor's own filter on an input comes
// first for the keys until the delegate's filter moves in front of it: at the latest when Qt
// asks whether a key is a shortcut (ShortcutOverride), which comes before every key press.
bool TkzDateEditDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (TkzDateEditPicker *editor = editorInView(object)) {
        switch (event->type()) {
        case QEvent::ChildPolished: {
            auto *input = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
            if (input && !input->isWindow())
                input->installEventFilter(this);
            break;
        }
        case QEvent::FocusOut: // the editor tells that the focus left it, after its exit check passed
            if (QWidget *now = QApplication::focusWidget(); now != editor && !editor->isAncestorOf(now))
                d->endEditing(editor, NoHint);
            return false;
        default:
            break;
        }
    } else if (TkzDateEditPicker *editor = editorInView(object->parent())) {
        return d->inputEvent(editor, static_cast<QWidget *>(object), event);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace kz
