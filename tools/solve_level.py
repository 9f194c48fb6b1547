#!/usr/bin/env python3
"""Finds a winning play of one level through corvalle-sim and writes it as a script.

usage: tools/solve_level.py --level-number N --out FILE [--sim PATH] [--levels DIR]
                            [--remote-config FILE] [--second-mode] [--budget RUNS]

The search is greedy with backtracking: from the level's opening it tries every
stack on offer on every bolt that can take it, each in its own simulator run
replayed from the launch (the simulator is deterministic, so a replay is a
snapshot), scores the settled boards, and goes deeper from the best one first.
Scores favour collected nuts, then bolts left free, then tidy single-colour
bolts. The script it writes replays the winning moves with the same waits.
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

OPENING = ["launch", "wait 3", "tap ui:UILevelHandler.playBtn", "wait 5"]
SETTLE_STEP = "wait 0.5"
# The failure check runs half a second after a bolt's rule finds no partner.
FIRST_WAIT = "wait 1"
MAX_SETTLE_STEPS = 40
MAX_MOVES = 200


class Sim:
    """One corvalle-sim process fed line by line."""

    def __init__(self, args):
        command = [args.sim]
        if args.levels:
            command += ["--levels", args.levels]
        if args.remote_config:
            command += ["--remote-config", args.remote_config]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def state(self):
        self.send("state")
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("corvalle-sim stopped before printing a state")
        return json.loads(line)

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def board_of(state):
    return (json.dumps(state["bolts"], sort_keys=True), json.dumps(state["slots"], sort_keys=True),
            json.dumps(state["goal"], sort_keys=True), state["failed"], state["completed"])


def settled(unchanged_steps, state):
    """Nothing moves: no bolt busy and the board as it was half a second ago, or
    the board unchanged for longer (a bolt can stay marked busy with nothing moving)."""
    if state["completed"] or state["failed"]:
        return True
    busy = any(bolt["busy"] for bolt in state["bolts"])
    return unchanged_steps >= (3 if busy else 1)


def play(args, lines):
    """Replays `lines`, then waits for the board to settle; returns the waits added and the state."""
    sim = Sim(args)
    try:
        for line in lines:
            sim.send(line)
        added = [FIRST_WAIT]
        sim.send(FIRST_WAIT)
        state, unchanged = sim.state(), 0
        for _ in range(MAX_SETTLE_STEPS):
            if settled(unchanged, state):
                break
            added.append(SETTLE_STEP)
            sim.send(SETTLE_STEP)
            previous, state = state, sim.state()
            unchanged = unchanged + 1 if board_of(previous) == board_of(state) else 0
        return added, state
    finally:
        sim.close()


def fits(args, stack, bolt):
    if bolt["state"] != "playable" or bolt["busy"] or len(stack) > bolt["maxCount"]:
        return False
    if args.second_mode:
        return bolt["maxCount"] - len(bolt["nuts"]) >= len(stack)
    return not bolt["nuts"]


def candidate_moves(args, state):
    if not state["touchFree"]:
        return []
    moves, seen = [], set()
    for slot in ("left", "right", "center"):
        stack = state["slots"][slot]
        if not stack:
            continue
        for bolt in state["bolts"]:
            key = (tuple(stack), bolt["prefsId"])
            if key in seen or not fits(args, stack, bolt):
                continue
            seen.add(key)
            moves.append(f"drag slot:{slot} bolt:{bolt['prefsId']}")
    return moves


def score(state):
    if state["completed"]:
        return float("inf")
    if state["failed"]:
        return float("-inf")
    goal = state["goal"] or {"remaining": 0, "total": 0}
    collected = goal["total"] - goal["remaining"]
    free = sum(1 for bolt in state["bolts"] if bolt["state"] == "playable" and not bolt["nuts"])
    mixed = sum(sum(1 for a, b in zip(bolt["nuts"], bolt["nuts"][1:]) if a != b) for bolt in state["bolts"])
    return collected * 100 + free * 10 - mixed


class Search:
    def __init__(self, args):
        self.args = args
        self.runs = 0
        self.pool = concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4)

    def children(self, lines, state):
        moves = candidate_moves(self.args, state)
        self.runs += len(moves)
        futures = {self.pool.submit(play, self.args, lines + [move]): move for move in moves}
        results = []
        for future, move in futures.items():
            added, child = future.result()
            results.append((score(child), lines + [move] + added, child))
        results.sort(key=lambda r: r[0], reverse=True)
        return [r for r in results if r[0] != float("-inf")]

    def solve(self, lines, state, depth=0):
        if state["completed"]:
            return lines
        if depth >= MAX_MOVES or self.runs >= self.args.budget:
            return None
        for _, child_lines, child in self.children(lines, state):
            found = self.solve(child_lines, child, depth + 1)
            if found:
                return found
        return None


def merged_waits(lines):
    """Runs of waits as one wait of their sum: the same frames, easier to read."""
    merged = []
    for line in lines:
        if line.startswith("wait ") and merged and merged[-1].startswith("wait "):
            total = float(merged[-1].split()[1]) + float(line.split()[1])
            merged[-1] = f"wait {total:g}"
        else:
            merged.append(line)
    return merged


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--level-number", type=int, required=True, help="zero-based level number to play")
    parser.add_argument("--out", required=True, help="the script to write")
    parser.add_argument("--sim", default="build/release/app/corvalle-sim")
    parser.add_argument("--levels")
    parser.add_argument("--remote-config")
    parser.add_argument("--second-mode", action="store_true", help="stacks may go onto bolts that hold nuts")
    parser.add_argument("--budget", type=int, default=5000, help="most simulator runs to try")
    parser.add_argument("--title", default="", help="first comment line of the script")
    args = parser.parse_args()

    opening = [f"pref LevelNumber int {args.level_number}"] + OPENING
    added, state = play(args, opening)
    search = Search(args)
    lines = search.solve(opening + added, state)
    if not lines:
        print(f"no win found in {search.runs} runs", file=sys.stderr)
        return 1
    with open(args.out, "w") as out:
        if args.title:
            out.write(f"# {args.title}\n")
        out.write("# A winning play found by tools/solve_level.py; replays through the real rules.\n")
        out.write("\n".join(merged_waits(lines) + ["state"]) + "\n")
    moves = sum(1 for line in lines if line.startswith("drag"))
    print(f"won in {moves} moves after {search.runs} runs: {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
