#pragma once

#include <QListWidget>

class QLabel;

namespace kz {

class TCalendar;

// The list of years that the month caption of a picker's pop-up opens, over the grid and the
// buttons: the years of the year window by era, oldest first, "昭和51年 (1976)" (with Gannen
// "令和元年 (2019)"). A year in which an era begins stands at the end of the era before and at
// the start of the new one; years before the first era, and every year without an era list,
// stand as "1872年". With Gengo the list ends in 2087, the last year the date edit then takes.
// Only the years of the grid's date range are listed. The pop-up gives it the era style.
//
// A click on the caption, or Enter or Space on it (Tab reaches it), opens the list on the
// year shown. A click or Enter on a year shows that year's month in the grid, the day kept
// where the month has it, as the year buttons do; Esc, or the caption again, goes back to the
// grid unchanged. Hiding the pop-up goes back to the grid too.
class TkzDateEditYearList : public QListWidget
{
    Q_OBJECT

public:
    TkzDateEditYearList(TCalendar *grid, QLabel *caption);

    // Years by era, listed up to 2087, with Gengo (default); 元年 with Gannen.
    void SetEraStyle(bool gengo, bool gannen);

Q_SIGNALS:
    // The list is about to be filled: a slot may give it the era style now.
    void aboutToOpen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Open();
    int FirstYear() const;
    int LastYear() const;
    void Fill();
    void Return();
    void Choose(const QListWidgetItem *item);

    TCalendar *m_grid;
    QLabel *m_caption;
    bool m_gengo = true;
    bool m_gannen = false;
};

} // namespace kz
