#pragma once

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/dateedit/kzDateEditTypes.h>
#include <kzDateEdit/picker/kzpicker_export.h>

#include <QDate>
#include <QStyledItemDelegate>

#include <memory>
#include <optional>

namespace kz {

class TkzDateEditDelegatePrivate;
class TkzDateEditPicker;

// An item delegate for dates in item views. A cell holding a QDate, QTime or QDateTime, or
// an ISO 8601 text of one as SQLite gives back a DATE column ("2024-05-03",
// "2024-05-03T14:25:00.000"), shows the date as a date edit of the delegate's layout writes
// it: "令和6年5月3日" with Gengo, "2024/05/03 14:25" without, "午後2:25" with EditAmpm. Any
// other value is shown as QStyledItemDelegate shows it.
//
// Editing opens a TkzDateEditPicker in the cell, with the delegate's properties and the
// cell's value; its calendar button, F4 or Alt+Down drop the month calendar down. Tab and
// Shift+Tab go from field to field. Enter, Tab out of the editor or a click elsewhere write
// the value to the model (a QDate in a layout without time fields, a QTime without date
// fields, else a QDateTime: the editor's USER property value; a null QVariant for an empty
// editor where CanEmpty allows it). Only an entry that the editor's hasAcceptableInput()
// takes is written: one that forms no date, or lies outside the range, writes nothing; Enter
// or Tab shows the input check's message and keeps the editor open with the focus in the
// field at fault; a click on another cell shows it once, and the view closes the editor. Esc
// closes the editor and keeps the model's value. Keys the editor does not use (↑, ↓) go to
// the view, which keeps the focus when the editor closes.
class KZPICKER_EXPORT TkzDateEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(kz::TkzDateEditStyle EditStyle READ editStyle WRITE setEditStyle)
    Q_PROPERTY(bool Gengo READ gengo WRITE setGengo)
    Q_PROPERTY(bool Gannen READ gannen WRITE setGannen)
    Q_PROPERTY(bool EditGengo READ editGengo WRITE setEditGengo)
    Q_PROPERTY(bool EditAmpm READ editAmpm WRITE setEditAmpm)
    Q_PROPERTY(bool CanEmpty READ canEmpty WRITE setCanEmpty)
    Q_PROPERTY(bool AutoAdvance READ autoAdvance WRITE setAutoAdvance)
    Q_PROPERTY(kz::TkzUpDownKeys UpDownKeys READ upDownKeys WRITE setUpDownKeys)
    Q_PROPERTY(bool AllowClosedDays READ allowClosedDays WRITE setAllowClosedDays)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)

public:
    explicit TkzDateEditDelegate(QObject *parent = nullptr);
    ~TkzDateEditDelegate() override;

    // The editor's properties, with a picker's defaults: desYearMonthDay, Gengo and EditGengo
    // on, Gannen, EditAmpm off, CanEmpty on. EditStyle, Gengo, Gannen and EditAmpm also choose
    // how cells are written; a number outside TkzDateEditStyle is refused with a warning.
    TkzDateEditStyle editStyle() const;
    void setEditStyle(TkzDateEditStyle style);
    bool gengo() const;
    void setGengo(bool on);
    bool gannen() const;
    void setGannen(bool on);
    bool editGengo() const;
    void setEditGengo(bool on);
    bool editAmpm() const;
    void setEditAmpm(bool on);
    bool canEmpty() const;
    void setCanEmpty(bool on);
    // The editor's typing through its fields and its ↑ and ↓, as the date edit's; off and
    // udkNone by default, so that ↑ and ↓ go to the view. A number outside TkzUpDownKeys is
    // refused with a warning.
    bool autoAdvance() const;
    void setAutoAdvance(bool on);
    TkzUpDownKeys upDownKeys() const;
    void setUpDownKeys(TkzUpDownKeys keys);
    // The editor's company calendar and whether it takes the days it closes, as the picker's:
    // allowed by default; refused, with a calendar set, its pop-up chooses no closed day and
    // an entry of one writes nothing.
    bool allowClosedDays() const;
    void setAllowClosedDays(bool on);
    void setBusinessCalendar(const BusinessCalendar &calendar);
    void clearBusinessCalendar();
    std::optional<BusinessCalendar> businessCalendar() const;

    // The editor's date range, with the date edit's rules and defaults (1873-01-01 and
    // 9999-12-31): a minimum above the maximum moves the maximum, and the reverse; an invalid
    // date or one outside the defaults is ignored. An entry outside the range writes nothing,
    // as an entry that forms no date; cells are shown whatever they hold.
    QDate minimumDate() const;
    void setMinimumDate(const QDate &min);
    QDate maximumDate() const;
    void setMaximumDate(const QDate &max);
    void setDateRange(const QDate &min, const QDate &max);

    // A FormatDateTime pattern for the cells ("ggge年m月d日", "yyyy/mm/dd hh:nn"); empty by
    // default, which writes them as the layout shows them. A pattern writes year 1 of an era
    // as "1" whatever Gannen says, and a QTime cell on 30 December 1899.
    QString displayFormat() const;
    void setDisplayFormat(const QString &format);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // At the cell's top left corner, at least as large as the picker's layout makes it.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    // Takes Tab, Shift+Tab, Enter and Esc in the editor's inputs, and the editor's focus-out.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    std::unique_ptr<TkzDateEditDelegatePrivate> const d;
};

} // namespace kz
