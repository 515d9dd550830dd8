// The one entry point of the benchmark binary; every other file in bench/ only adds benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
