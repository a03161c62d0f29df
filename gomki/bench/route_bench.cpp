// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Route planning and shortening on crowded boards: run build-*/gomki/gomki_route_bench.

#include "route.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

struct Move {
    int fromX, fromY, toX, toY;
};

// A board with `balls` balls at seeded random cells and the moves between a ball and an empty
// cell, all of them, refused ones included.
struct CrowdedBoard {
    gomki::WorkGrid grid;
    std::vector<Move> moves;

    CrowdedBoard(int balls, unsigned seed) {
        std::mt19937 rng(seed);
        std::vector<int> cells(gomki::CellCount);
        for (int n = 1; n <= gomki::CellCount; ++n) {
            cells[n - 1] = n;
        }
        std::shuffle(cells.begin(), cells.end(), rng);
        for (int i = 0; i < balls; ++i) {
            grid.set(gomki::cellX(cells[i]), gomki::cellY(cells[i]), 1 + i % 7);
        }
        for (int i = 0; i < balls; ++i) {
            for (int j = balls; j < gomki::CellCount; ++j) {
                moves.push_back({gomki::cellX(cells[i]), gomki::cellY(cells[i]),
                                 gomki::cellX(cells[j]), gomki::cellY(cells[j])});
            }
        }
    }
};

void planAndShorten(benchmark::State& state) {
    CrowdedBoard board(static_cast<int>(state.range(0)), 7);
    gomki::RoutePlanner planner(board.grid);
    std::size_t i = 0;
    for (auto _ : state) {
        const Move& m = board.moves[i++ % board.moves.size()];
        const int colour = board.grid.at(m.fromX, m.fromY);
        board.grid.set(m.fromX, m.fromY, gomki::Empty);
        planner.clearPath();
        if (planner.walk(m.fromX, m.fromY, m.toX, m.toY)) {
            planner.Sortuj_Droge();
        }
        benchmark::DoNotOptimize(planner.pathLen());
        board.grid.set(m.fromX, m.fromY, colour);
    }
}

} // namespace

BENCHMARK(planAndShorten)->Arg(20)->Arg(40)->Arg(60)->Arg(75);

BENCHMARK_MAIN();
