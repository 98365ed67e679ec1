"""Compares the business calendar's answers, printed by the program named on the command
line, with numpy's busday functions given the same weekmask and closed days.

Exits with 77 (CTest's skip) when numpy is not installed."""
import subprocess
import sys

try:
    import numpy as np
except ImportError:
    print("numpy is not installed (apt-get install python3-numpy): the comparison is skipped")
    sys.exit(77)

FIRST = np.datetime64("1873-01-01")
LAST = np.datetime64("9999-12-31")
ROLLS = {0: "forward", 1: "backward", 2: "modifiedfollowing", 3: "modifiedpreceding"}


def day(text):
    return np.datetime64(text, "D")


def answer(date):
    """A date as the program prints it: invalid outside the calendar's range."""
    return str(date) if FIRST <= date <= LAST else "invalid"


def same_month(a, b):
    return a.astype("datetime64[M]") == b.astype("datetime64[M]")


def first_business_day(calendar, date):
    start = date.astype("datetime64[M]").astype("datetime64[D]")
    found = np.busday_offset(start, 0, roll="forward", busdaycal=calendar)
    return answer(found) if same_month(found, date) else "invalid"


def last_business_day(calendar, date):
    end = (date.astype("datetime64[M]") + 1).astype("datetime64[D]") - 1
    found = np.busday_offset(end, 0, roll="backward", busdaycal=calendar)
    return answer(found) if same_month(found, date) else "invalid"


def advance(calendar, date, n):
    # numpy rolls the start first, then counts n business days. Rolling against the
    # direction of the count leaves the n-th business day after (or before) the date as it is.
    roll = "forward" if n <= 0 else "backward"
    return answer(np.busday_offset(date, n, roll=roll, busdaycal=calendar))


def between(calendar, a, b, include_first, include_last):
    if a == b:
        return int(include_first and include_last and np.is_busday(a, busdaycal=calendar))
    low, high, sign = (a, b, 1) if a < b else (b, a, -1)
    begin = low if include_first else low + 1
    end = high + 1 if include_last else high
    return sign * int(np.busday_count(begin, end, busdaycal=calendar)) if begin < end else 0


def expected(calendar, words):
    kind = words[0]
    if kind == "isbusday":
        return str(int(np.is_busday(day(words[1]), busdaycal=calendar)))
    if kind == "adjust":
        return answer(np.busday_offset(day(words[1]), 0, roll=ROLLS[int(words[2])], busdaycal=calendar))
    if kind == "advance":
        return advance(calendar, day(words[1]), int(words[2]))
    if kind == "between":
        return str(between(calendar, day(words[1]), day(words[2]), words[3] == "1", words[4] == "1"))
    if kind == "first":
        return first_business_day(calendar, day(words[1]))
    if kind == "last":
        return last_business_day(calendar, day(words[1]))
    raise ValueError("unknown case: " + " ".join(words))


def main():
    output = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    calendar = None
    block = ""
    cases = 0
    mismatches = []
    for line in output.splitlines():
        words = line.split()
        if words[0] == "block":
            block = " ".join(words[1:])
            weekmask = words[2]
        elif words[0] == "holidays":
            calendar = np.busdaycalendar(weekmask=weekmask, holidays=[day(w) for w in words[1:]])
        else:
            cases += 1
            want = expected(calendar, words)
            if words[-1] != want:
                mismatches.append(f"{block}: {line} (numpy: {want})")
    for mismatch in mismatches[:20]:
        print(mismatch)
    print(f"{cases - len(mismatches)} of {cases} cases agree with numpy")
    return 1 if mismatches or cases == 0 else 0


sys.exit(main())
