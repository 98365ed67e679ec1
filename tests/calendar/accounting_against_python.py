"""Computes fiscal years, quarters, halves and their names, and the closing, period and
payment dates of monthly terms, with Python's datetime alone, and compares them with what
the program named on the command line prints (AccountingCases.cpp). The business calendar
is closed on weekends, on the national holidays the program lists and from 12/29 to 1/3."""
import calendar
import datetime
import subprocess
import sys

END_OF_MONTH = 31
ROLLS = {0: "none", 1: "previous", 2: "following"}
ERAS = [  # name, first year, first day
    ("明治", 1868, datetime.date(1873, 1, 1)),
    ("大正", 1912, datetime.date(1912, 7, 30)),
    ("昭和", 1926, datetime.date(1926, 12, 25)),
    ("平成", 1989, datetime.date(1989, 1, 8)),
    ("令和", 2019, datetime.date(2019, 5, 1)),
]


def day_of_month(year, month, day):
    return datetime.date(year, month, min(day, calendar.monthrange(year, month)[1]))


def add_months(year, month, months):
    index = year * 12 + month - 1 + months
    return index // 12, index % 12 + 1


def fiscal(start, date):
    year = date.year if date.month >= start else date.year - 1
    months_in = (date.month - start) % 12
    quarter, half = months_in // 3 + 1, months_in // 6 + 1
    first = datetime.date(year, start, 1)
    last = datetime.date(*add_months(year + 1, start, 0), 1) - datetime.timedelta(days=1)
    q_first = datetime.date(*add_months(year, start, 3 * (quarter - 1)), 1)
    q_last = datetime.date(*add_months(q_first.year, q_first.month, 3), 1) - datetime.timedelta(days=1)
    # Named by the era in force on the first day or begun in the first two months.
    second_month_end = datetime.date(*add_months(year, start, 2), 1) - datetime.timedelta(days=1)
    eras = [era for era in ERAS if era[2] <= second_month_end]
    if eras:
        era_year = max(1, year - eras[-1][1] + 1)
        name = eras[-1][0] + ("元" if era_year == 1 else str(era_year)) + "年度"
    else:
        name = f"{year}年度"
    return [str(year), str(quarter), str(half), str(first), str(last), str(q_first), str(q_last), name]


def closing_date(closing_day, date):
    closing = day_of_month(date.year, date.month, closing_day)
    if date <= closing:
        return closing
    return day_of_month(*add_months(date.year, date.month, 1), closing_day)


def is_business_day(holidays, date):
    year_end = (date.month == 12 and date.day >= 29) or (date.month == 1 and date.day <= 3)
    return date.weekday() < 5 and date not in holidays and not year_end


def terms(holidays, closing_day, months, payment_day, roll, date):
    closing = closing_date(closing_day, date)
    previous = day_of_month(*add_months(closing.year, closing.month, -1), closing_day)
    payment = day_of_month(*add_months(closing.year, closing.month, months), payment_day)
    step = {"none": 0, "previous": -1, "following": 1}[ROLLS[roll]]
    while step and not is_business_day(holidays, payment):
        payment += datetime.timedelta(days=step)
    return [str(closing), str(previous + datetime.timedelta(days=1)), str(closing), str(payment)]


def main():
    lines = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout.splitlines()
    holidays = {datetime.date.fromisoformat(line.split()[1]) for line in lines if line.startswith("holiday ")}
    failures = checked = 0
    for line in lines:
        words = line.split()
        if words[0] == "fiscal":
            expected = fiscal(int(words[1]), datetime.date.fromisoformat(words[2]))
            answer = words[3:]
        elif words[0] == "terms":
            numbers = [int(word) for word in words[1:5]]
            expected = terms(holidays, *numbers, datetime.date.fromisoformat(words[5]))
            answer = words[6:]
        else:
            continue
        checked += 1
        if answer != expected:
            failures += 1
            if failures <= 20:
                print(f"{line}\n  expected {' '.join(expected)}")
    print(f"{checked} cases, {failures} differ")
    # The table must hold every day of nine years for every start month.
    if checked < 3 * 3287:
        print("too few cases printed")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
