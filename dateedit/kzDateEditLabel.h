#pragma once

#include <kzDateEdit/dateedit/kzdateedit_export.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QWidget>

namespace kz {

class TkzDateEdit;

// The caption after a numeric field of a date edit (年, 月, 日, ...): its text centred in a
// flat frame on its own background, which follows the palette's window colours until a
// colour is set. Color reads the light grey $00E4E4E4 until then.
class KZDATEEDIT_EXPORT TkzDateEditLabel : public QWidget
{
    Q_OBJECT

public:
    explicit TkzDateEditLabel(QWidget *parent = nullptr);

    QString Text() const { return FText; }
    void SetText(const QString &Text);
    TColor Color() const { return FColor; }
    void SetColor(TColor Color);

    // The date edit the caption belongs to; set when the date edit sets it up.
    TkzDateEdit *DateEdit() const { return FkzDate; }
    void SetDateEdit(TkzDateEdit *DateEdit) { FkzDate = DateEdit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString FText;
    TColor FColor = 0x00E4E4E4;
    bool FColorSet = false;
    TkzDateEdit *FkzDate = nullptr;
};

} // namespace kz
