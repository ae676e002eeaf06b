// What loading costs next to what it cannot avoid: reading the file's bytes
// once and writing the decoded bytes once.
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core_benchmarks.h"

namespace talvoran::bench {

namespace {

struct TFileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};

void ReadFile(benchmark::State &state, const TBenchSample &sample) {
  std::array<char, 65536> window;
  for (auto _ : state) {
    // What the loader reads: every byte once, through a window of 64 KiB.
    const std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(sample.Path.c_str(), "rb"));
    if (!file) {
      state.SkipWithError("cannot open the sample");
      break;
    }
    while (std::fread(window.data(), 1, window.size(), file.get()) == window.size())
      benchmark::DoNotOptimize(window.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.Bytes.size()));
}

void CopyDecoded(benchmark::State &state, const TBenchSample &sample) {
  const std::size_t size = sample.DecodedBytes;
  const auto from = std::make_unique<std::byte[]>(size);
  const auto to = std::make_unique<std::byte[]>(size);
  for (auto _ : state) {
    std::memcpy(to.get(), from.get(), size);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void Decode(benchmark::State &state, const TBenchSample &sample) {
  std::size_t decoded = 0;
  for (auto _ : state) {
    decoded = DecodeLoaderBlocks(sample.Bytes, sample.Database.Blocks());
    benchmark::DoNotOptimize(decoded);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * decoded));
}

// The GUI's callbacks remember the last text and position and repaint only
// when one changed; these remember them and nothing else.
void Load(benchmark::State &state, const TBenchSample &sample, bool callbacks) {
  TXelDatabase database;
  std::string_view lastStatus;
  int lastPosition = -1;
  TLoadObserver observer;
  if (callbacks) {
    observer.OnStatus = [&lastStatus](std::string_view status) { lastStatus = status; };
    observer.OnProgress = [&lastPosition](int position) { lastPosition = position; };
  }
  for (auto _ : state) {
    if (!database.Load(sample.Path, observer)) {
      state.SkipWithError(database.ErrorReason().c_str());
      break;
    }
    benchmark::DoNotOptimize(lastPosition);
    // Freeing the previous game is part of the next Open, not of this one.
    state.PauseTiming();
    database.Release();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.DecodedBytes));
}

} // namespace

void RegisterLoadBenchmarks(const TBenchSample &sample) {
  const auto add = [](std::string_view name, auto function) {
    return benchmark::RegisterBenchmark(std::string(name).c_str(), function)
        ->Unit(benchmark::kMillisecond);
  };
  add(names::ReadFile, [&sample](benchmark::State &s) { ReadFile(s, sample); });
  add(names::CopyDecoded, [&sample](benchmark::State &s) { CopyDecoded(s, sample); });
  add(names::Decode, [&sample](benchmark::State &s) { Decode(s, sample); });
  add(names::LoadCallbacks, [&sample](benchmark::State &s) { Load(s, sample, true); });
  add(names::LoadPlain, [&sample](benchmark::State &s) { Load(s, sample, false); });
}

} // namespace talvoran::bench
