// The input check on arbitrary field texts, layouts and settings. Bytes: layout, settings,
// era item, AM/PM item, then the six field texts in UTF-8, separated by 0 bytes.
// Invariant: a read either commits a value that is the empty value, a date from 1873-01-01 to
// 9999-12-31 (before 2088 with Gengo) or a time of day on day 0, or ends in EAbort with error
// kinds; nothing else is raised.
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/dateedit/kzDateEdit.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cstdint>
#include <cstdlib>

namespace {

kz::TkzDateEdit *edit = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    static QWidget window;
    edit = new kz::TkzDateEdit(&window);
    edit->SetParent(&window);
    edit->SetDisplayError(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    const auto style = static_cast<kz::TkzDateEditStyle>(data[0] % 9);
    const std::uint8_t settings = data[1];
    edit->SetEditStyle(style);
    edit->SetEditEmpty();
    edit->SetEditGengo(settings & 1);
    edit->SetEditAmpm(settings & 2);
    edit->SetYeardigit(settings & 4 ? kz::yddigit2 : kz::yddigit4);
    edit->SetCanEmpty(settings & 8);
    kz::RunAbortable([&] { edit->SetGengo(settings & 16); });
    edit->GengoCombo()->setCurrentIndex(static_cast<int>(data[2] % (edit->GengoCombo()->count() + 1)) - 1);
    edit->AmpmCombo()->setCurrentIndex(data[3] % 3 - 1);

    QLineEdit *fields[] = {edit->YearEdit(), edit->MonthEdit(),  edit->DayEdit(),
                           edit->HourEdit(), edit->MinuteEdit(), edit->SecondEdit()};
    const QList<QByteArray> texts = QByteArray(reinterpret_cast<const char *>(data + 4), size - 4).split('\0');
    for (int i = 0; i < 6 && i < texts.size(); ++i)
        fields[i]->setText(QString::fromUtf8(texts[i]));

    try {
        const kz::TDateTime value = edit->DateTime();
        if (value == edit->BaseDate() - 1 && edit->IsEmpty())
            return 0;
        quint16 y, m, d;
        kz::DecodeDate(value, y, m, d);
        if (!edit->YearEdit()->isHidden()) {
            if (y < 1873 || (edit->Gengo() && y >= 2088))
                std::abort();
        } else if (kz::Trunc(value) != 0) {
            std::abort();
        }
    } catch (const kz::EAbort &) {
        if (edit->ErrorKinds() == kz::TkzDateEditErrors())
            std::abort();
    }
    return 0;
}
