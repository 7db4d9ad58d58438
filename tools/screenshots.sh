#!/usr/bin/env bash
# Renders the screens a player sees into docs/screens/ from recorded input:
#   home.png     the home screen, helicopters flying in
#   idle.png     one line drawn, the other helicopters waiting with their guide rings
#   play.png     every line drawn, the flight under way
#   success.png  every person picked up: the success screen
#   fade.png     a tap on it: the next stage fading in
#   crash.png    a helicopter flown into a tower: its crash effect as the failure screen comes in
#   fail.png     the failure screen
#   settings.png the settings panel, opened from the stage waiting for lines
#   stages.png   the stage select, opened the same way
#   ending.png   the last stage cleared: the ending, over the first stage
# Each screen is a replay (made here, from the stage's reference solution) played
# by `vellura --screenshot FILE --frames N --input REPLAY`; the replays are kept
# beside the pictures so a screen can be made again by hand.
#   tools/screenshots.sh [--out DIR] [--stage N] [--screen WxH] [--lang en|ja]
# N is the stage's "Stage_Index" (default 14: four helicopters, four colours, towers).
# The Japanese screens: tools/screenshots.sh --lang ja --screen 1080x1920 --out docs/screens/ja
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh

out=docs/screens
stage=14
screen=1080x1920
lang=en
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out=$2; shift 2 ;;
    --stage) stage=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --lang) lang=$2; shift 2 ;;
    *) echo "screenshots.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth python3
# The game as players get it (the Release build ./run.sh plays).
game=$(tools/release-build.sh | tail -1)
vellura=$game

mkdir -p "$out/replays"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
last_stage=$(($(ls data/gameplay/stages/stage[0-9][0-9].json | wc -l) - 1))
printf '{"Stage_Index": %d}\n' "$stage" >"$work/store.json"
printf '{"Stage_Index": %d}\n' "$last_stage" >"$work/last.json"
store=$work/store.json  # the store each run starts from

# A headless run from a fresh copy of the store: the state after FRAMES frames.
headless() {  # replay frames dump
  local save="$work/run"
  rm -rf "$save" && mkdir -p "$save" && cp "$store" "$save/store.json"
  local input=()
  [ -n "$1" ] && input=(--input "$1")
  "$vellura" --headless --lang "$lang" --screen "$screen" --save-dir "$save" --frames "$2" "${input[@]}" \
    --dump-state "$3" --log "$work/headless.log" >/dev/null 2>&1 ||
    { echo "screenshots.sh: headless run failed:" >&2; tail -3 "$work/headless.log" >&2; exit 1; }
}

# Where the stage's waypoints land on screen: the dump of a settled stage gives
# world places and their pixels for the helicopters and the people.
headless "" 150 "$work/settled.json"
store=$work/last.json
headless "" 150 "$work/last_settled.json"
store=$work/store.json

python3 - "$stage" "$work/settled.json" "$out/replays" "$last_stage" "$work/last_settled.json" <<'PY'
import glob, json, sys

stage, dump_file, out = int(sys.argv[1]), sys.argv[2], sys.argv[3]
last_stage, last_dump_file = int(sys.argv[4]), sys.argv[5]
def settled(dump_file):
    dump = json.load(open(dump_file))
    assert dump["mode"] == "IDLE", "the stage is not waiting for lines after 150 frames: " + dump["mode"]
    return dump

def screen_of(dump):
    """The camera looks straight down: pixel = offset + scale * world, per axis."""
    pairs = [(h["position"], h["waiting_screen"]) for h in dump["helicopters"]]
    pairs += [(p["position"], p["screen"]) for p in dump["people"]]
    def fit(axis_world, axis_px):
        xs = [w[axis_world] for w, _ in pairs]
        ys = [s[axis_px] for _, s in pairs]
        n = len(xs); mx = sum(xs) / n; my = sum(ys) / n
        var = sum((x - mx) ** 2 for x in xs)
        scale = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / var
        return my - scale * mx, scale
    ax, sx = fit(0, 0)
    az, sz = fit(2, 1)
    return lambda x, z: (round(ax + sx * x, 1), round(az + sz * z, 1))

def solution_of(stage):
    files = sorted(glob.glob("data/gameplay/stages/stage[0-9][0-9].json"))
    return json.load(open(files[stage % len(files)]))["components"][0]["solution_"]

dump = settled(dump_file)
pixel = screen_of(dump)
solution = solution_of(stage)
STEP = 0.2    # world units the finger moves per frame, as a player's quick stroke
START = 160   # the helicopters are waiting by now

def stroke(points, frame, events):
    """Presses at the first waypoint, moves through the rest, holds, lifts."""
    x, y = pixel(*points[0])
    events.append({"frame": frame, "type": "down", "x": x, "y": y})
    for (x0, z0), (x1, z1) in zip(points, points[1:]):
        steps = max(1, int(((x1 - x0) ** 2 + (z1 - z0) ** 2) ** 0.5 / STEP + 0.999))
        for k in range(1, steps + 1):
            frame += 1
            x, y = pixel(x0 + (x1 - x0) * k / steps, z0 + (z1 - z0) * k / steps)
            events.append({"frame": frame, "type": "move", "x": x, "y": y})
    frame += 3
    events.append({"frame": frame, "type": "up", "x": x, "y": y})
    return frame + 12

def save(name, events):
    with open(f"{out}/{name}.jsonl", "w") as f:
        for e in events:
            f.write(json.dumps(e) + "\n")

def write(name, strokes):
    events, frame = [], START
    for s in strokes:
        frame = stroke(s, frame, events)
    save(name, events)
    print(name, frame)

def press(name, control):
    """A tap on the middle of a control the dump lists."""
    rect = next(b["rect"] for b in dump["buttons"] if b["name"] == control)
    x, y = rect[0] + rect[2] / 2, rect[1] + rect[3] / 2
    save(name, [{"frame": START, "type": "down", "x": x, "y": y},
                {"frame": START + 2, "type": "up", "x": x, "y": y}])

# Red's line only: the stage still waits for the others.
write("idle", solution[:1])
write("play", solution)
# The second helicopter flies its first leg, then turns into the middle tower.
heli = dump["helicopters"][1]["position"]
crash = [[heli[0], heli[2]], [heli[0], heli[2] + 4], [0.0, 3.0]]
write("fail", solution[:1] + [crash] + solution[2:])
press("settings", "settings")
press("stages", "stages")
# The last stage cleared by its reference solution, from a store that has reached it.
pixel = screen_of(settled(last_dump_file))
write("ending", solution_of(last_stage))
PY

mode_after() {  # replay frames -> the mode then
  headless "$1" "$2" "$work/probe.json"
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["mode"])' "$work/probe.json"
}
# The first frame at which the replay has reached MODE: in steps of 10, then of 1.
first_frame_in() {  # replay mode from
  local f=$3
  while [ "$(mode_after "$1" "$f")" != "$2" ]; do
    f=$((f + 10))
    [ "$f" -gt 3000 ] && { echo "screenshots.sh: $1 never reaches $2" >&2; exit 1; }
  done
  local g=$((f - 9))
  while [ "$(mode_after "$1" "$g")" != "$2" ]; do g=$((g + 1)); done
  echo "$g"
}

last_frame() { python3 -c 'import json,sys; print(max(json.loads(l)["frame"] for l in open(sys.argv[1])))' "$1"; }

shot() {  # name frames [replay]
  local save="$work/shot"
  rm -rf "$save" && mkdir -p "$save" && cp "$store" "$save/store.json"
  local input=()
  [ -n "${3:-}" ] && input=(--input "$3")
  xvfb-run -a -s "-screen 0 1280x2400x24" "$vellura" --screenshot "$out/$1.png" --frames "$2" \
    --screen "$screen" --lang "$lang" --save-dir "$save" --log "$work/$1.log" "${input[@]}" >/dev/null 2>&1 ||
    { echo "screenshots.sh: $1 failed:" >&2; tail -3 "$work/$1.log" >&2; exit 1; }
  echo "$out/$1.png ($2 frames): $(tail -1 "$work/$1.log" | sed 's/.*after [0-9]* frames, //')"
}

replays=$out/replays
shot home 26
shot idle $(( $(last_frame "$replays/idle.jsonl") + 20 )) "$replays/idle.jsonl"
shot play $(( $(last_frame "$replays/play.jsonl") + 100 )) "$replays/play.jsonl"
success=$(first_frame_in "$replays/play.jsonl" SUCCESS "$(last_frame "$replays/play.jsonl")")
shot success $((success + 50)) "$replays/play.jsonl"
# A tap on the success screen; 1.3 s later the next stage is built behind the fade.
cp "$replays/play.jsonl" "$replays/fade.jsonl"
cx=$(( ${screen%x*} / 2 )) cy=$(( ${screen#*x} / 2 ))
printf '{"frame": %d, "type": "down", "x": %d, "y": %d}\n{"frame": %d, "type": "up", "x": %d, "y": %d}\n' \
  $((success + 50)) "$cx" "$cy" $((success + 52)) "$cx" "$cy" >>"$replays/fade.jsonl"
shot fade $((success + 50 + 110)) "$replays/fade.jsonl"
fail=$(first_frame_in "$replays/fail.jsonl" FAIL "$(last_frame "$replays/fail.jsonl")")
shot crash $((fail + 6)) "$replays/fail.jsonl"
shot fail $((fail + 40)) "$replays/fail.jsonl"
shot settings 200 "$replays/settings.jsonl"
shot stages 200 "$replays/stages.jsonl"
# The ending shows after a tap on the last stage's success screen.
store=$work/last.json
success=$(first_frame_in "$replays/ending.jsonl" SUCCESS "$(last_frame "$replays/ending.jsonl")")
printf '{"frame": %d, "type": "down", "x": %d, "y": %d}\n{"frame": %d, "type": "up", "x": %d, "y": %d}\n' \
  $((success + 50)) "$cx" "$cy" $((success + 52)) "$cx" "$cy" >>"$replays/ending.jsonl"
shot ending $((success + 50 + 200)) "$replays/ending.jsonl"
