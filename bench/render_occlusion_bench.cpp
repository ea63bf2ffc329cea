// The occlusion picture's cost a frame for a street view of a city grid: its
// buildings drawn in as occluders, then every box in view tested against it.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "render/scene/occlusion_buffer.h"

using engine::Matrix4;
using engine::Vector3;

namespace {

struct City {
  std::vector<Matrix4> buildings;
  std::vector<engine::Bounds> things;
};

// 10 x 10 blocks of 110 m with four buildings each, and 50 small things
// (lamps, benches, boxes) in every block.
City MakeCity() {
  City c;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      const Vector3 block{-550 + 110.0f * i + 55, 0, -550 + 110.0f * j + 55};
      for (int b = 0; b < 4; ++b) {
        const float h = 10 + unit(rng) * 60;
        const Vector3 at =
            block + Vector3{(b % 2) ? 18.0f : -18.0f, h / 2, (b / 2) ? 18.0f : -18.0f};
        c.buildings.push_back(glm::scale(glm::translate(Matrix4(1), at), Vector3{30, h, 30}));
      }
      for (int t = 0; t < 50; ++t)
        c.things.push_back(
            {block + Vector3{unit(rng) * 90 - 45, 1, unit(rng) * 90 - 45}, Vector3{0.5f, 1, 0.5f}});
    }
  return c;
}

// Down a street between two rows of blocks, at a car's height.
constexpr Vector3 kEye{0, 2, -500};
Matrix4 StreetView() {
  return glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f) *
         glm::lookAtLH(kEye, Vector3{0, 1, 0}, Vector3{0, 1, 0});
}

void BM_OcclusionStreetView(benchmark::State& state) {
  const City city = MakeCity();
  const Matrix4 view = StreetView();
  render::OcclusionBuffer buffer;
  int hidden = 0;
  for (auto _ : state) {
    buffer.Begin(view, kEye);
    for (const Matrix4& b : city.buildings) buffer.AddBox(b);
    hidden = 0;
    for (const engine::Bounds& t : city.things) hidden += buffer.Hidden(t);
    benchmark::DoNotOptimize(hidden);
  }
  state.counters["hidden"] = hidden;
  state.counters["tested"] = static_cast<double>(city.things.size());
}
BENCHMARK(BM_OcclusionStreetView)->Unit(benchmark::kMicrosecond);

// The tests alone, against a picture already drawn.
void BM_OcclusionTestsOnly(benchmark::State& state) {
  const City city = MakeCity();
  render::OcclusionBuffer buffer;
  buffer.Begin(StreetView(), kEye);
  for (const Matrix4& b : city.buildings) buffer.AddBox(b);
  for (auto _ : state) {
    int hidden = 0;
    for (const engine::Bounds& t : city.things) hidden += buffer.Hidden(t);
    benchmark::DoNotOptimize(hidden);
  }
}
BENCHMARK(BM_OcclusionTestsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
