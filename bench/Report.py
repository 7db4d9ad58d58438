#!/usr/bin/env python3
"""Prints the benchmark table of ./bench.sh from the runs' results.

   Report.py RESULTS_DIR

RESULTS_DIR holds core.json, memory.json, stage.json (our binaries), bullet.json
(the Bullet peer), all Google Benchmark JSON with repetitions, and godot.txt, the
output of the GDScript peer ("PEER {json}" lines). Every figure is a median.
"""
import json
import statistics
import sys
from pathlib import Path

FRAME_NS = 1e9 / 60.0


def medians(path):
    """Benchmark name -> its median entry (real time in ns, counters)."""
    if not path.exists():
        return {}
    data = json.loads(path.read_text())
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    out = {}
    for b in data.get("benchmarks", []):
        if b.get("aggregate_name") != "median" and b.get("run_type") == "aggregate":
            continue
        name = b["run_name"].split("/iterations:")[0]
        if b.get("run_type") == "iteration" and name in out:
            continue  # only when run without repetitions
        entry = dict(b)
        entry["ns"] = b["real_time"] * scale[b["time_unit"]]
        entry["error"] = b.get("error_message")
        out[name] = entry
    return out


def godot(path):
    out = {}
    if not path.exists():
        return out
    for line in path.read_text().splitlines():
        if line.startswith("PEER "):
            entry = json.loads(line[5:])
            entry["ns"] = statistics.median(entry["times_ns"])
            out[entry["name"]] = entry
    return out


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


def ratio(peer, ours):
    return peer / ours if peer and ours else None


class Table:
    def __init__(self):
        self.rows = []
        self.misses = []

    def add(self, workload, ours, peer, target=None, met=None, ratio_text=None):
        r = ratio(peer, ours)
        shown = ratio_text if ratio_text is not None else times(r)
        verdict = "" if met is None else ("yes" if met else "**no**")
        self.rows.append((workload, duration(ours), duration(peer), shown, target or "", verdict))
        if met is False:
            self.misses.append(workload)

    def print(self):
        print("| workload | Vellura | peer | peer ÷ Vellura | target | met |")
        print("|---|---:|---:|---:|---|---|")
        for row in self.rows:
            print("| " + " | ".join(row) + " |")


def ns_of(results, name):
    e = results.get(name)
    return None if e is None or e.get("error") else e["ns"]


def scene_graph(table, ours, peer):
    for n in (1000, 10000, 100000):
        name = f"BM_CopyPoint/{n}"
        o, p = ns_of(ours, name), ns_of(peer, name)
        r = ratio(p, o)
        table.add(f"copy {n:,} line points, place, show (Godot: duplicate + add_child)", o, p,
                  "≥ 30×", None if r is None else r >= 30)
    for order, label in (("FirstToLast", "first to last"), ("LastToFirst", "last to first")):
        for n in (1000, 10000, 100000):
            name = f"BM_Destroy{order}/{n}"
            o, p = ns_of(ours, name), ns_of(peer, name)
            r = ratio(p, o)
            if p is None and order == "FirstToLast" and n == 100000:
                table.add(f"destroy {n:,} points {label}, empty the line, one frame (Godot: queue_free)", o, None, "≥ 10×", None,
                          "Godot not run (quadratic)")
                continue
            table.add(f"destroy {n:,} points {label}, empty the line, one frame (Godot: queue_free)", o, p, "≥ 10×",
                      None if r is None else r >= 10)
    table.add("Find a 5-level slash path (Godot: get_node)", ns_of(ours, "BM_FindSlashPath"), ns_of(peer, "BM_FindSlashPath"))
    for n in (100, 1000, 10000):
        name = f"BM_FindChildAmongSiblings/{n}"
        table.add(f"Find the last of {n:,} siblings (Godot: get_node)", ns_of(ours, name), ns_of(peer, name))


def best_of(results, *names):
    times = [t for t in (ns_of(results, n) for n in names) if t is not None]
    return min(times) if times else None


TRIGGER_SIZES = (40, 100, 1000, 10000)


def physics(table, ours, bullet):
    # Two Bullet setups: overlap only (broad phase, then a box overlap test with
    # no manifold, all a trigger needs) and full manifolds (what a world of bodies
    # builds); each the faster of Bullet's two broad phases.
    setups = (("overlap only", "BM_TriggerOverlaps", (1000, 10000), 5),
              ("full manifolds", "BM_TriggerContacts", (40, 1000), 3))
    for n in TRIGGER_SIZES:
        o = ns_of(ours, f"BM_TriggerContacts/{n}")
        for label, name, sizes, factor in setups:
            p = best_of(bullet, f"{name}Dbvt/{n}", f"{name}Sweep/{n}")
            r = ratio(p, o)
            target = f"≥ {factor}×" if n in sizes else None
            table.add(f"trigger contacts per fixed step, {n:,} moving volumes (Bullet, {label})", o, p, target,
                      None if target is None or r is None else r >= factor)
    for n in (40, 1000):
        o = ns_of(ours, f"BM_RaycastGround/{n}")
        p = best_of(bullet, f"BM_RaycastGroundDbvt/{n}", f"BM_RaycastGroundSweep/{n}")
        table.add(f"raycast from the camera onto the ground, {n:,} other volumes (Bullet)", o, p)


def stage(table, results):
    for points in (300, 3000, 30000):
        o = ns_of(results, f"BM_HeavyStageFrame/{points}")
        share = f"{100 * o / FRAME_NS:.2f} % of 16.7 ms" if o else "—"
        table.add(f"heavy stage, whole headless frame, 4 lines × {points:,} points", o, None, "< 2 % of a frame",
                  None if o is None else o < 0.02 * FRAME_NS, share)
    for points in (300, 3000, 30000):
        o = ns_of(results, f"BM_HeavyStageFrameAndDrawList/{points}")
        share = f"{100 * o / FRAME_NS:.1f} % of 16.7 ms" if o else "—"
        table.add(f"the same frame and its draw list gathered, 4 × {points:,} points", o, None, None, None, share)


def drawing(table, results):
    """Eight still lines of 30,000 points: a frame's gathering, per frame and per point."""
    lines, points = 8, 30000
    o = ns_of(results, f"BM_DrawStillLines/{points}")
    per_point = f"{o / (lines * points):.3f} ns a point" if o else "—"
    table.add(f"draw list of {lines} still lines × {points:,} points, one frame's gathering", o, None,
              "≤ 20 ns a point", None if o is None else o / (lines * points) <= 20, per_point)
    o = ns_of(results, f"BM_DrawGrowingLines/{points}")
    share = f"{100 * o / FRAME_NS:.3f} % of 16.7 ms" if o else "—"
    table.add(f"the same, each line one point longer every frame", o, None, "< 10 % of a frame",
              None if o is None else o < 0.1 * FRAME_NS, share)


def memory(table, results, peer):
    e = results.get("BM_PointBytes/10000")
    p = peer.get("BM_PointBytes/10000")
    ours = e["bytes_per_point"] if e else None
    theirs = p["bytes_per_point"] if p else None
    shown = lambda b: "—" if b is None else f"{b:.0f} B"
    met = None if ours is None else ours < 256
    table.rows.append(("heap per line point (copying 10,000)", shown(ours), shown(theirs),
                       times(theirs / ours) if ours and theirs else "—", "< 256 B",
                       "" if met is None else ("yes" if met else "**no**")))
    if met is False:
        table.misses.append("heap per line point")


def growth(ours, stage_results):
    print("\nGrowth with size (Vellura, median time per item; 1.0 = linear):\n")
    print("| workload | per item at each size | largest ÷ smallest |")
    print("|---|---|---:|")
    series = [("trigger contacts per fixed step, per volume", "BM_TriggerContacts", TRIGGER_SIZES, ours),
              ("copy", "BM_CopyPoint", (1000, 10000, 100000), ours),
              ("destroy first to last", "BM_DestroyFirstToLast", (1000, 10000, 100000), ours),
              ("destroy last to first", "BM_DestroyLastToFirst", (1000, 10000, 100000), ours),
              ("heavy stage frame, per point of line", "BM_HeavyStageFrame", (300, 3000, 30000), stage_results),
              ("frame and draw list, per point of line", "BM_HeavyStageFrameAndDrawList", (300, 3000, 30000),
               stage_results)]
    for label, name, sizes, results in series:
        per = [(n, ns_of(results, f"{name}/{n}")) for n in sizes]
        if any(t is None for _, t in per):
            continue
        cells = ", ".join(f"{duration(t / n)} at {n:,}" for n, t in per)
        print(f"| {label} | {cells} | {(per[-1][1] / per[-1][0]) / (per[0][1] / per[0][0]):.2f} |")


def sanity(ours, bullet, memory_results):
    print()
    for n in TRIGGER_SIZES:
        o = ours.get(f"BM_TriggerContacts/{n}", {}).get("began_per_step")
        b = bullet.get(f"BM_TriggerContactsSweep/{n}", {}).get("began_per_step")
        v = bullet.get(f"BM_TriggerOverlapsSweep/{n}", {}).get("began_per_step")
        if o is not None and b is not None and v is not None:
            print(f"- {n} volumes: contacts begun per step (counted per side told) Vellura {o:.2f}, "
                  f"Bullet full manifolds {b:.2f}, overlap only {v:.2f}")
    m = memory_results.get("BM_PointBytes/10000")
    if m:
        print(f"- a point's own blocks: {m.get('label', '')} (GameObject {m['sizeof_GameObject']:.0f}, "
              f"MeshFilter {m['sizeof_MeshFilter']:.0f}, MeshRenderer {m['sizeof_MeshRenderer']:.0f}); "
              f"{m['blocks_per_point']:.0f} blocks per point")
    errors = [f"{k}: {v['error']}" for r in (ours, bullet, memory_results) for k, v in r.items() if v.get("error")]
    for e in errors:
        print(f"- **failed**: {e}")


def main():
    results = Path(sys.argv[1])
    core, mem = medians(results / "core.json"), medians(results / "memory.json")
    stage_results, bullet = medians(results / "stage.json"), medians(results / "bullet.json")
    peer = godot(results / "godot.txt")
    table = Table()
    scene_graph(table, core, peer)
    physics(table, core, bullet)
    stage(table, stage_results)
    drawing(table, core)
    memory(table, mem, peer)
    table.print()
    growth(core, stage_results)
    sanity(core, bullet, mem)
    for r in (stage_results,):
        for k, v in r.items():
            if v.get("error"):
                print(f"- **failed**: {k}: {v['error']}")
    if table.misses:
        print("\nTargets missed: " + "; ".join(table.misses))
    return 0


if __name__ == "__main__":
    sys.exit(main())
