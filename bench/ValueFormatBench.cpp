// Display texts of gold amounts: the currency bar, the shop and every earning text over a role
// rebuild them whenever gold changes. Goal: under 0.5 us per amount for amounts of 10 to 300
// digits (reported as the counter "per_amount").
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/player/CHelperValue.h"
#include "game/tables/CTBLInfo.h"

namespace {

void LoadUnits() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    engine::Log::SetEcho(false);
    std::string text = "units\ntypes\nId\tDigit\tName\n1\t1\t\n";
    for (int n = 2; n <= 100; ++n)
        text += std::to_string(n) + "\t" + std::to_string(4 * (n - 1) + 1) + "\tU" + std::to_string(n) + "\n";
    game::CTBLInfo& t = game::CTBLInfo::Instance();
    t.LoadTBLByContent(text, [&t](game::CTBLLoader& l) { t.LoadLevelValueInfo(l); });
}

std::vector<mpz_class> Amounts() {
    std::mt19937 rng(12345);
    std::vector<mpz_class> amounts;
    for (int i = 0; i < 1000; ++i) {
        int digits = 10 + i * 291 / 999;  // 10 .. 300 digits
        std::string text(1, static_cast<char>('1' + rng() % 9));
        for (int d = 1; d < digits; ++d) text.push_back(static_cast<char>('0' + rng() % 10));
        amounts.emplace_back(text);
    }
    return amounts;
}

void BM_ValueToString1000Amounts(benchmark::State& state) {
    LoadUnits();
    const std::vector<mpz_class> amounts = Amounts();
    size_t bytes = 0;
    for (auto _ : state) {
        for (const mpz_class& a : amounts) {
            std::string text = game::CHelper::ValueToString(a);
            bytes += text.size();
            benchmark::DoNotOptimize(text);
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
    // Seconds per amount (printed with an SI prefix: "121n" is 121 ns).
    state.counters["per_amount"] =
        benchmark::Counter(static_cast<double>(amounts.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ValueToString1000Amounts);

}  // namespace
