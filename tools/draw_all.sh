#!/usr/bin/env bash
# Draws every exposure of a data folder (a cadastre) in batch mode, N runs at
# a time, through GNU parallel.
#
#   tools/draw_all.sh DATENORDNER OPTIONEN [-j N] [-l LISTE] [-S ANMELDUNGEN] [-p PROGRAMM]
#
#   DATENORDNER  the data folder: one folder per project (P/P.prj), one per
#                exposure (P/E/E.bst)
#   OPTIONEN     the batch option string, e.g. PW1O2FIxD010
#   -j N         runs at a time (default: one per core)
#   -l LISTE     draw only the exposures of this file, one per line as
#                "PROJEKT<Tab>AUFSCHLUSS" or "PROJEKT/AUFSCHLUSS" (the tab form
#                for names holding "/"); "-" reads the list from standard input
#   -S LOGINS    GNU parallel's --sshlogin, to spread the runs over several
#                machines; the data folder and the program must be at the same
#                path on every machine (a shared file system)
#   -p PROGRAMM  the program (default: build/bin/velda of this checkout)
#
# Without a list, the option string chooses the exposures: a probing kind
# ("D" diagram, "T" table) draws the exposures that hold a probing file
# (E/E.rso), every other kind those that do not.
#
# Each run works in a working folder of its own, so the log lines of one
# exposure never mix with another's. At the end a summary says how many were
# drawn and which failed, with their log lines. Exit status: 0 all drawn from
# complete data; 3 all drawn, some from data read only in part; 1 at least
# one drawing failed; 64 wrong call; 130 / 143 stopped by SIGINT / SIGTERM.
#
# SIGINT or SIGTERM to the runner stops every run it started (the program
# leaves the old drawing or the whole new one), then the summary names the
# drawings not made.
set -euo pipefail

# Started in the background by a non-interactive shell, the runner would find
# SIGINT ignored, and a shell cannot take back a signal ignored when it
# starts: the runner starts itself once more with both signals at their
# defaults, so that it can pass them on.
if [ -z "${VELDA_RUNNER_SIGNALS:-}" ]; then
  VELDA_RUNNER_SIGNALS=1 exec env --default-signal=INT,TERM "$BASH" "$0" "$@"
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
usage() {
  echo "Aufruf: tools/draw_all.sh DATENORDNER OPTIONEN [-j N] [-l LISTE] [-S ANMELDUNGEN] [-p PROGRAMM]" >&2
  exit 64
}

[ $# -ge 2 ] || usage
data="$1"
options="$2"
shift 2
jobs=""
list=""
logins=""
program="$root/build/bin/velda"
while [ $# -gt 0 ]; do
  case "$1" in
    -j) [ $# -ge 2 ] || usage; jobs="$2"; shift 2 ;;
    -l) [ $# -ge 2 ] || usage; list="$2"; shift 2 ;;
    -S) [ $# -ge 2 ] || usage; logins="$2"; shift 2 ;;
    -p) [ $# -ge 2 ] || usage; program="$2"; shift 2 ;;
    *) usage ;;
  esac
done

if ! command -v parallel >/dev/null; then
  echo "GNU parallel fehlt (Debian-Paket \"parallel\")." >&2
  exit 64
fi
if [ ! -d "$data" ]; then
  echo "Der Datenordner \"$data\" ist nicht vorhanden." >&2
  exit 64
fi
data="$(cd "$data" && pwd)"
if [ ! -x "$program" ]; then
  echo "Das Programm \"$program\" ist nicht vorhanden." >&2
  exit 64
fi
program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
if [[ -n "$jobs" && ! "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "-j erwartet eine ganze Zahl ab 1, nicht \"$jobs\"." >&2
  exit 64
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
pairs="$work/pairs"

# The exposures to draw, one "PROJECT<Tab>EXPOSURE" line each: folders whose
# names hold no ".", with their marker files, as the program lists them.
# Folders the runner cannot draw are named in "skipped" and count as failed.
skipped="$work/skipped"
: >"$skipped"
skip() {
  printf '%s\t%s\t%s\n' "$(printf '%q' "$1")" "$(printf '%q' "$2")" "$3" >>"$skipped"
}
# The program's folder names hold no blank, "/", "\" or "." (it writes them
# as "_"); a folder named otherwise would be drawn from another folder's data.
# A tab or a line break cannot pass through the list of pairs.
ownFolderName() {
  [[ "$1" != *[[:space:]\\]* ]]
}
if [ -n "$list" ]; then
  if [ "$list" = "-" ]; then cat; else cat -- "$list"; fi |
    while IFS= read -r line || [ -n "$line" ]; do
      line="${line%$'\r'}"
      [ -n "$line" ] || continue
      if [[ "$line" == *$'\t'* ]]; then
        printf '%s\n' "$line"
      elif [[ "$line" == */* ]]; then
        printf '%s\t%s\n' "${line%%/*}" "${line#*/}"
      else
        echo "Zeile ohne Projekt und Aufschluss in der Liste: \"$line\"" >&2
        exit 64
      fi
    done >"$pairs"
else
  case "${options:0:1}" in
    D | T) probing=1 ;;
    *) probing=0 ;;
  esac
  : >"$pairs"
  for projectFolder in "$data"/*/; do
    project="$(basename "$projectFolder")"
    [[ "$project" == *.* ]] && continue
    [ -e "$projectFolder/$project.prj" ] || [ -L "$projectFolder/$project.prj" ] || continue
    if ! ownFolderName "$project"; then
      skip "$project" "" "der Ordnername ist keiner, den das Programm anlegt (Leerzeichen, \"\\\", Tabulator oder Zeilenumbruch); sein Name stünde für die Daten eines anderen Ordners"
      continue
    fi
    for exposureFolder in "$projectFolder"*/; do
      exposure="$(basename "$exposureFolder")"
      [[ "$exposure" == *.* ]] && continue
      site="$exposureFolder/$exposure.bst"
      [ -e "$site" ] || [ -L "$site" ] || continue
      if ! ownFolderName "$exposure"; then
        skip "$project" "$exposure" "der Ordnername ist keiner, den das Programm anlegt (Leerzeichen, \"\\\", Tabulator oder Zeilenumbruch); sein Name stünde für die Daten eines anderen Ordners"
        continue
      fi
      if [ ! -f "$site" ]; then
        skip "$project" "$exposure" "die Bohrstellendatei $exposure.bst ist keine lesbare Datei"
        continue
      fi
      hasProbing=0
      [ -f "$exposureFolder/$exposure.rso" ] && hasProbing=1
      [ "$hasProbing" = "$probing" ] || continue
      printf '%s\t%s\n' "$project" "$exposure"
    done
  done | LC_ALL=C sort >"$pairs"
fi

total="$(wc -l <"$pairs")"
skippedCount="$(wc -l <"$skipped")"
if [ "$total" -eq 0 ] && [ "$skippedCount" -eq 0 ]; then
  echo "Keine Aufschlüsse zu zeichnen."
  exit 0
fi

# One run: a working folder of its own, the program without a display, then
# one result line and the run's log lines, indented, on standard output
# (GNU parallel brings them back from other machines as well). Every process
# started here costs a few milliseconds, as much as a drawing itself, so the
# log lines are converted only when there are any.
drawOne() {
  local program="$1" options="$2" data="$3" project="$4" exposure="$5"
  local folder status
  folder="$(mktemp -d)"
  status=0
  (cd "$folder" && unset DISPLAY WAYLAND_DISPLAY && exec "$program" "$options" "$project" "$exposure" "$data" \
    >/dev/null 2>"$folder/stderr") || status=$?
  printf 'VELDA-ERGEBNIS\t%s\t%s\t%s\n' "$status" "$project" "$exposure"
  if [ -s "$folder/velda_error.log" ]; then
    iconv -f CP1252 -t UTF-8 "$folder/velda_error.log" 2>/dev/null | sed 's/\r$//; s/^/    /' || true
  fi
  if [ -s "$folder/stderr" ]; then sed 's/^/    /' "$folder/stderr"; fi
  rm -rf "$folder"
}
export -f drawOne

# Local runs keep their working folders below the runner's own, which goes
# when the runner ends, however its runs ended.
if [ -z "$logins" ]; then
  mkdir "$work/runs"
  export TMPDIR="$work/runs"
fi

# A local run inherits the exported function; only runs on other machines
# need it shipped along, which costs GNU parallel a lot of time per run.
parallelOptions=(--will-cite --colsep '\t')
[ -n "$jobs" ] && parallelOptions+=(-j "$jobs")
[ -n "$logins" ] && parallelOptions+=(-S "$logins" --env drawOne)
[ -t 2 ] && parallelOptions+=(--bar)

# A signal to the runner, also one sent to its process alone, is passed on
# to GNU parallel and to every run. GNU parallel puts each run into a process
# group of its own and may start one while it is being stopped, so the runs
# are found by a mark in their environment that only GNU parallel and the
# runs it starts carry.
stopped=""
markedProcesses() {
  grep -lzxF "VELDA_RUNNER_MARK=$work" /proc/[0-9]*/environ 2>/dev/null |
    sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' | grep -vxF "$$" || true
}
stopRuns() {
  stopped="$1"
  local pid
  for pid in $(markedProcesses); do kill -TERM "$pid" 2>/dev/null || true; done
}
trap 'stopRuns INT' INT
trap 'stopRuns TERM' TERM
: >"$work/results"
if [ -z "$stopped" ]; then
  VELDA_RUNNER_MARK="$work" parallel "${parallelOptions[@]}" drawOne "$program" "$options" "$data" {1} {2} \
    :::: "$pairs" >"$work/results" &
  runs=$!
  # A trapped signal interrupts wait; wait again until GNU parallel is gone.
  while kill -0 "$runs" 2>/dev/null; do wait "$runs" 2>/dev/null || true; done
  # Runs that outlived GNU parallel, or that it started while being stopped,
  # get the signal too, and after five seconds are ended for good.
  if [ -n "$stopped" ]; then
    for _ in $(seq 50); do
      left="$(markedProcesses)"
      [ -n "$left" ] || break
      for pid in $left; do kill -TERM "$pid" 2>/dev/null || true; done
      sleep 0.1
    done
    for pid in $(markedProcesses); do kill -KILL "$pid" 2>/dev/null || true; done
  fi
fi

# The summary: every result line, the failed ones with their log lines.
awk -F '\t' -v total="$total" -v stopped="$stopped" -v pairs="$pairs" -v skipped="$skipped" '
  /^VELDA-ERGEBNIS\t/ {
    current = $3 " / " $4
    status[current] = $2
    order[++n] = current
    next
  }
  { log_[current] = log_[current] $0 "\n" }
  END {
    drawn = 0; partly = 0; failed = 0
    for (i = 1; i <= n; i++) {
      s = status[order[i]]
      if (s == 0) drawn++
      else if (s == 3) partly++
      else failed++
    }
    missing = total - n
    left = 0
    while ((getline line < skipped) > 0) {
      split(line, part, "\t")
      leftOut[++left] = part[1] (part[2] == "\047\047" ? "" : " / " part[2]) ": " part[3]
    }
    printf "gezeichnet: %d, davon %d aus teilweise gelesenen Daten; fehlgeschlagen: %d (von %d)\n",
           drawn + partly, partly, failed + missing + left, total + left
    for (i = 1; i <= left; i++) printf "nicht gezeichnet: %s\n", leftOut[i]
    for (i = 1; i <= n; i++) {
      s = status[order[i]]
      if (s == 0) continue
      printf "%s %s (Status %s)\n", (s == 3 ? "unvollständig:" : "fehlgeschlagen:"), order[i], s
      printf "%s", log_[order[i]]
    }
    if (missing > 0) printf "%d Läufe ohne Ergebnis (abgebrochen)\n", missing
    if (stopped != "") {
      printf "Abgebrochen durch SIG%s; nicht gezeichnet:\n", stopped
      while ((getline line < pairs) > 0) {
        split(line, name, "\t")
        if (!((name[1] " / " name[2]) in status)) printf "  %s / %s\n", name[1], name[2]
      }
      exit (stopped == "INT" ? 130 : 143)
    }
    exit (failed + missing + left > 0 ? 1 : (partly > 0 ? 3 : 0))
  }' "$work/results"
