/*
 * Keeps Qt's ids of the cells by child index, not pointers, and goes through Qt's registry for
 * each later lookup.
 */
#include "kzAccessibleCells.h"

namespace kz {

TAccessibleCells::~TAccessibleCells()
{
    forget();
}

QAccessibleInterface *TAccessibleCells::cell(int index, const std::function<QAccessibleInterface *()> &make)
{
    // Qt gives no interface the id 0, so the default for a missing index means not made yet.
    if (const QAccessible::Id id = m_cells.value(index))
        return QAccessible::accessibleInterface(id);
    QAccessibleInterface *made = make();
    m_cells.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int TAccessibleCells::indexOf(const QAccessibleInterface *cell) const
{
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == cell)
            return it.key();
    }
    return -1;
}

void TAccessibleCells::forget()
{
    // Deletes the interfaces themselves, so pointers that cell() returned are invalid afterwards.
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

} // namespace kz
