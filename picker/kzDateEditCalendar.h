#pragma once

#include <kzDateEdit/picker/kzpicker_export.h>
#include <kzDateEdit/platform/kzCalendar.h>

namespace kz {

class TkzDateEditPicker;

// The day grid of a picker's pop-up. Every date it shows from 1873 to 9999 is written into
// the picker at once; a click on a day, Enter and Esc close the pop-up, the arrow keys leave
// it open. Sundays and national holidays are drawn red, Saturdays blue; a holiday's name
// shows as the tool tip of its day.
class KZPICKER_EXPORT TkzDateEditCalendar : public TCalendar
{
    Q_OBJECT

public:
    // AOwner is the picker that builds the pop-up.
    TkzDateEditCalendar(TkzDateEditPicker *AOwner, QWidget *parent);

    // A day is read as "2019年5月1日 水曜日", its year as the picker shows years (era years
    // with Gengo, where the locale has eras), and described by its holiday's name.
    QString CellName(int ACol, int ARow) const override;
    QString CellDescription(int ACol, int ARow) const override;

protected:
    void Change() override;
    void Click() override;
    void KeyDown(quint16 &Key, TShiftState Shift) override;
    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override;
    bool event(QEvent *e) override;

private:
    TkzDateEditPicker *FCompo;
};

} // namespace kz
