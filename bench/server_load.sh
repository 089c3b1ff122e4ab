#!/usr/bin/env bash
# Load benchmark of slots-server over loopback with wrk (apt-get install wrk): the server on a
# fresh SQLite file in a temporary folder, pinned to CORES cores with taskset, wrk on others.
#   1. registration throughput (every request a new account; the accounts are kept for 2 and 3)
#   2. sign-in throughput as those accounts
#   3. UpdateGame at several connection counts, each run REPEATS times: medians of requests/s,
#      requests/s per core, p50 and p99
# and one password hash's time from bench/server_bench (when built beside the server), so the
# sign-in rate can be set against cores / hash time.
#
# Debian's wrk has no fixed-rate mode: every connection sends its next request as soon as the
# answer arrives, so the figures are throughput at saturation with the latency seen at each
# connection count.
#
#   bench/server_load.sh [BUILD_DIR]      (default build/bench, a Release build)
# The store's flushes bound UpdateGame when the disk is slow: the time of one synchronous 4 KiB
# write to the temporary folder is printed first (the mean of 200, with dd), for reading the rest.
#
# Environment: SERVER (the slots-server to measure, default BUILD_DIR's), DATABASE (a
# postgresql:// URI to use instead of the SQLite file; its database is written to), CORES (1),
# DURATION seconds per UpdateGame run (5), REPEATS (3),
# CONNECTIONS ("1 4 16 64"), ACCOUNTS registered up front (64), SERVER_CPU_FIRST (0),
# WRK_THREADS (4).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../build/bench}"
server="${SERVER:-$build/server/slots-server}"
hash_bench="$build/bench/server_bench"
cores="${CORES:-1}"
duration="${DURATION:-5}"
repeats="${REPEATS:-3}"
connections="${CONNECTIONS:-1 4 16 64}"
accounts="${ACCOUNTS:-64}"
first="${SERVER_CPU_FIRST:-0}"
wrk_threads="${WRK_THREADS:-4}"
script="$here/server_load.lua"

command -v wrk >/dev/null || { echo "server_load: wrk is missing (apt-get install wrk)" >&2; exit 2; }
[[ -x "$server" ]] || { echo "server_load: no $server (build the slots-server target)" >&2; exit 2; }
available=$(nproc --all)
if (( first + cores + wrk_threads > available )); then
  echo "server_load: $cores server cores from $first plus $wrk_threads for wrk do not fit in $available" >&2
  exit 2
fi
server_cpus="$first-$((first + cores - 1))"
wrk_cpus="$((first + cores))-$((first + cores + wrk_threads - 1))"

max_connections=$accounts
for c in $connections; do (( c > max_connections )) && max_connections=$c; done

folder="$(mktemp -d "${TMPDIR:-/tmp}/server_load.XXXXXX")"
server_pid=""
cleanup() {
  if [[ -n "$server_pid" ]]; then
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap cleanup EXIT

# The pool serves one connection per thread: enough threads that no connection waits for one.
database="${DATABASE:-$folder/load.db}"
taskset -c "$server_cpus" "$server" --db "$database" --listen 127.0.0.1:0 \
  --threads "$max_connections" >"$folder/out" 2>"$folder/access.log" &
server_pid=$!
for _ in $(seq 100); do
  grep -q "listening on" "$folder/out" 2>/dev/null && break
  sleep 0.1
done
url="$(sed -n 's/^slots-server: listening on //p' "$folder/out")"
[[ -n "$url" ]] || { echo "server_load: the server did not start:" >&2; cat "$folder/access.log" >&2; exit 1; }

# wrk's RESULT line as "requests rps p50 p99"; a run with refused requests or socket errors fails.
run_wrk() {
  local threads=$1 conns=$2 seconds=$3
  shift 3
  local line
  line="$(taskset -c "$wrk_cpus" wrk -t "$threads" -c "$conns" -d "${seconds}s" --timeout 10s -s "$script" "$url" \
    -- "$@" | grep '^RESULT')"
  local status sockets
  status="$(sed 's/.*status_errors=\([0-9]*\).*/\1/' <<<"$line")"
  sockets="$(sed 's/.*socket_errors=\([0-9]*\).*/\1/' <<<"$line")"
  if [[ "$status" != 0 || "$sockets" != 0 ]]; then
    echo "server_load: $* with $conns connections: $status refused, $sockets socket errors" >&2
    tail -5 "$folder/access.log" >&2
    exit 1
  fi
  sed 's/.*requests=\([0-9]*\).*rps=\([0-9.]*\) p50_ms=\([0-9.]*\) p99_ms=\([0-9.]*\).*/\1 \2 \3 \4/' <<<"$line"
}

# The median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

per_core() { awk -v r="$1" -v c="$cores" 'BEGIN { printf "%.0f", r / c }'; }

store="SQLite file in $folder"
[[ -n "${DATABASE:-}" ]] && store="PostgreSQL"
echo "slots-server on cores $server_cpus ($cores), wrk on $wrk_cpus; $store"
flush_ms="$( { time -p dd if=/dev/zero of="$folder/flush" bs=4k count=200 oflag=dsync 2>/dev/null; } 2>&1 |
  awk '/^real/ { printf "%.2f", $2 * 1000 / 200 }')"
rm -f "$folder/flush"
echo "one synchronous 4 KiB write to $folder: $flush_ms ms (mean of 200)"

# Registration until enough accounts exist for the other runs: as many connections as the
# server has cores, each registration one interactive argon2id hash.
hash_conns=$(( cores > 1 ? cores : 2 ))
: >"$folder/accounts"
register_runs=0
while (( $(wc -l <"$folder/accounts") < accounts )); do
  register_runs=$((register_runs + 1))
  read -r _ reg_rps _ _ < <(run_wrk "$hash_conns" "$hash_conns" 5 register "run$register_runs" "$folder/accounts")
  cat "$folder"/accounts.* >>"$folder/accounts"
  rm -f "$folder"/accounts.*
done
read -r _ sign_rps _ _ < <(run_wrk "$hash_conns" "$hash_conns" 5 signin "$folder/accounts")
echo "registration: $(per_core "$reg_rps") /s per core ($reg_rps /s, $hash_conns connections)"
echo "sign-in:      $(per_core "$sign_rps") /s per core ($sign_rps /s, $hash_conns connections)"
if [[ -x "$hash_bench" ]]; then
  hash_ms="$(taskset -c "$server_cpus" "$hash_bench" --benchmark_filter='^BM_PasswordHash/' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"/ { printf "%.1f", $3 }')"
  if [[ -n "$hash_ms" ]]; then
    awk -v h="$hash_ms" -v c="$cores" -v s="$sign_rps" 'BEGIN {
      bound = c * 1000 / h
      printf "one hash:     %.1f ms (median of 5): cores / hash time = %.1f /s; sign-in reaches %.0f %%\n", h, bound, 100 * s / bound }'
  fi
fi

echo "UpdateGame, $duration s a run, medians of $repeats runs:"
printf '%12s %10s %14s %9s %9s\n' connections "req/s" "req/s per core" "p50 ms" "p99 ms"
for conns in $connections; do
  threads=$(( conns < wrk_threads ? conns : wrk_threads ))
  : >"$folder/runs"
  for _ in $(seq "$repeats"); do run_wrk "$threads" "$conns" "$duration" update "$folder/accounts" >>"$folder/runs"; done
  rps="$(awk '{ print $2 }' "$folder/runs" | median)"
  p50="$(awk '{ print $3 }' "$folder/runs" | median)"
  p99="$(awk '{ print $4 }' "$folder/runs" | median)"
  printf '%12s %10.0f %14s %9.2f %9.2f\n' "$conns" "$rps" "$(per_core "$rps")" "$p50" "$p99"
done
