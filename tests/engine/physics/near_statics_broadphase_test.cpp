#include "engine/physics/near_statics_broadphase.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

// One broadphase with its own proxies, all made and moved in the same order
// as its twin's.
struct Field {
  explicit Field(std::unique_ptr<btDbvtBroadphase> b)
      : dispatcher(&config), broadphase(std::move(b)) {}
  ~Field() {
    for (auto* list : {&still, &moving})
      for (btBroadphaseProxy* p : *list) broadphase->destroyProxy(p, &dispatcher);
  }
  btBroadphaseProxy* Add(const btVector3& lo, const btVector3& hi) {
    return broadphase->createProxy(lo, hi, BOX_SHAPE_PROXYTYPE, nullptr, 1, -1, &dispatcher);
  }
  // The pairs as the unique ids of their proxies, in the cache's order.
  std::vector<std::pair<int, int>> Pairs() const {
    std::vector<std::pair<int, int>> out;
    const btBroadphasePairArray& a =
        broadphase->getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < a.size(); ++i)
      out.emplace_back(a[i].m_pProxy0->getUid(), a[i].m_pProxy1->getUid());
    return out;
  }
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::vector<btBroadphaseProxy*> still, moving;
};

// A town of still boxes with cars driving loops through it, a few of them
// jumping now and then, and pieces of the town taken away and put back: the
// kept neighbourhoods must give Bullet's own pairs in Bullet's own order at
// every step, and must have been used for most searches.
TEST(NearStaticsBroadphase, FindsTheSamePairsInTheSameOrderAsTheWholeTree) {
  Field plain(std::make_unique<btDbvtBroadphase>());
  auto near = std::make_unique<engine::detail::NearStaticsBroadphase>();
  const engine::detail::NearStaticsBroadphase& counted = *near;
  Field cached(std::move(near));
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> spread(-120, 120), size(0.3f, 6);
  auto addStill = [&] {
    const btVector3 at(spread(rng), 0, spread(rng));
    const btVector3 half(size(rng), size(rng), size(rng));
    plain.still.push_back(plain.Add(at - half, at + half));
    cached.still.push_back(cached.Add(at - half, at + half));
  };
  for (int i = 0; i < 600; ++i) addStill();
  const btVector3 car(1, 0.8f, 2.3f);
  for (int c = 0; c < 12; ++c) {
    plain.moving.push_back(plain.Add(-car, car));
    cached.moving.push_back(cached.Add(-car, car));
  }
  for (int step = 0; step < 1600; ++step) {
    if (step % 400 == 250) {
      // Take a piece away and put another down: the still tree changes.
      plain.broadphase->destroyProxy(plain.still.back(), &plain.dispatcher);
      cached.broadphase->destroyProxy(cached.still.back(), &cached.dispatcher);
      plain.still.pop_back();
      cached.still.pop_back();
      addStill();
    }
    for (size_t c = 0; c < plain.moving.size(); ++c) {
      const float t = static_cast<float>(step) * 0.004f + static_cast<float>(c);
      const float r = 30 + 7 * static_cast<float>(c);
      btVector3 at(r * std::cos(t), 0.4f * std::sin(t * 9), r * std::sin(t));
      if ((step + static_cast<int>(c) * 37) % 400 == 0) at += btVector3(25, 0, -25);  // a jump
      plain.broadphase->setAabb(plain.moving[c], at - car, at + car, &plain.dispatcher);
      cached.broadphase->setAabb(cached.moving[c], at - car, at + car, &cached.dispatcher);
    }
    plain.broadphase->calculateOverlappingPairs(&plain.dispatcher);
    cached.broadphase->calculateOverlappingPairs(&cached.dispatcher);
    ASSERT_EQ(cached.Pairs(), plain.Pairs()) << "step " << step;
  }
  EXPECT_GT(plain.Pairs().size(), 12u);
  EXPECT_GT(counted.nearSearches(), counted.treeSearches());
}

}  // namespace
