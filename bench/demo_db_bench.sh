#!/usr/bin/env bash
# Time and size of the demo suite database at scale 1 and 10 (or the scales given).
#   bench/demo_db_bench.sh [SCALE...]
# ORVEX_REPORT names the orvex-report to measure (default: build/bin/orvex-report; measure a
# Release build). Each run writes a fresh folder under a temporary directory, removed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
report=${ORVEX_REPORT:-$root/build/bin/orvex-report}
[ -x "$report" ] || { echo "orvex-report not found at $report (set ORVEX_REPORT)" >&2; exit 1; }
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 10)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

printf '%-6s %10s %10s %12s %14s\n' scale seconds MiB rows "exit invoices"
for scale in "${scales[@]}"; do
  folder="$work/scale-$scale"
  start=$(date +%s.%N)
  out=$("$report" demo-db "$folder" --scale "$scale" 2>/dev/null)
  end=$(date +%s.%N)
  bytes=$(du -sb "$folder" | cut -f1)
  rows=$(sed -n 's/^  rows in all *//p' <<<"$out")
  invoices=$(sed -n 's/^  exit invoices *//p' <<<"$out")
  awk -v s="$scale" -v a="$start" -v b="$end" -v n="$bytes" -v r="$rows" -v i="$invoices" \
    'BEGIN { printf "%-6s %10.2f %10.1f %12s %14s\n", s, b - a, n / 1048576, r, i }'
  rm -rf "$folder"
done
