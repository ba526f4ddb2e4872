#!/usr/bin/env bash
# Runs a queue of the level runner on this machine: the preload step, then the run step of every run, N processes at
# a time, then the upload step. Every step is a process of wayfarer-dev with a fresh data folder of its own; all work
# in the current folder, where RunsPreloadedData/ and Results/ pass the runs from step to step, and share one hosted
# folder. Stops with exit code 1 at the first step that fails.
#
#   tools/levels/run-queue.sh QUEUE [--jobs N] [--hosted-dir DIR] [--program PATH]
#
# QUEUE is a file that holds the queue's text, such as `wayfarer-levels queue 21 30` prints. N is one process per
# core by default; a process uses one core. DIR is WAYFARER_HOSTED_DIR, or ./hosted when that is unset. PATH is the
# first wayfarer-dev found in build/release/ and build/check/ beside this script, unless WAYFARER_DEV names one.
#
# The CI job beside this script runs the same stages, the run stage spread over several machines:
#
#   run-queue.sh --stage preload QUEUE
#   run-queue.sh --stage run QUEUE --machine I --machines N [--jobs N]    the runs at positions I, I + N, …
#   run-queue.sh --stage upload
#
# The editor account's address and password come from WAYFARER_EDITOR_EMAIL and WAYFARER_EDITOR_PASSWORD when set.
set -uo pipefail

top=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
usage() {
    sed -n '2,22p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

queue_file='' jobs=$(nproc) hosted=${WAYFARER_HOSTED_DIR:-hosted} program=${WAYFARER_DEV:-} stage=all machine=0 machines=1
while (($#)); do
    case $1 in
    --jobs) jobs=${2:?}; shift 2 ;;
    --hosted-dir) hosted=${2:?}; shift 2 ;;
    --program) program=${2:?}; shift 2 ;;
    --stage) stage=${2:?}; shift 2 ;;
    --machine) machine=${2:?}; shift 2 ;;
    --machines) machines=${2:?}; shift 2 ;;
    -h | --help) usage ;;
    -*) echo "run-queue: unknown option $1" >&2; usage ;;
    *) [[ -z $queue_file ]] || usage; queue_file=$1; shift ;;
    esac
done
[[ $stage == @(all|preload|run|upload) ]] || usage
[[ $jobs =~ ^[1-9][0-9]*$ && $machines =~ ^[1-9][0-9]*$ && $machine =~ ^[0-9]+$ ]] && ((machine < machines)) || usage
if [[ $stage != upload ]]; then
    [[ -n $queue_file && -r $queue_file ]] || { echo "run-queue: no queue file to read" >&2; usage; }
fi
if [[ -z $program ]]; then
    for candidate in "$top/build/release/wayfarer-dev" "$top/build/check/wayfarer-dev"; do
        [[ -x $candidate ]] && { program=$candidate; break; }
    done
fi
[[ -x $program ]] || { echo "run-queue: no wayfarer-dev; build one with ./play --build-only" >&2; exit 1; }
mkdir -p "$hosted"
hosted=$(cd "$hosted" && pwd)

data_folders=()
cleanup() { ((${#data_folders[@]})) && rm -rf "${data_folders[@]}"; }
trap cleanup EXIT

# step NAME ARGUMENT...: one process of wayfarer-dev, its log in logs/NAME.log
step() {
    local name=$1 data
    shift
    data=$(mktemp -d "${TMPDIR:-/tmp}/wayfarer-runner.XXXXXX")
    data_folders+=("$data")
    mkdir -p logs
    "$program" --data-dir "$data" --hosted-dir "$hosted" "$@" >"logs/$name.log" 2>&1
    local code=$?
    rm -rf "$data"
    if ((code != 0)); then
        echo "run-queue: $name failed with exit code $code; its log:" >&2
        tail -n 20 "logs/$name.log" >&2
    fi
    return "$code"
}

queue=''
runs=()
if [[ -n $queue_file ]]; then
    queue=$(<"$queue_file")
    rest=$queue
    while [[ $rest == *'###'* ]]; do
        runs+=("${rest%%'###'*}")
        rest=${rest#*'###'}
    done
    runs+=("$rest")
fi

preload() {
    echo "run-queue: preload of ${#runs[@]} runs"
    step preload --MapBotPreloadData "$queue"
}

run_all() {
    local position running=0 failed=0 mine=()
    for ((position = machine; position < ${#runs[@]}; position += machines)); do
        mine+=("$position")
    done
    echo "run-queue: ${#mine[@]} runs, $jobs at a time"
    for position in "${mine[@]}"; do
        if ((running >= jobs)); then
            wait -n || failed=1
            ((running--))
        fi
        ((failed)) && break
        step "run-$position" --MapBotLevelRunConfig "${runs[position]}" &
        ((running++))
    done
    while ((running > 0)); do
        wait -n || failed=1
        ((running--))
    done
    return "$failed"
}

upload() {
    echo "run-queue: upload"
    step upload --UploadLevelRunResults
}

case $stage in
all) preload && run_all && upload ;;
preload) preload ;;
run) run_all ;;
upload) upload ;;
esac || exit 1
echo "run-queue: done"
