#pragma once

#include <kzDateEdit/platform/kzplatform_export.h>

#include <QAccessible>
#include <QHash>

#include <functional>

namespace kz {

// The cells of an accessible table, each made when first asked for and registered with Qt,
// kept by child index until forgotten: a table forgets them when what it shows changes, so
// that clients holding the old ones drop what they know of them.
class KZPLATFORM_EXPORT TAccessibleCells
{
public:
    TAccessibleCells() = default;
    TAccessibleCells(const TAccessibleCells &) = delete;
    TAccessibleCells &operator=(const TAccessibleCells &) = delete;
    ~TAccessibleCells();

    // The cell at the child index, made by make the first time.
    QAccessibleInterface *cell(int index, const std::function<QAccessibleInterface *()> &make);
    // The child index of a cell made here, or -1.
    int indexOf(const QAccessibleInterface *cell) const;
    void forget();

private:
    QHash<int, QAccessible::Id> m_cells;
};

} // namespace kz
