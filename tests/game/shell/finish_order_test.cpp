// The standings every race reads: finishers in the order they crossed, then
// the field by how far along it is.
#include "game/shell/finish_order.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/engine.h"

namespace {

// C and A finish in that order, then B at 50 and D at 40 follow by distance, which gives C, A, B,
// D. By distance alone A at 10 and C at 30 would be last.
TEST(FinishOrder, FinishersLeadInCrossingOrderAndASecondCrossingChangesNothing) {
  engine::Engine engine;
  engine::Scene& scene = engine.Scenes().CreateScene("Race");
  engine::GameObject& a = scene.CreateObject("A");
  engine::GameObject& b = scene.CreateObject("B");
  engine::GameObject& c = scene.CreateObject("C");
  engine::GameObject& d = scene.CreateObject("D");
  const std::map<const engine::GameObject*, float> along{{&a, 10}, {&b, 50}, {&c, 30}, {&d, 40}};
  const auto by = [&](const engine::GameObject* car) { return along.at(car); };

  game::FinishOrder finish;
  finish.Note(&c, 61.5f);
  finish.Note(&a, 70);
  // The first time stands: C keeps 61.5 and its lead over A.
  finish.Note(&c, 99);  // over the line again on a cool-down lap
  // A null car is ignored and takes no place in the standings.
  finish.Note(nullptr, 1);

  EXPECT_EQ(finish.Standings({&a, &b, &c, &d}, by),
            (std::vector<engine::GameObject*>{&c, &a, &b, &d}));
  EXPECT_EQ(finish.TimeOf(&c), 61.5f);
  EXPECT_FALSE(finish.TimeOf(&b).has_value());
  EXPECT_TRUE(finish.Has(&a));
  EXPECT_FALSE(finish.Has(&d));
}

TEST(FinishOrder, CarsLevelOnTheCourseKeepTheirOrderAndEachPlaceIsReadOnce) {
  engine::Engine engine;
  engine::Scene& scene = engine.Scenes().CreateScene("Race");
  engine::GameObject& a = scene.CreateObject("A");
  engine::GameObject& b = scene.CreateObject("B");
  engine::GameObject& c = scene.CreateObject("C");
  engine::GameObject& d = scene.CreateObject("D");
  engine::GameObject& e = scene.CreateObject("E");
  const std::map<const engine::GameObject*, float> along{
      {&a, 20}, {&b, 35}, {&c, 20}, {&d, 35}, {&e, 20}};
  // Counts the calls for each car, to show that sorting does not ask for a distance again at each
  // comparison.
  std::map<const engine::GameObject*, int> reads;
  const auto by = [&](const engine::GameObject* car) {
    ++reads[car];
    return along.at(car);
  };

  game::FinishOrder finish;
  finish.Note(&e, 80);
  // E leads as the finisher. B and D are level at 35, A and C at 20, and each pair keeps the order
  // it was passed in.
  EXPECT_EQ(finish.Standings({&a, &b, &c, &d, &e}, by),
            (std::vector<engine::GameObject*>{&e, &b, &d, &a, &c}));
  // E is not in this list, yet it still leads, because finishers come from the crossings noted.
  // The level pairs now come out as D, B and C, A, following the new order.
  EXPECT_EQ(finish.Standings({&c, &d, &a, &b}, by),
            (std::vector<engine::GameObject*>{&e, &d, &b, &c, &a}));
  // Twice each over the two orderings; the finisher is never read.
  EXPECT_EQ(reads, (std::map<const engine::GameObject*, int>{{&a, 2}, {&b, 2}, {&c, 2}, {&d, 2}}));
}

}  // namespace
