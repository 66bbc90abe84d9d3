#!/bin/sh
# Times `varizctl newdb azienda` against isql-fb creating the same schema (the same
# statements of the update script, as the restore user, structure and start rows in one
# transaction each), both embedded, each run on a new file.
#
#   bench/newdb.sh [BUILD_DIR] [RUNS]       runs the two in turn RUNS times (default 7, after
#                                           one warm-up each) and prints the medians and the
#                                           median of the ratios pair by pair
#   bench/newdb.sh prepare WORK [BUILD_DIR] writes WORK/azienda.sql and WORK/env for "one"
#   bench/newdb.sh one varizctl|isql WORK [BUILD_DIR]
#                                           one creation (for an outside timer), replacing the
#                                           file of the previous run
set -eu

here=$(cd "$(dirname "$0")" && pwd)

bin_of() { echo "${1:-$here/../build}/bin"; }

prepare() {
    work=$1
    bin=$(bin_of "${2:-}")
    mkdir -p "$work"
    "$bin/bench_schema_sql" script "$work/isql.fdb" > "$work/azienda.sql"
    "$bin/bench_schema_sql" env > "$work/env"
    "$bin/bench_schema_sql" user > "$work/user"
}

one() {
    what=$1
    work=$2
    bin=$(bin_of "${3:-}")
    case $what in
    varizctl)
        rm -f "$work/varizctl.fdb"
        "$bin/varizctl" newdb azienda "$work/varizctl.fdb" > /dev/null 2>&1
        ;;
    isql)
        rm -f "$work/isql.fdb"
        # shellcheck disable=SC2046 # FIREBIRD=... FIREBIRD_LOCK=..., paths without blanks
        env $(cat "$work/env") isql-fb -q -b -user "$(cat "$work/user")" -i "$work/azienda.sql" > /dev/null 2>&1
        ;;
    *)
        echo "uso: newdb.sh one varizctl|isql WORK [BUILD_DIR]" >&2
        exit 2
        ;;
    esac
}

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

compare() {
    build=${1:-}
    runs=${2:-7}
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    prepare "$work" "$build"
    one varizctl "$work" "$build"
    one isql "$work" "$build"
    : > "$work/a"; : > "$work/b"; : > "$work/r"
    i=0
    while [ "$i" -lt "$runs" ]; do
        t0=$(now_ms); one varizctl "$work" "$build"; t1=$(now_ms)
        one isql "$work" "$build"; t2=$(now_ms)
        a=$((t1 - t0)); b=$((t2 - t1))
        echo "$a" >> "$work/a"; echo "$b" >> "$work/b"
        awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f\n", a / b }' >> "$work/r"
        i=$((i + 1))
    done
    echo "runs: $runs, wall milliseconds (median)"
    echo "varizctl newdb azienda: $(median < "$work/a")"
    echo "isql-fb, same schema:   $(median < "$work/b")"
    echo "ratio (median of pairs): $(median < "$work/r")"
}

case ${1:-} in
prepare) shift; prepare "$@" ;;
one) shift; one "$@" ;;
*) compare "$@" ;;
esac
