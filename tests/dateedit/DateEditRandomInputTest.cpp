#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>

#include <QDate>

#include <random>

using namespace kz;

using DateEditRandomInputTest = DateEditTest;

namespace {

class RandomInput
{
public:
    explicit RandomInput(unsigned seed)
        : m_engine(seed)
    {
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    bool chance(int percent) { return below(100) < percent; }

    // Mostly numbers of the field's size, sometimes what people and pastes also put there.
    QString fieldText(bool year)
    {
        static const char16_t *odd[] = {u"", u"", u" ", u"-1", u"a", u"１２", u"$A", u"x1f", u" 7", u"7 ",
                                        u"0", u"00", u"99", u"\t3", u"\u30001", u"65535"};
        if (chance(25))
            return QString::fromUtf16(odd[below(std::size(odd))]);
        return QString::number(year ? below(chance(50) ? 100 : 10000) : below(chance(80) ? 32 : 100));
    }

private:
    std::mt19937 m_engine;
};

} // namespace

// Any field texts, layouts and settings: a read either commits a value in range that the
// fields show and read back, or ends in the silent abort with error kinds and the previous
// value kept. Nothing else is ever thrown.
TEST_F(DateEditRandomInputTest, RandomInputCommitsAValidValueOrAborts)
{
    RandomInput random(20241221);
    edit->SetDisplayError(false);
    TDateTime held = edit->BaseDate() - 1;
    int commits = 0, aborts = 0;

    for (int round = 0; round < 20000; ++round) {
        if (round % 20 == 0) {
            edit->SetEditStyle(static_cast<TkzDateEditStyle>(random.below(9)));
            edit->SetEditEmpty();
            edit->SetEditGengo(random.chance(70));
            edit->SetEditAmpm(random.chance(40));
            edit->SetYeardigit(random.chance(70) ? yddigit4 : yddigit2);
            try {
                edit->SetGengo(random.chance(60)); // checks the hidden fields of the short layouts
            } catch (const EAbort &) {
            }
            edit->SetCanEmpty(random.chance(50));
            held = edit->BaseDate() - 1;
        }
        for (QLineEdit *field : fields()) {
            if (random.chance(40))
                field->setText(random.fieldText(field == edit->YearEdit()));
        }
        if (random.chance(40))
            edit->GengoCombo()->setCurrentIndex(random.below(edit->GengoCombo()->count() + 1) - 1);
        if (random.chance(40))
            edit->AmpmCombo()->setCurrentIndex(random.below(3) - 1);
        const bool allEmpty = edit->IsEmpty();

        TDateTime value = 0;
        try {
            value = edit->DateTime();
        } catch (const EAbort &) {
            ++aborts;
            ASSERT_NE(edit->ErrorKinds(), TkzDateEditErrors()) << round;
            // Writing the held value again does nothing only if it is still the value.
            QStringList texts;
            for (QLineEdit *field : fields())
                texts.append(field->text());
            edit->SetDateTime(held);
            for (int i = 0; i < 6; ++i)
                ASSERT_EQ(fields()[i]->text(), texts[i]) << round;
            continue;
        } catch (const std::exception &error) {
            FAIL() << round << ": " << error.what();
        }

        ++commits;
        held = value;
        const bool hasDate = !edit->YearEdit()->isHidden();
        const bool hasTime = !edit->HourEdit()->isHidden();
        // All empty (the check deselects a hidden era box first): the control is emptied.
        if (allEmpty || edit->IsEmpty()) {
            ASSERT_EQ(value, edit->BaseDate() - 1) << round;
            ASSERT_TRUE(edit->IsEmpty()) << round;
            continue;
        }
        quint16 y, m, d, h, n, s, ms;
        DecodeDate(value, y, m, d);
        DecodeTime(value, h, n, s, ms);
        if (hasDate) {
            ASSERT_TRUE(y >= 1873 && y <= (edit->Gengo() ? 2087 : 9999)) << round << ": " << y;
            if (edit->Gengo()) {
                ASSERT_EQ(edit->GengoCombo()->currentText(), FormatDateTime(QStringLiteral("ggg"), value)) << round;
                ASSERT_EQ(edit->YearEdit()->text(), FormatDateTime(QStringLiteral("e"), value)) << round;
            } else {
                const QString year = QString::number(y);
                ASSERT_EQ(edit->YearEdit()->text(), edit->Yeardigit() == yddigit4 ? year : year.right(2)) << round;
            }
            if (!edit->MonthEdit()->isHidden()) {
                ASSERT_EQ(edit->MonthEdit()->text(), QString::number(m)) << round;
            }
            if (!edit->DayEdit()->isHidden()) {
                ASSERT_EQ(edit->DayEdit()->text(), QString::number(d)) << round;
            }
        } else {
            ASSERT_EQ(Trunc(value), 0) << round;
        }
        if (hasTime && Frac(value) != 0) {
            const bool twelve = edit->EditAmpm();
            ASSERT_EQ(edit->HourEdit()->text(), QString::number(twelve ? h % 12 : h)) << round;
            if (twelve) {
                ASSERT_EQ(edit->AmpmCombo()->currentIndex(), h < 12 ? 0 : 1) << round;
            }
            if (!edit->MinuteEdit()->isHidden()) {
                ASSERT_EQ(edit->MinuteEdit()->text(), QString::number(n)) << round;
            }
            if (!edit->SecondEdit()->isHidden()) {
                ASSERT_EQ(edit->SecondEdit()->text(), QString::number(s)) << round;
            }
        }
        // What the fields show reads back; two-digit years read back in the current century.
        const bool otherCentury = hasDate && !edit->Gengo() && edit->Yeardigit() == yddigit2
            && y / 100 != QDate::currentDate().year() / 100;
        if (!otherCentury) {
            ASSERT_EQ(edit->DateTime(), value) << round;
        }
    }
    // The walk reaches both outcomes often.
    EXPECT_GT(commits, 2000);
    EXPECT_GT(aborts, 2000);
}
