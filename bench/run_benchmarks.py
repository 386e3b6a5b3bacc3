#!/usr/bin/env python3
"""Runs every benchmark, prints each figure beside its floor, and writes the
tables to bench/RESULTS.md.

    run_benchmarks.py BUILD_DIR [--only computer]   (run from the repository's top folder)

With --only computer, only the computer player's section is measured and
rewritten; the rest of bench/RESULTS.md stays as it was.
"""
import datetime
import json
import os
import subprocess
import sys
import tempfile
import time

BUILD = os.path.abspath(sys.argv[1])
ONLY_COMPUTER = sys.argv[2:] == ["--only", "computer"]
RESULTS = os.path.join("bench", "RESULTS.md")
COMPUTER_HEADING = "## Computer player"
LADDER_GAMES = 2000
CALIBRATION_POSITIONS = 1200
# Games that nothing was fitted or tried on (the first two samples, from 0
# and from 100,000, were).
CALIBRATION_FIRST_GAME = 200000
BENCH = os.path.join(BUILD, "bench")
ASSETS = os.path.abspath("assets")
ROOT = os.path.abspath(".")
GAME = os.path.join(BUILD, "window", "project1")
EMPTY = os.path.join(BUILD, "bench", "empty_window")
STARTUP_RUNS = 100
rows = []  # (measure, platform, figure, floor, ratio or target note, target)


def env_for(platform, display, **extra):
    env = dict(os.environ, QT_QPA_PLATFORM=platform, **extra)
    if platform == "xcb":
        env["DISPLAY"] = display
    return env


def gbench(program, platform, display, *args, **extra_env):
    out = subprocess.run([os.path.join(BENCH, program), "--benchmark_format=json", *args],
                         cwd=ASSETS, env=env_for(platform, display, **extra_env), check=True,
                         capture_output=True, text=True).stdout
    return {b["name"].split("/")[0]: b for b in json.loads(out)["benchmarks"]}


def add(measure, platform, figure, unit, floor=None, target=None, ratio_target=None, spread="", floor_spread=""):
    ratio = figure / floor if floor else None
    ok = ""
    if ratio_target is not None and ratio is not None:
        ok = "yes" if ratio <= ratio_target else "no"
    elif target is not None:
        ok = "yes" if figure <= target else "no"
    rows.append((measure, platform, f"{figure:.3g} {unit}{spread}", f"{floor:.3g} {unit}{floor_spread}" if floor else "—",
                 f"{ratio:.2f} ×" if ratio else "—",
                 f"≤ {ratio_target} ×" if ratio_target is not None else (f"≤ {target} {unit}" if target is not None else "—"),
                 ok))


def start_xvfb():
    read_fd, write_fd = os.pipe()
    # Large enough for the window at twice the density, at its place.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "2600x2000x24", "-nolisten", "tcp"],
                              pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = os.read(read_fd, 16).decode().strip()
    return server, ":" + number


def proc_sample(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    cpu = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    switches = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    switches += int(line.split()[1])
    return cpu, switches


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM"):
                return int(line.split()[1])
    return 0


def running(command, platform, display, cwd):
    return subprocess.Popen(command, cwd=cwd, env=env_for(platform, display),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def iqr(measure):
    return f" (IQR {measure['q1']:.3g}–{measure['q3']:.3g})"


def sound_rows(display):
    """The game's sound path (libpulse, each sound in the server's sample
    cache) side by side with QSoundEffect, the path it had before: from
    asking for a push's sound to hearing it from a sound server of its own,
    warm and cold; the memory it adds to a shown window; and the game's own
    peak during play with sound on and off, against the empty window."""
    pulse = os.path.join(ROOT, "tests", "pulse-run.sh")
    env = env_for("offscreen", display)

    def under_server(script):
        return subprocess.run([pulse, "sh", "-c", script], cwd=ASSETS, env=env, check=True,
                              capture_output=True, text=True).stdout.split()

    latency = os.path.join(BENCH, "sound_latency")
    for path, name, goal in (("game", "the game's path", True), ("qsoundeffect", "QSoundEffect, the anchor", False)):
        warm = under_server(f"{latency} warm {path}")
        cold = sorted(float(x) for x in under_server(f"for i in $(seq 30); do {latency} cold {path}; done"))
        add(f"A push's sound, asked for to heard from the server, warm, median of 30: {name}", "offscreen",
            float(warm[1]), "ms", target=5 if goal else None)
        add(f"  the same, worst of 30: {name}", "offscreen", float(warm[3]), "ms", target=5 if goal else None)
        add(f"  cold (made ready as the push begins, asked 200 ms later), median of 30: {name}", "offscreen",
            cold[len(cold) // 2], "ms", target=15 if goal else None)
        add(f"  cold, worst of 30: {name}", "offscreen", cold[-1], "ms", target=15 if goal else None)
    cost = {}
    for path in ("game", "qsoundeffect"):
        before, after = (int(x) for x in under_server(f"{os.path.join(BENCH, 'sound_cost')} {path}"))
        cost[path] = (after - before) / 1024
    add("Memory sound adds to a shown empty window: loaded, one sound played (the game's path)", "offscreen",
        cost["game"], "MiB", target=3)
    add("  the same for QSoundEffect, the anchor", "offscreen", cost["qsoundeffect"], "MiB")
    # The game playing five pushes, sound on and off, against the empty window.
    peaks = {}
    for sound in ("on", "off"):
        config = tempfile.mkdtemp()
        os.makedirs(os.path.join(config, "kamene"))
        with open(os.path.join(config, "kamene", "settings.conf"), "w") as f:
            f.write(f"[game]\nsound={sound}\n")
        out = under_server(f"XDG_CONFIG_HOME={config} XDG_DATA_HOME={tempfile.mkdtemp()} "
                           f"{os.path.join(BENCH, 'startup_probe')} game play")
        peaks[sound] = int(out[-1]) / 1024
    empty = running([os.path.join(BENCH, "startup_probe"), "empty", "stay"], "offscreen", display, ASSETS)
    time.sleep(2)
    floor = peak_rss_kib(empty.pid) / 1024
    empty.kill()
    empty.wait()
    add("Peak resident memory during play, sound off, vs an empty window", "offscreen", peaks["off"], "MiB", floor,
        ratio_target=1.15)
    add("Peak resident memory during play, sound on, less 3 MiB, vs an empty window", "offscreen", peaks["on"] - 3,
        "MiB", floor, ratio_target=1.15)


def build_type():
    """The build's type, as CMake was told it."""
    with open(os.path.join(BUILD, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith("CMAKE_BUILD_TYPE:"):
                return line.split("=", 1)[1].strip() or "default"
    return "unknown"


def computer_section():
    """The computer player: its speed on one core and the levels' ladder."""
    out = subprocess.run([os.path.join(BENCH, "bench_computer"), "--benchmark_format=json"], check=True,
                         capture_output=True, text=True).stdout
    b = {x["name"].split("/")[0]: x for x in json.loads(out)["benchmarks"]}
    push = b["BM_PushAndResolve"]["items_per_second"] / 1e6
    d = b["BM_HardDecision"]
    e = b["BM_ExpertDecision"]
    speed = [
        ("One push with all its runs, as the search simulates it, from mid-game positions",
         f"{push:.1f} M a second ({1000 / push:.0f} ns each)", "≥ 10 M a second", push >= 10),
        (f"hard: one decision, over {int(d['positions'])} positions from games of hard against normal "
         "(from the tenth turn to the end)",
         f"median {d['median_ms']:.2f} ms, 99th percentile {d['p99_ms']:.2f} ms, worst {d['worst_ms']:.2f} ms",
         "worst ≤ 25 ms", d["worst_ms"] <= 25),
        (f"expert: one decision, over {int(e['positions'])} of its turns in games against hard "
         "(from the tenth turn to the end)",
         f"median {e['median_ms']:.1f} ms, 99th percentile {e['p99_ms']:.1f} ms, worst {e['worst_ms']:.1f} ms",
         "median ≤ 30 ms, worst ≤ 150 ms", e["median_ms"] <= 30 and e["worst_ms"] <= 150),
    ]
    out = subprocess.run([os.path.join(BENCH, "ladder"), str(LADDER_GAMES)], check=True, capture_output=True,
                         text=True).stdout
    targets = {"hard vs normal": ("wins ≥ 95 %", lambda r: r["rate"] >= 95),
               "normal vs easy": ("wins ≥ 90 %", lambda r: r["rate"] >= 90),
               "hard vs hard": ("mean < 300 turns", lambda r: r["turns_mean"] < 300),
               "expert vs hard": ("wins ≥ 62 %, the interval above 58 %",
                                  lambda r: r["rate"] >= 62 and r["low"] > 58)}
    ladder = []
    for line in out.splitlines():
        r = json.loads(line)
        note, check = targets.get(r["pairing"], ("", lambda r: True))
        note = "; ".join(x for x in (note, "no game over 3000 turns") if x)
        met = check(r) and r["over_3000"] == 0
        ladder.append((r["pairing"], r["games"], f"{r['rate']:.1f} % [{r['low']:.1f}, {r['high']:.1f}]",
                       f"{r['turns_mean']:.0f}", r["turns_max"], r["over_3000"], note, "yes" if met else "no"))
    text_calibration = calibration_table()
    text = (f"{COMPUTER_HEADING}\n\nOne run on {datetime.date.today().isoformat()} ({build_type()} build, {os.cpu_count()} cores). Speed on one core "
            "(the search is single-threaded). Ladder: whole games through the rules, seats alternating, every stone "
            "in hand drawn at random from the game's seed, games played on all cores; the win rate is the "
            "first-named level's, with its 95 % (Wilson) interval.\n\n"
            "| measure | figure | target | met |\n|---|---|---|---|\n"
            + "".join(f"| {m} | {f} | {t} | {'yes' if ok else 'no'} |\n" for m, f, t, ok in speed)
            + "\n| pairing | games | first-named wins | turns, mean | turns, most | games over 3000 turns | target | met |\n"
            "|---|---|---|---|---|---|---|---|\n"
            + "".join("| " + " | ".join(str(c) for c in row) + " |\n" for row in ladder)
            + text_calibration)
    print(text)
    return text


def calibration_table():
    """How true the review's chance is: bench/calibration's figures as a table."""
    # Positions from other games than those the chance was fitted on. A
    # run takes about 25 minutes on 15 cores; CALIBRATION_RESULT names the
    # output of one made before, to be written up without running again.
    if os.environ.get("CALIBRATION_RESULT"):
        with open(os.environ["CALIBRATION_RESULT"]) as f:
            out = f.read()
    else:
        out = subprocess.run([os.path.join(BENCH, "calibration"), str(CALIBRATION_POSITIONS), "expert",
                              str(CALIBRATION_FIRST_GAME)], check=True, capture_output=True, text=True).stdout
    r = json.loads(out)
    c, b = r["chance"], r["lead_baseline"]
    rows = [
        ("Brier score (lower is better)", f"{c['brier']:.4f}", f"{b['brier']:.4f}",
         f"at least as good as the lead's (gain {r['brier_gain_over_baseline']:+.4f} ± {r['brier_gain_half']:.4f})",
         c["brier"] <= b["brier"]),
        ("calibration error, ten bins", f"{c['calibration_error']:.3f}", f"{b['calibration_error']:.3f}",
         f"within a true chance's noise: {r['calibrated_noise']:.3f} on average, {r['calibrated_noise_95']:.3f} at the 95th percentile",
         c["calibration_error"] <= r["calibrated_noise_95"]),
        ("bias, chance said less games won, points", f"{c['bias_points']:+.1f}", f"{b['bias_points']:+.1f}",
         "within ±1.5", abs(c["bias_points"]) <= 1.5),
        (f"bias after the push played where another was best ({r['other_pushes']} pushes), points",
         f"{r['bias_after_played_points']:+.1f} ± {r['bias_after_played_half']:.1f}", "", "within ±1.5",
         abs(r["bias_after_played_points"]) <= 1.5),
        ("  after the best of those, points", f"{r['bias_after_best_points']:+.1f} ± {r['bias_after_best_half']:.1f}", "",
         "within ±1.5", abs(r["bias_after_best_points"]) <= 1.5),
        ("  chance lost by those pushes, said and seen, points",
         f"{r['stated_lost_points']:.1f} ± {r['stated_lost_half']:.1f}; seen {r['true_lost_points']:.1f} ± {r['true_lost_half']:.1f}",
         "", "", True),
    ]
    bins = "".join(f"| {x['from']}–{x['from'] + 10} % | {x['n']} | {x['said']:.1f} | {x['seen']:.1f} |\n"
                   for x in c["bins"] if x["n"])
    return (f"\nHow true the review's chance is: {r['positions']} positions from fresh games of hard against hard "
            f"(games numbered from {CALIBRATION_FIRST_GAME:,} on: a sample that nothing was fitted or tried on), "
            "each judged as the review judges it, then played on to the end by the expert against itself with "
            "fresh stones (after the best push, and after the push the game made with the same stones); the "
            "baseline knows only the lead, a logistic fitted on the other half of the games "
            f"(slope {r['baseline_slope_per_100']:.2f} per 100 points).\n\n"
            "| measure | the review's chance | the lead alone | target | met |\n|---|---|---|---|---|\n"
            + "".join(f"| {m} | {x} | {y} | {t} | {'yes' if ok else 'no'} |\n" for m, x, y, t, ok in rows)
            + "\n| chance said | positions | said, mean % | games won % |\n|---|---|---|---|\n" + bins)


def main():
    if ONLY_COMPUTER:
        with open(RESULTS) as f:
            kept = f.read().split(COMPUTER_HEADING)[0].rstrip("\n")
        # Measured first: a run that fails leaves the results as they were.
        section = computer_section()
        with open(RESULTS, "w") as f:
            f.write(kept + "\n\n" + section)
        return
    server, display = start_xvfb()
    try:
        for platform in ("offscreen", "xcb"):
            d = gbench("bench_draw", platform, display)
            if platform == "offscreen":
                d2 = gbench("bench_draw", platform, display, "--benchmark_filter=CopyCanvasOnce$|DrawBoard",
                            QT_SCALE_FACTOR="2")
                add("Drawing the board at 2x vs one memcpy of the 2x canvas", platform,
                    d2["BM_DrawBoard"]["real_time"] / 1000, "µs", d2["BM_CopyCanvasOnce"]["real_time"] / 1000,
                    ratio_target=1.6)
                add("Drawing the board (VYKRESLIPOLE) vs one memcpy of the canvas", platform,
                    d["BM_DrawBoard"]["real_time"] / 1000, "µs", d["BM_CopyCanvasOnce"]["real_time"] / 1000,
                    ratio_target=1.6)
                add("  the same copy, destination 16 bytes past its source (avoided)", platform,
                    d["BM_CopyCanvasOnceDestination16BytesPastSource"]["real_time"] / 1000, "µs",
                    d["BM_CopyCanvasOnce"]["real_time"] / 1000)
                steps = {b["name"]: b for b in json.loads(subprocess.run(
                    [os.path.join(BENCH, "bench_draw"), "--benchmark_format=json",
                     "--benchmark_filter=DrawStepAt|CopyScreenOnce",
                     "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                    cwd=ASSETS, env=env_for(platform, display), check=True, capture_output=True,
                    text=True).stdout)["benchmarks"]}
                step4k = steps["BM_DrawStepAt/3840/2160_median"]
                add("One step drawn and put out at 3840 x 2160 (3x pictures) vs one memcpy of a 3840 x 2160 buffer, medians",
                    platform, step4k["real_time"], "ms", steps["BM_CopyScreenOnce/3840/2160_median"]["real_time"],
                    ratio_target=0.5)
                add("  window pixels painted and put out in that step, of 8.29 M", platform,
                    step4k["painted_pixels"] / 1e6, "M px", target=1)
                add("One step drawn and put out at 640 x 480, median", platform,
                    steps["BM_DrawStepAt/640/480_median"]["real_time"], "ms", target=0.1)
                cycles = gbench("bench_draw", platform, display, "--benchmark_filter=ResizeCycles")["BM_ResizeCycles"]
                add("Resident memory at 3840 x 2160 after ten resizes to 640 x 480 and back, vs after the first", platform,
                    cycles["rss_tenth_mib"], "MiB", cycles["rss_first_mib"], ratio_target=1.05)
                add("  peak resident memory over those resizes", platform, cycles["peak_mib"], "MiB", target=100)
                sound_rows(display)
                fill = d["BM_FillBoard"]
                add("Board filling (VYTVORPOLE), median of 1,000", platform, fill["median_ms"], "ms")
                add("Board filling (VYTVORPOLE), worst of 1,000", platform, fill["worst_ms"], "ms", target=10)
            add("Full repaint of the window vs an empty window", platform,
                d["BM_RepaintGameWindow"]["real_time"], "µs", d["BM_RepaintEmptyWindow"]["real_time"],
                ratio_target=1.5)

            if platform == "offscreen":
                s = gbench("bench_startup", platform, display)
                add("Start-up, main to first paint, median of 21", platform, s["BM_StartGame"]["median_ms"], "ms",
                    s["BM_StartEmptyWindow"]["median_ms"], ratio_target=1.25)

        # As the player sees it: exec to the pixels on the X server, game and
        # empty window (and the game at 2x) interleaved.
        out = subprocess.run([os.path.join(BENCH, "startup_watch"), GAME, EMPTY, ASSETS, str(STARTUP_RUNS)],
                             env=env_for("xcb", display), check=True, capture_output=True, text=True).stdout
        w = json.loads(out)
        add(f"Start-up, exec to the whole board on the X server, median of {STARTUP_RUNS}", "xcb",
            w["game_board"]["median"], "ms", w["empty_board"]["median"], ratio_target=1.05,
            spread=iqr(w["game_board"]), floor_spread=iqr(w["empty_board"]))
        add(f"Start-up, exec to the answer on screen to a pointer movement made as the window shows, median of {STARTUP_RUNS}", "xcb",
            w["game_input"]["median"], "ms", w["empty_input"]["median"], ratio_target=1.10,
            spread=iqr(w["game_input"]), floor_spread=iqr(w["empty_input"]))
        for measure in ("board", "input"):
            r = w[f"paired_{measure}"]
            what = "whole board" if measure == "board" else "answer to the pointer"
            rows.append((f"  exec to the {what}: median of each round's game ÷ empty window", "xcb", "—", "—",
                         f"{r['median']:.2f} × (IQR {r['q1']:.2f}–{r['q3']:.2f})", "—", ""))
        add(f"Start-up at 2x vs at 1x, exec to the whole board, median of {STARTUP_RUNS}", "xcb",
            w["game2x_board"]["median"], "ms", w["game_board"]["median"], ratio_target=1.25,
            spread=iqr(w["game2x_board"]), floor_spread=iqr(w["game_board"]))
        add(f"  the same for the empty window, 2x vs 1x", "xcb",
            w["empty2x_board"]["median"], "ms", w["empty_board"]["median"],
            spread=iqr(w["empty2x_board"]), floor_spread=iqr(w["empty_board"]))
        add(f"Start-up at 2x, game vs empty window, exec to the whole board", "xcb",
            w["game2x_board"]["median"], "ms", w["empty2x_board"]["median"],
            spread=iqr(w["game2x_board"]), floor_spread=iqr(w["empty2x_board"]))

        # Instructions (callgrind), which do not depend on the machine's load.
        counts = {}
        for function in ("CountDrawBoard", "CountCopyCanvasOnce"):
            out = os.path.join(tempfile.mkdtemp(), "callgrind.out")
            subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--toggle-collect=*{function}*",
                            f"--callgrind-out-file={out}", os.path.join(BENCH, "bench_draw"), "--count", "20"],
                           cwd=ASSETS, env=env_for("offscreen", display), check=True, capture_output=True)
            with open(out) as f:
                counts[function] = next(int(l.split()[1]) for l in f if l.startswith("totals:")) / 20
        add("Drawing the board vs one memcpy, in instructions", "offscreen", counts["CountDrawBoard"] / 1e6,
            "M instr.", counts["CountCopyCanvasOnce"] / 1e6, ratio_target=1.6)
        starts = {}
        for what in ("game", "empty"):
            out = os.path.join(tempfile.mkdtemp(), "callgrind.out")
            subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", "--toggle-collect=main",
                            f"--callgrind-out-file={out}", os.path.join(BENCH, "startup_probe"), what],
                           cwd=ASSETS, env=env_for("offscreen", display), check=True, capture_output=True)
            with open(out) as f:
                starts[what] = next(int(l.split()[1]) for l in f if l.startswith("totals:"))
        add("Start-up, main to first paint, in instructions on the main thread", "offscreen", starts["game"] / 1e6, "M instr.",
            starts["empty"] / 1e6, ratio_target=1.25)
        # What reading the kept players adds to that, with a settings file and without.
        for kept in (True, False):
            config = tempfile.mkdtemp()
            if kept:
                os.makedirs(os.path.join(config, "kamene"))
                with open(os.path.join(config, "kamene", "settings.conf"), "w") as f:
                    f.write("[players]\nplayer1=human\nplayer2=human\n")
            out = os.path.join(tempfile.mkdtemp(), "callgrind.out")
            subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", "--toggle-collect=*TakeKeptPlayers*",
                            f"--callgrind-out-file={out}", os.path.join(BENCH, "startup_probe"), "game"],
                           cwd=ASSETS, env=env_for("offscreen", display, XDG_CONFIG_HOME=config), check=True,
                           capture_output=True)
            with open(out) as f:
                share = next(int(l.split()[1]) for l in f if l.startswith("totals:")) / starts["game"] * 100
            add("Reading the kept players at start, share of main to first paint, "
                + ("with a settings file" if kept else "without one"), "offscreen", share, "%", target=1)
        # Going on with an unfinished game of 300 turns at start, vs a fresh start.
        record_starts = {}
        for resume in (False, True):
            data = tempfile.mkdtemp()
            if resume:
                os.makedirs(os.path.join(data, "kamene"))
                subprocess.run([os.path.join(BENCH, "bench_record"), "--write-record",
                                os.path.join(data, "kamene", "current.kamene"), "300"], check=True)
            out = os.path.join(tempfile.mkdtemp(), "callgrind.out")
            subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", "--toggle-collect=main",
                            f"--callgrind-out-file={out}", os.path.join(BENCH, "startup_probe"), "game"],
                           cwd=ASSETS, env=env_for("offscreen", display, XDG_DATA_HOME=data,
                                                   XDG_CONFIG_HOME=tempfile.mkdtemp()),
                           check=True, capture_output=True)
            with open(out) as f:
                record_starts[resume] = next(int(l.split()[1]) for l in f if l.startswith("totals:"))
        add("Start-up going on with an unfinished game of 300 turns vs a fresh one, main to first paint, in instructions",
            "offscreen", record_starts[True] / 1e6, "M instr.", record_starts[False] / 1e6, ratio_target=1.02)
        r = gbench("bench_record", "offscreen", display, "--benchmark_filter=BM_ReadRecord|BM_AppendTurnLine")
        add("Reading a record of 3000 turns, every turn played through the rules", "offscreen",
            r["BM_ReadRecord"]["real_time"], "ms", target=5)
        add("Writing a turn's line to the record as the turn ends", "offscreen",
            r["BM_AppendTurnLine"]["real_time"], "µs", target=1000)
        # What the list of kept games reads, on a thread of its own: the
        # window opens at once and lists them as they come.
        out = subprocess.run([os.path.join(BENCH, "bench_record"), "--benchmark_format=json",
                              "--benchmark_filter=BM_ListKeptGames"], cwd=ASSETS, env=env_for("offscreen", display),
                             check=True, capture_output=True, text=True).stdout
        lists = {b["name"].split("/iterations")[0]: b for b in json.loads(out)["benchmarks"]}
        for name, what in (("BM_ListKeptGames/1/1240000", "one record of 16 MiB"),
                           ("BM_ListKeptGames/5000/30", "5,000 records of 30 turns")):
            add(f"The list of kept games, {what}: read", "offscreen", lists[name]["real_time"], "ms")
            add(f"The list of kept games, {what}: memory added at its peak", "offscreen",
                lists[name]["peak_added_KiB"] / 1024, "MiB", target=4)
        # The replay window on a record of 16 MiB, in a process of its own.
        out = subprocess.run([os.path.join(BENCH, "bench_record"), "--benchmark_format=json",
                              "--benchmark_filter=BM_OpenReplayWindow/1240000"], cwd=ASSETS,
                             env=env_for("offscreen", display), check=True, capture_output=True, text=True).stdout
        w = json.loads(out)["benchmarks"][0]
        add("The replay window on one record of 16 MiB: opened, first position shown", "offscreen",
            w["real_time"], "ms", target=500)
        add("  memory it adds while open and reviewing", "offscreen", w["open_MiB"], "MiB", target=128)
        add("  memory still added once closed (the first window's own, as for a record of 3000 turns)",
            "offscreen", w["closed_MiB"], "MiB", target=20)
        # The review of a kept game, each measure in a process of its own
        # (so that each peak of memory is its own).
        for turns, threads in ((200, 4), (200, 1), (1000, 4), (1000, 1)):
            v = json.loads(subprocess.run([os.path.join(BENCH, "bench_review"), "--benchmark_format=json",
                                           f"--benchmark_filter=BM_Review/{turns}/{threads}/"], check=True,
                                          capture_output=True, text=True).stdout)["benchmarks"][0]
            add(f"Review of a {turns}-turn record, every turn, on {threads} worker thread{'s' if threads > 1 else ''}",
                "offscreen", v["real_time"] / 1000, "s", target=2 if (turns, threads) == (200, 4) else None)
            if (turns, threads) == (1000, 4):
                add("  memory that review adds at its peak", "offscreen", v["added_mib"], "MiB", target=20)
        f = gbench("bench_review", "offscreen", display, "--benchmark_filter=FirstResult")["BM_FirstResult"]
        add("The turn on view's review, from the review's start, median of 29 turns of a 200-turn game", "offscreen",
            f["median_ms"] / 1000, "s", target=0.2)
        add("  worst of those", "offscreen", f["worst_ms"] / 1000, "s", target=0.2)
        # A network game on loopback: the other side's first step follows
        # its next tick, as this side's does, so the push's way is the lag.
        n = gbench("bench_net", "offscreen", display)["BM_PushToOtherSide"]
        add("A push over the network on loopback, from sent to held and checked by the other side, median of 200",
            "offscreen", n["median_ms"], "ms", target=5)
        add("  worst of those", "offscreen", n["worst_ms"], "ms", target=5)
        add("  memory the network adds: its module loaded and a game joined", "offscreen",
            n["rss_joined_kib"] / 1024, "MiB")
        add("  memory added while that game plays 200 pushes", "offscreen",
            (n["rss_played_kib"] - n["rss_joined_kib"]) / 1024, "MiB")
        # Choosing the language and loading its translations, the program's and Qt's.
        for lang in ("C", "de_DE.UTF-8"):
            out = os.path.join(tempfile.mkdtemp(), "callgrind.out")
            env = env_for("offscreen", display, LANG=lang)
            for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
                env.pop(name, None)
            subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", "--toggle-collect=*SpeakDesktopLanguage*",
                            f"--callgrind-out-file={out}", os.path.join(BENCH, "startup_probe"), "game"],
                           cwd=ASSETS, env=env, check=True, capture_output=True)
            with open(out) as f:
                share = next(int(l.split()[1]) for l in f if l.startswith("totals:")) / starts["game"] * 100
            add(f"Choosing and loading the language at start, share of main to first paint, LANG={lang}", "offscreen",
                share, "%", target=1)

        p = gbench("bench_pacing", "xcb", display)
        add("Pacing: Timer1 ticks, median deviation from 400 ms", "xcb", p["BM_TimerTicks"]["median_dev_ms"], "ms", target=2)
        add("Pacing: Timer1 ticks, worst deviation from 400 ms", "xcb", p["BM_TimerTicks"]["worst_dev_ms"], "ms", target=6)
        add("Pacing: WAIT, median deviation from 400 ms", "xcb", p["BM_Pauses"]["median_dev_ms"], "ms", target=2)
        add("Pacing: WAIT, worst deviation from 400 ms", "xcb", p["BM_Pauses"]["worst_dev_ms"], "ms", target=6)

        for platform in ("offscreen", "xcb"):
            game = running([GAME], platform, display, ASSETS)
            empty = running([EMPTY], platform, display, ASSETS)
            time.sleep(2)
            cpu0, sw0 = proc_sample(game.pid)
            time.sleep(10)
            cpu1, sw1 = proc_sample(game.pid)
            add("Idle for 10 s: CPU time", platform, (cpu1 - cpu0) * 1000, "ms", target=0)
            add("Idle for 10 s: wake-ups (context switches, all threads)", platform, sw1 - sw0, "", target=0)
            add("Peak resident memory vs an empty window", platform, peak_rss_kib(game.pid) / 1024, "MiB",
                peak_rss_kib(empty.pid) / 1024, ratio_target=1.15)
            for process in (game, empty):
                process.kill()
                process.wait()
    finally:
        server.kill()
        server.wait()

    header = ("| measure | platform | figure | floor | ratio | target | met |\n"
              "|---|---|---|---|---|---|---|\n")
    table = header + "".join("| " + " | ".join(str(c) for c in row) + " |\n" for row in rows)
    print(table)
    stamp = datetime.date.today().isoformat()
    computer = computer_section()
    with open(RESULTS, "w") as f:
        f.write(f"# Benchmark results\n\nOne run of `bash scripts/bench.sh` on {stamp}, on a machine with "
                f"{os.cpu_count()} cores (Release build, Qt {qt_version()}). Floors are measured in the same run. "
                "Wall-clock figures move with the machine's load; the instruction counts do not. "
                "The xcb start-up rows are seen from outside (bench/startup_watch: an X client that watches "
                "the window's DAMAGE events), game and empty window started in turn; the game reads its "
                "pictures on a helper thread while Qt sets up, which the main thread's instruction count "
                "leaves out.\n\n")
        f.write(table)
        f.write("\n" + computer)


def qt_version():
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"], capture_output=True,
                              text=True).stdout.split("+")[0]
    except OSError:
        return "6"


if __name__ == "__main__":
    main()
