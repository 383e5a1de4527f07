#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures start-up, memory and the redraw cycle against their baselines and
# budgets, and writes one short report. Usage: report.sh BUILD_DIR REPORT.md
set -euo pipefail
build=$(realpath "$1")
report=$2
runs=${STARTUP_RUNS:-15}
work=$(mktemp -d)
xvfb=
xvfb48=
cleanup() { for p in $xvfb $xvfb48; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export XDG_RUNTIME_DIR="$work/runtime"; mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "start-up: $runs interleaved runs each under Xvfb..." >&2
DISPLAY=":$(cat "$work/display")" "$build/bench/startup_bench" "$runs" \
    "$build/src/tessorin" "$build/bench/bare_window" >"$work/startup.jsonl"

echo "50 MiB pastes from another program, against Qt's own floor..." >&2
paste_mib=50
for kind in ascii bytes; do
    # ASCII, and bytes that are no UTF-8: each becomes a replacement character.
    byte=z; [ "$kind" = bytes ] && byte='\377'
    head -c $((paste_mib * 1024 * 1024)) /dev/zero | tr '\0' "$byte" >"$work/paste.txt"
    DISPLAY=":$(cat "$work/display")" xclip -selection clipboard -i "$work/paste.txt"
    # xclip claims the clipboard from a child after its parent exits.
    for _ in $(seq 100); do
        DISPLAY=":$(cat "$work/display")" xclip -selection clipboard -o -t TARGETS >/dev/null 2>&1 && break
        sleep 0.1
    done
    for program in paste_peak paste_floor; do
        DISPLAY=":$(cat "$work/display")" "$build/bench/$program" 2>/dev/null >"$work/$program-$kind.json"
    done
    rm -f "$work/paste.txt"
done

# latency DISPLAY_FILE OUT CELL: interleaved rounds, since one run moves by a
# tenth from the next.
latency() {
    for _ in $(seq "${LATENCY_ROUNDS:-7}"); do
        for program in "$build/src/tessorin" "$build/bench/click_floor"; do
            DISPLAY=":$(cat "$1")" "$build/bench/click_latency" "$program" 101 "$3" 2>/dev/null >>"$2"
        done
    done
}
echo "click and drag to screen, against the same-work floor..." >&2
latency "$work/display" "$work/latency.jsonl" 12

echo "click and drag at 48-pixel cells, on a 1280 x 1024 screen..." >&2
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$work/display48" 2>/dev/null &
xvfb48=$!
for _ in $(seq 100); do [ -s "$work/display48" ] && break; sleep 0.1; done
latency "$work/display48" "$work/latency48.jsonl" 48
kill "$xvfb48"; wait "$xvfb48" 2>/dev/null || true

echo "the idle window, 10 s..." >&2
DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb "$build/src/tessorin" >/dev/null 2>&1 &
idle=$!
sleep 2
switches() { awk '/^voluntary_ctxt_switches/{print $2}' "/proc/$idle/status"; }
before=$(switches); sleep 10; after=$(switches)
kill "$idle"; wait "$idle" 2>/dev/null || true
echo "{\"idle_switches\": $((after - before))}" >"$work/idle.json"

echo "glyphtag check on 100000 files, against a loop that opens and reads them..." >&2
mkdir "$work/glyphs"
python3 - "$work/glyphs" <<'PY'
import sys
for i in range(100000):
    with open(f"{sys.argv[1]}/g{i}.gly", "w") as f:
        f.write("kU" + "." * 53 + "\r\n")
PY
( cd "$work/glyphs"
  for _ in $(seq "${CHECK_ROUNDS:-7}"); do
      for program in "$build/src/glyphtag/glyphtag check" "$build/bench/check_floor"; do
          start=$(date +%s%N)
          $program * >/dev/null
          echo "{\"program\": \"${program##*/}\", \"ms\": $(( ($(date +%s%N) - start) / 1000000 ))}"
      done
  done ) >"$work/check.jsonl"
rm -rf "$work/glyphs"

echo "glyphtag from-image --fit against ImageMagick on the same pictures..." >&2
convert -size 3000x4000 gradient:black-white -rotate 90 -quality 90 "$work/photo.jpg"
convert -size 1024x1024 xc:none -fill '#3366CC' -draw "circle 512,512 512,100" "$work/alpha.png"
# A logo as people write one: a gradient, rounded corners, curves, a stroke, text.
cat >"$work/logo.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024" viewBox="0 0 1024 1024">
  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#3366cc"/><stop offset="1" stop-color="#1a3366"/></linearGradient></defs>
  <rect x="64" y="64" width="896" height="896" rx="160" fill="url(#g)"/>
  <path d="M512 180 C 700 180, 840 320, 840 512 C 840 704, 700 844, 512 844 C 324 844, 184 704, 184 512 C 184 320, 324 180, 512 180 Z"
        fill="none" stroke="#ffffff" stroke-width="48"/>
  <text x="512" y="660" font-family="DejaVu Sans" font-weight="bold" font-size="420" text-anchor="middle" fill="#ffffff">T</text>
</svg>
SVG
for picture in photo.jpg alpha.png logo.svg; do
    python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, check=True)
print("{\"picture\": \"%s\", \"peak_kb\": %d}" % (sys.argv[1], resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss))' \
        "$picture" "$build/src/glyphtag/glyphtag" from-image --fit "$work/$picture"
done >"$work/fit-memory.jsonl"
for _ in $(seq "${FIT_ROUNDS:-7}"); do
    for picture in photo.jpg alpha.png logo.svg; do
        for program in glyphtag convert; do
            start=$(date +%s%N)
            if [ "$program" = glyphtag ]; then
                "$build/src/glyphtag/glyphtag" from-image --fit "$work/$picture" >/dev/null
            else
                convert "$work/$picture" -resize 18x18 -threshold 50% "$work/fitted.png"
            fi
            echo "{\"program\": \"$program\", \"picture\": \"$picture\", \"ms\": $(( ($(date +%s%N) - start) / 100000 ))}"
        done
    done
done >"$work/fit.jsonl"

echo "glyphtag over whole icon sets, against ImageMagick and a C floor..." >&2
# Peak resident memory of one run, in KiB, as JSON for the report.
peak() {
    local name=$1; shift
    python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, check=True)
print("{\"what\": \"%s\", \"peak_kb\": %d}" % (sys.argv[1], resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss))' "$name" "$@"
}
mkdir -p "$work/icons" "$work/mogrified"
for i in $(seq 50); do
    convert -size 256x256 xc:white -fill "hsl($((i * 7)),80%,40%)" -draw "circle 128,128 $((128 + i)),$((30 + i))" \
        -fill white -draw "rectangle 100,100 $((110 + i)),160" "$work/icons/p$i.png"
done
python3 "$(dirname "$0")/glyphtag/icon_tags.py" 10000 >"$work/tags10k.txt"
python3 "$(dirname "$0")/glyphtag/icon_tags.py" 100000 2 >"$work/tags100k.txt"
"$build/src/glyphtag/glyphtag" render "$(head -n 1 "$work/tags10k.txt")" -o "$work/one.png"
sheet=(--files-from "$work/tags10k.txt" --columns 100 --scale 2)
# 10^5 tags are more than one argument list holds (at most 6 MiB on Linux,
# with room for the stack): xargs gives them as arguments in as few runs as
# there can be, each program the same runs of them.
ulimit -s 65536 2>/dev/null && arg_bytes=6000000 || arg_bytes=1900000
by_args() { xargs -a "$work/tags100k.txt" -s "$arg_bytes" "$@"; }
time_ms() { local start; start=$(date +%s%N); "$@" >/dev/null; echo $(( ($(date +%s%N) - start) / 100000 )); }
for _ in $(seq "${BATCH_ROUNDS:-7}"); do
    echo "{\"what\": \"fit50\", \"glyphtag\": $(time_ms "$build/src/glyphtag/glyphtag" from-image --fit "$work"/icons/*.png), \"other\": $(time_ms mogrify -path "$work/mogrified" -resize 18x18 -threshold 50% "$work"/icons/*.png)}"
    echo "{\"what\": \"sheet\", \"glyphtag\": $(time_ms "$build/src/glyphtag/glyphtag" sheet "${sheet[@]}" -o "$work/sheet.png"), \"other\": $(time_ms "$build/src/glyphtag/glyphtag" sheet "${sheet[@]}" -o "$work/sheet.bmp")}"
    echo "{\"what\": \"check\", \"glyphtag\": $(time_ms by_args "$build/src/glyphtag/glyphtag" check), \"other\": $(time_ms by_args "$build/bench/tag_floor")}"
    echo "{\"what\": \"render\", \"glyphtag\": $(time_ms "$build/src/glyphtag/glyphtag" render "$(head -n 1 "$work/tags10k.txt")" --scale 256 -o "$work/big.png"), \"other\": $(time_ms convert "$work/one.png" -scale 4608x4608 "$work/big-im.png")}"
done >"$work/batch.jsonl"
convert "$work/sheet.png" "$work/sheet-im.png"
{
    peak fit50 "$build/src/glyphtag/glyphtag" from-image --fit "$work"/icons/*.png
    peak sheet "$build/src/glyphtag/glyphtag" sheet "${sheet[@]}" -o "$work/sheet.png"
    peak check xargs -a "$work/tags100k.txt" -s "$arg_bytes" "$build/src/glyphtag/glyphtag" check
    peak render "$build/src/glyphtag/glyphtag" render "$(head -n 1 "$work/tags10k.txt")" --scale 256 -o "$work/big.png"
} >"$work/batch-memory.jsonl"
# A PNG's picture without its text chunks: what the size budget weighs.
python3 - "$work/sheet.png" "$work/sheet-im.png" >"$work/sheet-sizes.json" <<'PY'
import json, struct, sys
def picture_bytes(path):
    data, at, total = open(path, "rb").read(), 8, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind not in (b"tEXt", b"zTXt", b"iTXt"):
            total += length + 12
        at += length + 12
    return total
print(json.dumps({"glyphtag": picture_bytes(sys.argv[1]), "convert": picture_bytes(sys.argv[2])}))
PY

echo "redraw cycle and model..." >&2
for b in tessorin_window_bench tessorin_bench; do
    "$build/bench/$b" --benchmark_repetitions=7 --benchmark_min_time=0.3 \
        --benchmark_format=json >"$work/$b.json" 2>/dev/null
done

python3 - "$work" "$build" "$report" <<'PY'
import json, statistics, sys, pathlib
work, build, out = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
runs = [json.loads(l) for l in (work / "startup.jsonl").read_text().splitlines()]
def med(prog, key):
    return statistics.median(r[key] for r in runs if r["program"].endswith(prog))
rows = []
for label, key, unit, budget in (("Start-up to the window's MapNotify", "map_ms", "ms", 1.05),
                                 ("Start-up to a painted window", "startup_ms", "ms", 1.05),
                                 ("Peak resident memory", "peak_rss_kb", "KiB", 1.05)):
    t, b = med("/tessorin", key), med("/bare_window", key)
    ratio = t / b
    rows.append((label, f"{t:.1f} {unit}", f"{b:.1f} {unit} (bare Qt window)", f"{ratio:.2f}", f"≤ {budget} × baseline", "met" if ratio <= budget else "MISSED"))
def latency(file, program):
    runs = [json.loads(l) for l in (work / file).read_text().splitlines()]
    mine = [r for r in runs if pathlib.Path(r["program"]).name == program]
    return {key: statistics.median(r[key] for r in mine) for key in ("median_us", "p95_us", "drag_last_cell_us")}
for file, at, drag_budget in (("latency.jsonl", "", 1.25), ("latency48.jsonl", " at 48-pixel cells", None)):
    t, f = latency(file, "tessorin"), latency(file, "click_floor")
    for label, key, budget in (("Click to screen, median", "median_us", 1.15), ("Click to screen, 95th percentile", "p95_us", None),
                               ("Drag of 200 moves, last cell to screen", "drag_last_cell_us", drag_budget)):
        ratio = t[key] / f[key]
        rows.append((label + at, f"{t[key] / 1000:.2f} ms", f"{f[key] / 1000:.2f} ms (same-work floor)", f"{ratio:.2f}",
                     f"≤ {budget} × floor" if budget else "reported", ("met" if ratio <= budget else "MISSED") if budget else ""))
checks = [json.loads(l) for l in (work / "check.jsonl").read_text().splitlines()]
t, f = (statistics.median(r["ms"] for r in checks if r["program"] == p) for p in ("glyphtag check", "check_floor"))
rows.append(("glyphtag check of 100000 files", f"{t:.0f} ms", f"{f:.0f} ms (open, read, close loop)", f"{t / f:.2f}",
             "≤ 1.5 × floor", "met" if t / f <= 1.5 else "MISSED"))
fits = [json.loads(l) for l in (work / "fit.jsonl").read_text().splitlines()]
fit_memory = {r["picture"]: r["peak_kb"] for r in map(json.loads, (work / "fit-memory.jsonl").read_text().splitlines())}
for picture, label in (("photo.jpg", "a 4000 x 3000 JPEG"), ("alpha.png", "a 1024 x 1024 PNG with alpha"),
                       ("logo.svg", "a 1024 x 1024 SVG logo")):
    t, f = (statistics.median(r["ms"] / 10 for r in fits if r["program"] == p and r["picture"] == picture)
            for p in ("glyphtag", "convert"))
    rows.append((f"glyphtag from-image --fit of {label}", f"{t:.1f} ms", f"{f:.1f} ms (convert -resize 18x18 -threshold 50%)",
                 f"{t / f:.2f}", "≤ 1.0 × ImageMagick", "met" if t / f <= 1.0 else "MISSED"))
    peak = fit_memory[picture] / 1024
    rows.append((f"Peak memory of that fit", f"{peak:.1f} MiB", "", "", "< 64 MiB", "met" if peak < 64 else "MISSED"))
batch = [json.loads(l) for l in (work / "batch.jsonl").read_text().splitlines()]
def batch_median(what, key):
    return statistics.median(r[key] / 10 for r in batch if r["what"] == what)
for what, label, floor, budget in (
        ("fit50", "glyphtag from-image --fit of 50 PNGs of 256 x 256, one run", "mogrify -resize 18x18 -threshold 50% of the same", 1.0),
        ("sheet", "glyphtag sheet of 10000 glyphs as PNG (--columns 100 --scale 2)", "the same sheet as BMP", 2.0),
        ("check", "glyphtag check of 100000 tags as arguments (xargs)", "a loop that stats and checks each", 1.5),
        ("render", "glyphtag render --scale 256 as PNG", "convert -scale of the 18 x 18 PNG to 4608 x 4608", 1.0)):
    t, f = batch_median(what, "glyphtag"), batch_median(what, "other")
    rows.append((label, f"{t:.1f} ms", f"{f:.1f} ms ({floor})", f"{t / f:.2f}", f"≤ {budget} ×",
                 "met" if t / f <= budget else "MISSED"))
    if what == "sheet":
        rows.append(("That sheet's PNG", f"{t:.1f} ms", "", "", "≤ 300 ms", "met" if t <= 300 else "MISSED"))
sizes = json.loads((work / "sheet-sizes.json").read_text())
ratio = sizes["glyphtag"] / sizes["convert"]
rows.append(("That sheet's PNG picture, its text chunks aside", f"{sizes['glyphtag'] / 1024:.0f} KiB",
             f"{sizes['convert'] / 1024:.0f} KiB (convert of the same pixels)", f"{ratio:.2f}", "≤ 1.1 ×",
             "met" if ratio <= 1.1 else "MISSED"))
for r in map(json.loads, (work / "batch-memory.jsonl").read_text().splitlines()):
    peak = r["peak_kb"] / 1024
    rows.append((f"Peak memory of {r['what']}", f"{peak:.1f} MiB", "", "", "< 256 MiB", "met" if peak < 256 else "MISSED"))
idle = json.loads((work / "idle.json").read_text())["idle_switches"]
rows.append(("Wake-ups of the idle window in 10 s", f"{idle}", "0", "", "0", "met" if idle == 0 else "MISSED"))
for kind, label in (("ascii", "ASCII"), ("bytes", "bytes that are no UTF-8")):
    above = {}
    for program in ("paste_peak", "paste_floor"):
        p = json.loads((work / f"{program}-{kind}.json").read_text())
        above[program] = (p["peak_kb"] - p["idle_kb"]) / 1024
    ratio = above["paste_peak"] / above["paste_floor"]
    rows.append((f"Peak memory of a 50 MiB paste of {label}, above idle", f"{above['paste_peak']:.0f} MiB",
                 f"{above['paste_floor']:.0f} MiB (QClipboard::text() once)", f"{ratio:.2f}", "≤ 1.10 × floor",
                 "met" if ratio <= 1.10 else "MISSED"))
benches = {}
for f in ("tessorin_window_bench.json", "tessorin_bench.json"):
    for b in json.loads((work / f).read_text())["benchmarks"]:
        if b.get("aggregate_name") == "median":
            benches[b["run_name"]] = (b["real_time"], b["time_unit"])
budgets = [("BM_DrawZoom", "Redraw cycle, tag unchanged", 50, "us"),
           ("BM_RedrawCycleNewTag", "Redraw cycle with a new tag", 50, "us"),
           ("BM_PaintStep", "One painting mouse step", 100, "us"),
           ("BM_PaintStepPainted", "Mouse step with its repaint", 100, "us"),
           ("BM_BarChange", "BarChange", 100, "us"),
           ("BM_FitThresholdStep", "Fit dialog: a threshold step to the preview, 1024 x 1024 picture", 16000, "us"),
           ("BM_MakeCode", "MakeCode", 50, "ns"),
           ("BM_DecodeValid", "Decode a valid tag", 50, "ns")]
for name, label, budget, unit in budgets:
    if name not in benches:
        continue
    value, got = benches[name]
    assert got == unit, (name, got, unit)
    ratio = value / budget
    rows.append((label, f"{value:.1f} {unit}", f"budget {budget} {unit}", f"{ratio:.2f}", f"≤ {budget} {unit}", "met" if ratio <= 1 else "MISSED"))
lines = ["# Tessorin performance", "",
         f"Medians; start-up and memory over {len(runs)//2} interleaved runs each, clicks over "
         f"{len((work / 'latency.jsonl').read_text().splitlines())//2} interleaved runs of 101 clicks each, under Xvfb "
         "(xcb; 1024 x 768 at the layout's 12-pixel cells, 1280 x 1024 at 48), "
         "the rest over 7 Google Benchmark repetitions. Produced by `make bench`.", "",
         "| Figure | Tessorin | Baseline | Ratio | Budget | |", "|---|---|---|---|---|---|"]
lines += ["| " + " | ".join(r) + " |" for r in rows]
pathlib.Path(out).write_text("\n".join(lines) + "\n")
print("\n".join(lines))
PY
