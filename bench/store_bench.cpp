// Saved progress costs: a read from memory, and the end of a frame that
// changed 1,000 keys (one transaction on a file in /tmp).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/store.h"

using namespace engine;

namespace {

std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i)
    keys.push_back("vehicle" + std::to_string(i % 40) + "bodycolor" + std::to_string(i));
  return keys;
}

class TempFile {
 public:
  TempFile() {
    std::string pattern = "/tmp/turbo-store-bench-XXXXXX";
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~TempFile() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path File() const { return dir_ / "saves.db"; }

 private:
  std::filesystem::path dir_;
};

void BM_GetIntFromMemory(benchmark::State& state) {
  Store store;
  const auto keys = Keys(2000);
  for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetInt(keys[i]));
    if (++i == keys.size()) i = 0;
  }
  state.counters["reads_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GetIntFromMemory);

void BM_FrameOfDirtyKeysThenFlush(benchmark::State& state) {
  TempFile temp;
  Store store;
  if (!store.Open(temp.File())) {
    state.SkipWithError("could not open a store in /tmp");
    return;
  }
  const auto keys = Keys(static_cast<int>(state.range(0)));
  int value = 0;
  for (auto _ : state) {
    // The writes are timed too: the flush alone is then at most what is shown.
    ++value;
    for (const std::string& key : keys) store.SetInt(key, value);
    store.Flush();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfDirtyKeysThenFlush)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
