# Godot 3's side of the scene-graph workloads, run headless by bench.sh:
#   godot3-server --no-window -s bench/peers/godot/PeerBench.gd
# A line point is a MeshInstance (mesh and material shared, as our copies share
# the template's), copied with duplicate() and add_child() under a line node.
# Each figure is printed as one "PEER {json}" line: the time of every timed
# repetition in nanoseconds, per the whole workload as our benchmarks report it.
# Untimed warm-up repetitions come first: Godot's first copies are a third slower
# than its later ones (its allocator and the interpreter's caches filling), and
# our side is timed warm too.
extends SceneTree

const POINT_COUNTS = [1000, 10000, 100000]
# Emptying a line from its first point costs Godot quadratic time (each removal
# shifts the rest of the child list): 10,000 points already take seconds, so the
# largest size is left out rather than run for minutes.
const FIRST_TO_LAST_LIMIT = 10000
const FIND_CALLS = 100000

var template
var clones

func _initialize():
	# Without this every idle frame sleeps 6.9 ms, padding the frame that frees.
	OS.low_processor_usage_mode_sleep_usec = 0
	var sources = Spatial.new()
	sources.name = "Sources"
	sources.visible = false
	root.add_child(sources)
	template = MeshInstance.new()
	template.name = "LineRed"
	template.mesh = SphereMesh.new()
	var look = SpatialMaterial.new()
	look.flags_unshaded = true
	look.albedo_color = Color(0.9, 0.2, 0.2)
	template.material_override = look
	sources.add_child(template)
	clones = Spatial.new()
	clones.name = "Clones"
	root.add_child(clones)
	run()

# Timed repetitions a run: the largest sizes take seconds each, and ./bench.sh
# runs this script once a round and takes the median over the rounds.
func repetitions(n):
	if n >= 100000:
		return 1
	return 3 if n >= 10000 else 5

# Untimed copies before the timed ones. Each destroy repetition copies its points
# first, which warms Godot as well, so from 10,000 points on it needs none of its
# own; emptying 10,000 points first to last takes seconds and is timed once.
func warm_ups(n):
	return 1 if n >= 100000 else 2

func destroy_warm_ups(n):
	return 1 if n <= 1000 else 0

func destroy_repetitions(n, last_to_first):
	return repetitions(n) if last_to_first or n < FIRST_TO_LAST_LIMIT else 1

func report(name, times_ns, extra = {}):
	var entry = {"name": name, "times_ns": times_ns}
	for key in extra:
		entry[key] = extra[key]
	print("PEER " + to_json(entry))

func new_line():
	var line = Spatial.new()
	line.name = "LineParent"
	clones.add_child(line)
	return line

func copy_points(line, n):
	var scale = Vector3(0.3, 0.3, 0.3)
	for i in range(n):
		var point = template.duplicate()
		line.add_child(point)
		point.translation = Vector3(i % 64, 0.5, i / 64)
		point.scale = scale
		point.visible = true

func run():
	for n in POINT_COUNTS:
		yield(bench_copy(n), "completed")
	for n in POINT_COUNTS:
		if n <= FIRST_TO_LAST_LIMIT:
			yield(bench_destroy(n, false), "completed")
		yield(bench_destroy(n, true), "completed")
	for n in POINT_COUNTS:
		yield(bench_free_line(n), "completed")
	bench_find_path()
	for n in [100, 1000, 10000]:
		yield(bench_find_sibling(n), "completed")
	yield(bench_point_bytes(10000), "completed")
	quit()

func bench_copy(n):
	var times = []
	for r in range(warm_ups(n) + repetitions(n)):
		var line = new_line()
		var t0 = OS.get_ticks_usec()
		copy_points(line, n)
		if r >= warm_ups(n):
			times.append((OS.get_ticks_usec() - t0) * 1000)
		line.free()
		yield(self, "idle_frame")
	report("BM_CopyPoint/%d" % n, times)

# Every point queued for deletion in one order, freed when the frame ends.
func bench_destroy(n, last_to_first):
	var times = []
	var warm = destroy_warm_ups(n)
	for r in range(warm + destroy_repetitions(n, last_to_first)):
		var line = new_line()
		copy_points(line, n)
		yield(self, "idle_frame")
		var points = line.get_children()
		if last_to_first:
			points.invert()
		var t0 = OS.get_ticks_usec()
		for point in points:
			point.queue_free()
		yield(self, "idle_frame")
		if r >= warm:
			times.append((OS.get_ticks_usec() - t0) * 1000)
		if line.get_child_count() != 0:
			push_error("points left after the frame")
		line.free()
	var order = "LastToFirst" if last_to_first else "FirstToLast"
	report("BM_Destroy%s/%d" % [order, n], times)

# Godot's usual way to drop a line: queue_free() on the line node, which frees
# it with its points when the frame ends.
func bench_free_line(n):
	var times = []
	var warm = destroy_warm_ups(n)
	for r in range(warm + repetitions(n)):
		var line = new_line()
		copy_points(line, n)
		yield(self, "idle_frame")
		var t0 = OS.get_ticks_usec()
		line.queue_free()
		yield(self, "idle_frame")
		if r >= warm:
			times.append((OS.get_ticks_usec() - t0) * 1000)
		if is_instance_valid(line):
			push_error("the line was not freed by the frame")
	report("BM_DestroyLine/%d" % n, times)

# The cost of the interpreter's loop and of one native call, taken off each
# lookup so what remains is the lookup itself.
func call_overhead_ns(node):
	var t0 = OS.get_ticks_usec()
	for i in range(FIND_CALLS):
		node.get_child_count()
	return float(OS.get_ticks_usec() - t0) * 1000.0 / FIND_CALLS

func time_lookups(from, path):
	var times = []
	for i in range(FIND_CALLS):  # warm-up
		from.get_node(path)
	for r in range(5):
		var overhead = call_overhead_ns(from)
		var t0 = OS.get_ticks_usec()
		for i in range(FIND_CALLS):
			from.get_node(path)
		var per_call = float(OS.get_ticks_usec() - t0) * 1000.0 / FIND_CALLS
		times.append(max(per_call - overhead, 0.0))
	return times

func bench_find_path():
	var node = Spatial.new()
	node.name = "UI"
	root.add_child(node)
	for step in ["Canvas", "Size", "Center", "Button"]:
		for i in range(8):
			var other = Spatial.new()
			other.name = "Other%d" % i
			node.add_child(other)
		var next = Spatial.new()
		next.name = step
		node.add_child(next)
		node = next
	var path = "UI/Canvas/Size/Center/Button"
	if root.get_node(path) != node:
		push_error("path not found")
	report("BM_FindSlashPath", time_lookups(root, path))

func bench_find_sibling(n):
	var line = new_line()
	copy_points(line, n - 1)
	var last = Spatial.new()
	last.name = "Last"
	line.add_child(last)
	report("BM_FindChildAmongSiblings/%d" % n, time_lookups(line, "Last"))
	line.free()
	yield(self, "idle_frame")

# Godot counts its own heap (OS.get_static_memory_usage, a debug build's tally).
func bench_point_bytes(n):
	var line = new_line()
	copy_points(line, 16)
	var before = OS.get_static_memory_usage()
	copy_points(line, n)
	var per_point = float(OS.get_static_memory_usage() - before) / n
	report("BM_PointBytes/%d" % n, [0], {"bytes_per_point": per_point})
	line.free()
	yield(self, "idle_frame")
