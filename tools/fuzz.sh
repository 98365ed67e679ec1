#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, default
# 60) from its seed corpus in fuzz/corpus. A crash, a leak or a broken invariant fails the
# run and leaves the input that caused it in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake --preset fuzz
cmake --build --preset fuzz

findings=build-fuzz/findings
mkdir -p "$findings"
export QT_QPA_PLATFORM=offscreen LC_TIME=ja_JP.UTF-8
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"
unset LC_ALL
declare -A corpus=([Conversion]=conversion [Convert]=convert [FormatDateTime]=format [HolidayAge]=holiday_age [InputCheck]=inputcheck [NationalHolidays]=national_holidays
    [PastedDateTime]=pasted [PaymentTerms]=payment_terms [LoadEras]=load_eras)
pids=()
for target in "${!corpus[@]}"; do
    work=$(mktemp -d)
    ./build-fuzz/fuzz/kzfuzz_$target -max_total_time="$seconds" -artifact_prefix="$findings/$target-" \
        "$work" "fuzz/corpus/${corpus[$target]}" > "$findings/$target.log" 2>&1 &
    pids+=("$!:$target")
done
failed=0
for entry in "${pids[@]}"; do
    if wait "${entry%%:*}"; then
        echo "fuzz ${entry#*:}: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$findings/${entry#*:}.log")"
    else
        echo "fuzz ${entry#*:}: FAILED, see $findings/${entry#*:}.log"
        failed=1
    fi
done
exit $failed
