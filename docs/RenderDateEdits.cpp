// Renders every layout of the date edit, enabled, focused and disabled, into one PNG with
// Qt's own rendering: docs/dateedit-layouts.png. Run with LC_TIME=ja_JP.UTF-8.
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/dateedit/kzDateEdit.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPainter>
#include <QPixmap>

#include <vector>

namespace {

// One row of the sheet: the same control grabbed in its three states.
struct Shot
{
    QString caption;
    QPixmap enabled, focused, disabled;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dateedit-layouts.png");
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    QWidget window;
    window.resize(1200, 800);
    window.show();
    // Only a control in the active window can take the focus that the second column shows.
    window.activateWindow();

    // Dates count whole days and times are fractions of a day, so the sum holds both; 14:25:36
    // adds about 0.6011.
    const kz::TDateTime value = kz::EncodeDate(2024, 5, 3) + kz::EncodeTime(14, 25, 36, 0);
    const QMetaEnum styles = QMetaEnum::fromType<kz::TkzDateEditStyle>();
    std::vector<Shot> shots;
    for (int i = 0; i < styles.keyCount(); ++i) {
        const auto style = static_cast<kz::TkzDateEditStyle>(styles.value(i));
        for (const int spaceWidth : {7, -4}) {
            // Relies on the order of the enum: only styles up to desYearMonthDayH also get a
            // second picture, with SpaceWidth -4.
            const bool dateAndTime = style <= kz::desYearMonthDayH;
            if (spaceWidth < 0 && !dateAndTime)
                continue;
            auto *edit = new kz::TkzDateEdit(&window);
            edit->SetParent(&window);
            edit->SetEditStyle(style);
            edit->SetEditAmpm(style != kz::desYearMonthDayHMS && style != kz::desHourMinuteSecond);
            edit->SetSpaceWidth(spaceWidth);
            edit->SetDateTime(value);
            edit->show();

            Shot shot;
            shot.caption = QString::fromLatin1(styles.key(i)) + (spaceWidth < 0 ? QStringLiteral(", SpaceWidth -4") : QString())
                + (edit->EditAmpm() ? QStringLiteral(", EditAmpm") : QString());
            // grab() renders the control itself, so the edits made earlier, which stay in the
            // window until it is destroyed, do not show in the picture.
            shot.enabled = edit->grab();
            QWidget *first = edit->GengoCombo()->isHidden() ? static_cast<QWidget *>(edit->HourEdit()) : edit->YearEdit();
            if (!edit->AmpmCombo()->isHidden() && edit->GengoCombo()->isHidden())
                first = edit->HourEdit();
            first->setFocus();
            // Lets pending events, such as the window's activation, take effect before the focused
            // picture is taken.
            QApplication::processEvents();
            shot.focused = edit->grab();
            // Disabling comes last because a disabled widget loses the focus; the next round makes
            // a new edit, so this one is not enabled again.
            edit->setEnabled(false);
            QApplication::processEvents();
            shot.disabled = edit->grab();
            shots.push_back(shot);
        }
    }

    const int margin = 12, captionHeight = 18, columnGap = 24;
    int columnWidth = 0, height = margin + captionHeight;
    for (const Shot &shot : shots) {
        columnWidth = std::max(columnWidth, shot.enabled.width());
        // Must add up the same steps as the drawing loop below, or the last rows are cut off: a
        // control 20 high takes 18 + 20 + 12 = 50 pixels.
        height += captionHeight + shot.enabled.height() + margin;
    }
    // With controls 200 wide this is 24 + 600 + 48 = 672.
    const int width = margin * 2 + columnWidth * 3 + columnGap * 2;
    QPixmap sheet(width, height);
    sheet.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const char *columns[] = {"enabled", "focused", "disabled"};
    for (int c = 0; c < 3; ++c)
        painter.drawText(margin + c * (columnWidth + columnGap), margin + 12, QString::fromLatin1(columns[c]));
    int y = margin + captionHeight;
    for (const Shot &shot : shots) {
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawText(margin, y + 13, shot.caption);
        y += captionHeight;
        const QPixmap *pictures[] = {&shot.enabled, &shot.focused, &shot.disabled};
        for (int c = 0; c < 3; ++c)
            painter.drawPixmap(margin + c * (columnWidth + columnGap), y, *pictures[c]);
        y += shot.enabled.height() + margin;
    }
    painter.end();
    return sheet.save(output) ? 0 : 1;
}
