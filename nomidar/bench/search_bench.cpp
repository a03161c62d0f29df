// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The search by name over the twelve shipped month files, and the look-up of one date's names:
// run build-*/nomidar/nomidar_search_bench (the month files lie next to it in data/).

#include "name_search.h"
#include "namedays.h"
#include "system_services.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

nomidar::ProgramDataFolder shippedData() {
    return {QCoreApplication::applicationDirPath(), QStringLiteral("no-installed-data")};
}

void searchAllMonths(benchmark::State& state, const QString& name) {
    nomidar::ProgramDataFolder folder = shippedData();
    nomidar::NameSearch search(folder);
    for (auto _ : state) {
        search.run(name);
        benchmark::DoNotOptimize(search.lines().size());
    }
}
BENCHMARK_CAPTURE(searchAllMonths, found, QStringLiteral("Jana"));
BENCHMARK_CAPTURE(searchAllMonths, not_found, QStringLiteral("Zbigniew"));

void namesOf31December(benchmark::State& state) {
    const QList<QDir> folder = shippedData().locate();
    for (auto _ : state)
        benchmark::DoNotOptimize(nomidar::NamesForDate(folder, 31, 12));
}
BENCHMARK(namesOf31December);

} // namespace

int main(int argc, char* argv[]) {
    // The program's folder is only known to a running application.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
