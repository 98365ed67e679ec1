#pragma once

#include "kzDateEditCellGrid_p.h"

namespace kz {

// Twelve years around the value's, written by era with Gengo (平成30, 令和元 with Gannen): a
// year in which an era begins stands as two cells, the old era's part and the new one's, each
// choosing its first day, so that the era box takes its era. Without Gengo, 2019 ... The
// header writes the first and the last cell: 平成26年〜令和6年.
class KZPICKER_EXPORT TkzDateEditYearGrid : public TkzDateEditCellGrid
{
    Q_OBJECT

public:
    explicit TkzDateEditYearGrid(QWidget *parent);


    QString PageCaption() const override;

protected:
    Cell CellOf(QDate day) const override;
    QDate PageStart(QDate value) const override;
};

} // namespace kz
