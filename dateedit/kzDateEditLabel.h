#pragma once

#include <kzDateEdit/dateedit/kzdateedit_export.h>

#include <QWidget>

namespace kz {

class TkzDateEdit;

// The caption after a numeric field of a date edit (年, 月, 日, ...).
class KZDATEEDIT_EXPORT TkzDateEditLabel : public QWidget
{
    Q_OBJECT

public:
    explicit TkzDateEditLabel(QWidget *parent = nullptr);

    QString Text() const { return FText; }
    void SetText(const QString &Text);

    // The date edit the caption belongs to; set when the date edit sets it up.
    TkzDateEdit *DateEdit() const { return FkzDate; }
    void SetDateEdit(TkzDateEdit *DateEdit) { FkzDate = DateEdit; }

private:
    QString FText;
    TkzDateEdit *FkzDate = nullptr;
};

} // namespace kz
