#pragma once

#include "kzDateEditCellGrid_p.h"

namespace kz {

// The twelve months of a year, 1月 ... 12月, or of a fiscal year from its start month
// (4月 ... 3月). The header writes the year as the date edit's fields write it: by era with
// Gengo (令和6年, 元年 with Gannen), the era of the current month, else 2024年; a fiscal year
// as its name, 令和6年度 or 2024年度.
class KZPICKER_EXPORT TkzDateEditMonthGrid : public TkzDateEditCellGrid
{
    Q_OBJECT

public:
    explicit TkzDateEditMonthGrid(QWidget *parent);

    // The first month of the grid's year, 1 (a calendar year, the default) ... 12.
    void SetFiscalYearStartMonth(int month);

    QString PageCaption() const override;

protected:
    Cell CellOf(QDate day) const override;
    QDate PageStart(QDate value) const override;

private:
    QString YearText(QDate day) const;

    int m_startMonth = 1;
};

} // namespace kz
