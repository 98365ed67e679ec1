// The year printed to a PDF, read back by poppler's tools as text and as pixels; and the
// calendar saved, loaded and exported through the editor.
#include "CompanyCalendarFixture.h"
#include "kzQStringPrinter.h"

#include <kzDateEdit/calendar/kzNationalHolidays.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kz;

namespace {

// What a program prints, after it ran to its end with success.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// A4 landscape with margins of 10 mm, as exportPdf writes it.
constexpr double pageWidthMm = 297, pageHeightMm = 210, marginMm = 10;

// Where a rectangle of the year's layout lands in a page rendered at dpi: the year is scaled
// to fit the printable area and centred across it.
QRect onPage(const QRect &rect, QSize yearSize, double dpi)
{
    const double areaWidth = pageWidthMm - 2 * marginMm, areaHeight = pageHeightMm - 2 * marginMm;
    const double mmPerUnit = std::min(areaWidth / yearSize.width(), areaHeight / yearSize.height());
    const double left = marginMm + (areaWidth - mmPerUnit * yearSize.width()) / 2;
    const double pixelsPerMm = dpi / 25.4;
    return QRectF((left + rect.x() * mmPerUnit) * pixelsPerMm, (marginMm + rect.y() * mmPerUnit) * pixelsPerMm,
                  rect.width() * mmPerUnit * pixelsPerMm, rect.height() * mmPerUnit * pixelsPerMm)
        .toAlignedRect();
}

// The share of a rectangle's pixels darker than a closed day's tinted ground: the hatching's,
// or a digit's.
double inkedShare(const QImage &picture, QRect rect)
{
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < 180;
    return double(dark) / (rect.width() * rect.height());
}

} // namespace

TEST_F(CompanyCalendarTest, PrintsTheYearOnOneLandscapePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("calendar.pdf"));
    ASSERT_TRUE(edit->exportPdf(pdf)) << edit->errorString().toStdString();

    EXPECT_FALSE(edit->exportPdf(dir.filePath(QStringLiteral("no/such/folder.pdf"))));
    EXPECT_FALSE(edit->errorString().isEmpty());

    QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QStringLiteral("令和7年度会社カレンダー"))) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("年間営業日240日"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2026年1月")));
    EXPECT_TRUE(text.contains(QStringLiteral("休業日")));
    const QByteArray info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains("Pages:           1\n")) << info.toStdString();
    EXPECT_TRUE(info.contains("Page size:       842 x 595 pts (A4)")) << info.toStdString(); // landscape

    // In black and white, closed days are hatched and open ones are not: their grounds above
    // the digits, the top eighth of the cell.
    constexpr double dpi = 150;
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                      QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf,
                                      dir.filePath(QStringLiteral("page"))});
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    QFont pageFont = edit->font();
    pageFont.setPixelSize(QFontInfo(edit->font()).pixelSize());
    const YearLayout layout(pageFont, 4);
    const auto groundOf = [&](QDate date) {
        const int month = int((date.year() - 2025) * 12 + date.month() - 4);
        const QRect cell = layout.dayRect(month, QDate(date.year(), date.month(), 1), date);
        return onPage(QRect(cell.left() + 1, cell.top() + 1, cell.width() - 2, cell.height() / 8), layout.size(), dpi);
    };
    for (const QDate closed : {QDate(2025, 4, 6), QDate(2025, 4, 29), QDate(2025, 8, 14), QDate(2025, 12, 30)})
        EXPECT_GT(inkedShare(page, groundOf(closed)), 0.12) << closed.toString(Qt::ISODate).toStdString();
    for (const QDate open : {QDate(2025, 4, 8), QDate(2025, 6, 28), QDate(2025, 11, 3)})
        EXPECT_LT(inkedShare(page, groundOf(open)), 0.02) << open.toString(Qt::ISODate).toStdString();
}

TEST_F(CompanyCalendarTest, SavesLoadsAndExports)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("会社カレンダー.json"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, cellCentre(QDate(2025, 7, 22)));
    ASSERT_TRUE(edit->saveTo(path)) << edit->errorString().toStdString();

    TkzCompanyCalendarEdit other;
    QSignalSpy changed(&other, &TkzCompanyCalendarEdit::calendarChanged);
    ASSERT_TRUE(other.loadFrom(path)) << other.errorString().toStdString();
    EXPECT_EQ(other.calendar(), edit->calendar());
    EXPECT_EQ(changed.size(), 1);

    // A bad file changes nothing and says why.
    QFile bad(dir.filePath(QStringLiteral("bad.json")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"format\": \"kzDateEdit business calendar\", \"version\": 9}");
    bad.close();
    EXPECT_FALSE(other.loadFrom(bad.fileName()));
    EXPECT_TRUE(other.errorString().contains(QStringLiteral("版 9 は読めません"))) << other.errorString().toStdString();
    EXPECT_FALSE(other.loadFrom(dir.filePath(QStringLiteral("missing.json"))));
    EXPECT_FALSE(other.errorString().isEmpty());
    EXPECT_EQ(other.calendar(), edit->calendar());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(edit->saveTo(dir.filePath(QStringLiteral("no/such/folder.json"))));

    // The CSV of the year shown is what LoadNationalHolidays reads.
    const QString csv = dir.filePath(QStringLiteral("closed.csv"));
    ASSERT_TRUE(edit->exportCsv(csv));
    const NationalHolidaysRead read = LoadNationalHolidays(csv);
    ResetNationalHolidays();
    ASSERT_TRUE(read.isValid()) << read.errorString.toStdString();
    EXPECT_EQ(read.firstDay, QDate(2025, 4, 5));
    EXPECT_EQ(read.lastDay, QDate(2026, 3, 29));
    int closedDays = 0;
    for (QDate date(2025, 4, 1); date <= QDate(2026, 3, 31); date = date.addDays(1))
        closedDays += !edit->calendar().isBusinessDay(date);
    EXPECT_EQ(read.count, closedDays);
}
