// The main of a benchmark that draws on Qt pictures: an application on the
// offscreen platform unless another is asked for.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#define ORV_QT_BENCHMARK_MAIN()                                                         \
    int main(int argc, char** argv) {                                                   \
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1); \
        QApplication app(argc, argv);                                                   \
        benchmark::Initialize(&argc, argv);                                             \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;               \
        benchmark::RunSpecifiedBenchmarks();                                            \
        benchmark::Shutdown();                                                          \
        return 0;                                                                       \
    }
