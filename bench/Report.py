#!/usr/bin/env python3
"""Prints the benchmark table of ./bench.sh from the runs' results.

   Report.py RESULTS_DIR

RESULTS_DIR holds memory.json and stage.json (run once: they have no peer), and
one folder per round, round-1, round-2, ..., each with core.json (ours),
godot.txt (the GDScript peer's "PEER {json}" lines), bullet.json (the Bullet
peer), and stage-native.txt and stage-wasm.txt (the heavy stage's frame timed
natively and in WebAssembly, a "TIMING {json}" line each). The JSON files are
Google Benchmark's, with repetitions; within a round each figure is the median of
its repetitions. The table shows the median of the rounds' figures, and the
median of the rounds' ratios (each round's peer figure over our figure of the
same round), with the lowest and highest of those ratios beside it.
"""
import json
import re
import statistics
import sys
from pathlib import Path

FRAME_NS = 1e9 / 60.0
POINT_COUNTS = (1000, 10000, 100000)
TRIGGER_SIZES = (40, 100, 1000, 10000)
REFERENCE = "none (reference)"


def medians(path):
    """Benchmark name -> its median entry (real time in ns as "ns", counters)."""
    if not path.exists():
        return {}
    data = json.loads(path.read_text())
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    out = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].split("/iterations:")[0]
        if b.get("run_type") == "iteration" and name in out:
            continue  # only when run without repetitions
        entry = dict(b)
        entry["ns"] = b["real_time"] * scale[b["time_unit"]]
        entry["error"] = b.get("error_message")
        out[name] = entry
    return out


def tagged_lines(path, tag):
    """The JSON of every "TAG {json}" line of a text file."""
    if not path.exists():
        return []
    return [json.loads(line[len(tag) + 1:]) for line in path.read_text().splitlines() if line.startswith(tag + " ")]


def godot(path):
    out = {}
    for entry in tagged_lines(path, "PEER"):
        entry["ns"] = statistics.median(entry["times_ns"])
        out[entry["name"]] = entry
    return out


def timing(path):
    lines = tagged_lines(path, "TIMING")
    return lines[0] if lines else None


class Round:
    """One round's results: each side run once."""

    def __init__(self, folder):
        self.core = medians(folder / "core.json")
        self.bullet = medians(folder / "bullet.json")
        self.godot = godot(folder / "godot.txt")
        self.native = timing(folder / "stage-native.txt")
        self.wasm = timing(folder / "stage-wasm.txt")


def rounds_in(results):
    folders = [f for f in results.iterdir() if re.fullmatch(r"round-\d+", f.name)]
    return [Round(f) for f in sorted(folders, key=lambda f: int(f.name.split("-")[1]))]


def ns_of(results, name):
    e = results.get(name)
    return None if e is None or e.get("error") else e["ns"]


def best_of(results, *names):
    found = [t for t in (ns_of(results, n) for n in names) if t is not None]
    return min(found) if found else None


def median_of(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def duration(ns):
    if ns is None:
        return "—"
    for unit, size in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= size:
            return f"{ns / size:.3g} {unit}"
    return f"{ns:.3g} ns"


def times(r):
    """A ratio as shown: two decimals near the targets, so 2.96 never reads as 3.0."""
    if not r:
        return "—"
    return f"{r:.2f}×" if r < 10 else f"{r:.1f}×"


def share_of_frame(ns, digits=2):
    return "—" if ns is None else f"{100 * ns / FRAME_NS:.{digits}f} % of 16.7 ms"


class Table:
    def __init__(self):
        self.rows = []
        self.misses = []

    def add(self, workload, ours, peer, shown, target, met):
        """One row; met is True, False or None (no figure, or a row for reference)."""
        verdict = "—" if met is None else ("yes" if met else "**no**")
        self.rows.append((workload, ours, peer, shown, target, verdict))
        if met is False:
            self.misses.append(workload)

    def add_paired(self, workload, pairs, target_ratio):
        """A row against a peer: pairs holds each round's (ours, peer) in ns."""
        pairs = [(o, p) for o, p in pairs if o and p]
        ours = median_of([o for o, _ in pairs])
        peer = median_of([p for _, p in pairs])
        ratios = [p / o for o, p in pairs]
        if not ratios:
            self.add(workload, duration(ours), duration(peer), "—", target(target_ratio), None)
            return
        r = statistics.median(ratios)
        shown = f"{times(r)} ({times(min(ratios))}–{times(max(ratios))})" if len(ratios) > 1 else times(r)
        self.add(workload, duration(ours), duration(peer), shown, target(target_ratio),
                 None if target_ratio is None else r >= target_ratio)

    def print(self):
        print("| workload | Vellura | peer | peer ÷ Vellura (lowest–highest round) | target | met |")
        print("|---|---:|---:|---:|---|---|")
        for row in self.rows:
            print("| " + " | ".join(row) + " |")


def target(ratio):
    return REFERENCE if ratio is None else f"≥ {ratio:g}×"


def scene_graph(table, rounds):
    def pairs(name, peer_name=None):
        return [(ns_of(r.core, name), ns_of(r.godot, peer_name or name)) for r in rounds]

    for n in POINT_COUNTS:
        table.add_paired(f"copy {n:,} line points, place, show (Godot warm: duplicate + add_child)",
                         pairs(f"BM_CopyPoint/{n}"), 100)
    for order, label in (("FirstToLast", "first to last"), ("LastToFirst", "last to first")):
        for n in POINT_COUNTS:
            workload = f"destroy {n:,} points {label}, empty the line, one frame (Godot: queue_free each)"
            p = pairs(f"BM_Destroy{order}/{n}")
            if order == "FirstToLast" and all(peer is None for _, peer in p):
                ours = median_of([o for o, _ in p])
                table.add(workload, duration(ours), "—", "Godot not run (quadratic)", "≥ 10×", None)
                continue
            table.add_paired(workload, p, 10)
    for n in POINT_COUNTS:
        table.add_paired(f"destroy a line of {n:,} points, one frame (Godot: queue_free on the line)",
                         pairs(f"BM_DestroyLine/{n}"), 10)
    table.add_paired("Find a 5-level slash path (Godot: get_node)", pairs("BM_FindSlashPath"), 1)
    for n in (100, 1000, 10000):
        table.add_paired(f"Find the last of {n:,} siblings (Godot: get_node)",
                         pairs(f"BM_FindChildAmongSiblings/{n}"), 1)


def physics(table, rounds):
    # Two Bullet setups: overlap only (broad phase, then a box overlap test with
    # no manifold, all a trigger needs: the fair one) and full manifolds (what a
    # world of bodies builds), beside it; each the faster of Bullet's two broad phases.
    setups = (("overlap only", "BM_TriggerOverlaps", {1000: 5, 10000: 5}),
              ("full manifolds", "BM_TriggerContacts", {}))
    for n in TRIGGER_SIZES:
        for label, name, targets in setups:
            pairs = [(ns_of(r.core, f"BM_TriggerContacts/{n}"),
                      best_of(r.bullet, f"{name}Dbvt/{n}", f"{name}Sweep/{n}")) for r in rounds]
            table.add_paired(f"trigger contacts per fixed step, {n:,} moving volumes (Bullet, {label})", pairs,
                             targets.get(n))
    # Flat: the cost per volume at the largest size over that at the smallest.
    small, large = TRIGGER_SIZES[0], TRIGGER_SIZES[-1]
    growths = [ns_of(r.core, f"BM_TriggerContacts/{large}") / ns_of(r.core, f"BM_TriggerContacts/{small}")
               * small / large for r in rounds
               if ns_of(r.core, f"BM_TriggerContacts/{large}") and ns_of(r.core, f"BM_TriggerContacts/{small}")]
    g = median_of(growths)
    table.add(f"trigger contacts, cost per volume at {large:,} ÷ at {small}", "—", "—",
              "—" if g is None else f"{g:.2f}", "≤ 1.5 (flat)", None if g is None else g <= 1.5)
    for n in (40, 1000):
        pairs = [(ns_of(r.core, f"BM_RaycastGround/{n}"),
                  best_of(r.bullet, f"BM_RaycastGroundDbvt/{n}", f"BM_RaycastGroundSweep/{n}")) for r in rounds]
        table.add_paired(f"raycast from the camera onto the ground, {n:,} other volumes (Bullet)", pairs, None)


def stage_name(kind, points, helicopters):
    return f"{kind}/points:{points}/helicopters:{helicopters}"


def stage(table, results):
    def frame_row(workload, ns, budget):
        share = share_of_frame(ns, 2)
        table.add(workload, duration(ns), "—", share, f"< {budget:g} % of a frame",
                  None if ns is None else ns < budget / 100 * FRAME_NS)

    for helicopters, points in ((4, 300), (4, 3000), (4, 30000), (8, 30000)):
        ns = ns_of(results, stage_name("BM_HeavyStageFrame", points, helicopters))
        frame_row(f"heavy stage, whole headless frame, {helicopters} lines × {points:,} points", ns, 2)
    # With drawing the budget is the drawing's: a tenth of the frame.
    for helicopters, points in ((4, 300), (4, 3000), (4, 30000), (8, 3000), (8, 30000)):
        ns = ns_of(results, stage_name("BM_HeavyStageFrameAndDrawList", points, helicopters))
        frame_row(f"the same frame and its draw list gathered, {helicopters} × {points:,} points", ns, 10)


def drawing(table, rounds, render):
    """Eight lines of 30,000 points: a frame's gathering, still and growing, and the
    growing lines' GL pass, whose CPU side is the gathering and the uploads."""
    lines, points = 8, 30000
    ns = median_of([ns_of(r.core, f"BM_DrawStillLines/{points}") for r in rounds])
    per_point = None if ns is None else ns / (lines * points)
    table.add(f"draw list of {lines} still lines × {points:,} points, one frame's gathering", duration(ns), "—",
              "—" if per_point is None else f"{per_point:.3f} ns a point", "≤ 20 ns a point",
              None if per_point is None else per_point <= 20)
    ns = median_of([ns_of(r.core, f"BM_DrawGrowingLines/{points}") for r in rounds])
    table.add("the same, each line one point longer every frame, the gathering", duration(ns), "—",
              share_of_frame(ns, 3), "< 10 % of a frame", None if ns is None else ns < 0.1 * FRAME_NS)
    e = render.get(f"BM_RenderStillLines/points_per_line:{points}/growing:1")
    cpu = None if e is None or e.get("error") else (e["gather_ms"] + e["upload_ms"]) * 1e6
    shown = share_of_frame(cpu, 3)
    if cpu is not None:
        shown += f"; {e['uploaded']:.0f} instances uploaded a frame, {e['draw_calls']:.0f} draw call"
    table.add("the same under GL (Xvfb), gathered and uploaded; the software rasteriser's "
              f"{'—' if e is None else duration(e['submit_ms'] * 1e6)} not counted", duration(cpu), "—", shown,
              "< 10 % of a frame", None if cpu is None else cpu < 0.1 * FRAME_NS)


def memory(table, results, rounds):
    e = results.get("BM_PointBytes/10000")
    ours = e.get("malloc_bytes_per_point") if e else None
    theirs = median_of([r.godot.get("BM_PointBytes/10000", {}).get("bytes_per_point") for r in rounds])
    shown = lambda b: "—" if b is None else f"{b:.0f} B"
    met = None if ours is None or theirs is None else ours <= theirs / 10 and ours <= 200
    table.add("heap per line point, malloc in use (copying 10,000; Godot: its static memory count)", shown(ours),
              shown(theirs), times(theirs / ours) if ours and theirs else "—", "≥ 10× and ≤ 200 B", met)


def browser(table, rounds):
    """The heavy stage's frame in WebAssembly under node over the same program native."""
    pairs = [(r.native["median_ns"], r.wasm["median_ns"]) for r in rounds if r.native and r.wasm]
    setup = next((r.native for r in rounds if r.native), None)
    workload = "heavy stage frame and draw list, WebAssembly (node) ÷ native"
    if setup:
        workload += f", {setup['helicopters']} × {setup['points']:,} points"
    ratios = [w / n for n, w in pairs]
    if not ratios:
        table.add(workload, "—", "—", "—", "≤ 1.7×", None)
        return
    r = statistics.median(ratios)
    shown = f"wasm ÷ native {r:.2f}×" + (f" ({min(ratios):.2f}–{max(ratios):.2f})" if len(ratios) > 1 else "")
    table.add(workload, duration(median_of([n for n, _ in pairs])) + " native",
              duration(median_of([w for _, w in pairs])) + " wasm", shown, "≤ 1.7×", r <= 1.7)


def growth(rounds, stage_results):
    print("\nGrowth with size (Vellura, median time per item; 1.0 = linear):\n")
    print("| workload | per item at each size | largest ÷ smallest |")
    print("|---|---|---:|")

    def over_rounds(name):
        return median_of([ns_of(r.core, name) for r in rounds])

    series = [("trigger contacts per fixed step, per volume", "BM_TriggerContacts/{}", TRIGGER_SIZES, over_rounds),
              ("copy", "BM_CopyPoint/{}", POINT_COUNTS, over_rounds),
              ("destroy first to last", "BM_DestroyFirstToLast/{}", POINT_COUNTS, over_rounds),
              ("destroy last to first", "BM_DestroyLastToFirst/{}", POINT_COUNTS, over_rounds),
              ("destroy the line", "BM_DestroyLine/{}", POINT_COUNTS, over_rounds),
              ("heavy stage frame (4 lines), per point of line", stage_name("BM_HeavyStageFrame", "{}", 4),
               (300, 3000, 30000), lambda name: ns_of(stage_results, name)),
              ("frame and draw list (4 lines), per point of line",
               stage_name("BM_HeavyStageFrameAndDrawList", "{}", 4), (300, 3000, 30000),
               lambda name: ns_of(stage_results, name))]
    for label, pattern, sizes, figure in series:
        per = [(n, figure(pattern.format(n))) for n in sizes]
        if any(t is None for _, t in per):
            continue
        cells = ", ".join(f"{duration(t / n)} at {n:,}" for n, t in per)
        print(f"| {label} | {cells} | {(per[-1][1] / per[-1][0]) / (per[0][1] / per[0][0]):.2f} |")


def sanity(rounds, memory_results, stage_results, render):
    print()
    first = rounds[0] if rounds else None
    for n in TRIGGER_SIZES if first else ():
        o = first.core.get(f"BM_TriggerContacts/{n}", {}).get("began_per_step")
        b = first.bullet.get(f"BM_TriggerContactsSweep/{n}", {}).get("began_per_step")
        v = first.bullet.get(f"BM_TriggerOverlapsSweep/{n}", {}).get("began_per_step")
        if o is not None and b is not None and v is not None:
            print(f"- {n} volumes: contacts begun per step (counted per side told) Vellura {o:.2f}, "
                  f"Bullet full manifolds {b:.2f}, overlap only {v:.2f}")
    m = memory_results.get("BM_PointBytes/10000")
    if m:
        print(f"- a point on the heap: {m['malloc_bytes_per_point']:.0f} B as malloc counts it, "
              f"{m['bytes_per_point']:.0f} B of usable block sizes; {m.get('label', '')} (GameObject "
              f"{m['sizeof_GameObject']:.0f}, MeshFilter {m['sizeof_MeshFilter']:.0f}, MeshRenderer "
              f"{m['sizeof_MeshRenderer']:.0f}); {m['blocks_per_point']:.2f} heap blocks per point")
    drawn = stage_results.get(stage_name("BM_HeavyStageFrameAndDrawList", 30000, 8), {}).get("drawn")
    if drawn:
        print(f"- heavy stage, 8 × 30,000 points: {drawn:,.0f} meshes in the draw list")
    sources = [r.core for r in rounds] + [r.bullet for r in rounds] + [memory_results, stage_results, render]
    failed = sorted({f"{k}: {v['error']}" for s in sources for k, v in s.items() if v.get("error")})
    for e in failed:
        print(f"- **failed**: {e}")


def main():
    results = Path(sys.argv[1])
    mem, stage_results = medians(results / "memory.json"), medians(results / "stage.json")
    render = medians(results / "render.json")
    rounds = rounds_in(results)
    table = Table()
    scene_graph(table, rounds)
    physics(table, rounds)
    stage(table, stage_results)
    drawing(table, rounds, render)
    memory(table, mem, rounds)
    browser(table, rounds)
    table.print()
    growth(rounds, stage_results)
    sanity(rounds, mem, stage_results, render)
    if table.misses:
        print("\nTargets missed: " + "; ".join(table.misses))
    return 0


if __name__ == "__main__":
    sys.exit(main())
