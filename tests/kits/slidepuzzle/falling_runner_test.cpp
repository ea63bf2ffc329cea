// The kit's runner and its falling tiles, on a bare engine.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "kits/slidepuzzle/falling_tiles.h"
#include "kits/slidepuzzle/puzzle_runner.h"

using namespace engine;
using namespace slidepuzzle;

namespace {

// Members are initialised in declaration order: the scene needs the engine and the canvas needs
// the scene, so they can't be reordered.
struct KitTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Board");
  GameObject& canvas = MakeCanvas(scene, "Canvas").gameObject();

  GameObject& Piece(const std::string& name, Vector2 at) {
    GameObject& g = MakeImage(canvas, name, "").gameObject();
    g.GetComponent<RectTransform>()->anchoredPosition = at;
    return g;
  }
  Vector2 At(const GameObject& g) { return g.GetComponent<RectTransform>()->anchoredPosition; }
};

TEST_F(KitTest, RunnerTravelsTheRouteCollectsStarsOnceAndTurnsAtTheEnds) {
  GameObject& tile = Piece("Tile", {100, 0});
  // The star is a child of the tile. The route names only the tile, so the runner has to find the
  // star through it, by tag.
  GameObject& star = MakeImage(tile, "Star", "").gameObject();
  star.tag = PuzzleRunner::kStarTag;
  auto& runner = Piece("Runner", {0, 0}).AddComponent<PuzzleRunner>();
  runner.speed = 100;
  int collected = 0, goal = -1;
  runner.onStarCollected.push_back([&](GameObject&) { ++collected; });
  runner.onGoalReached.push_back([&](int stars) { goal = stars; });
  runner.SetStartDirection(1);
  // Turn() reads in the range from 0 up, so -90 comes back as 270. It is already set before Run.
  EXPECT_NEAR(runner.Turn(), 270, 0.01f);  // -90
  runner.stopDirection = 2;
  // Two legs of 100 units at speed 100 take a second each. The last two points share a tile, so
  // its star could be counted twice if collecting didn't guard against it.
  runner.Run(
      {{{0, 0}, {}}, {{100, 0}, Ref<GameObject>(tile)}, {{100, 100}, Ref<GameObject>(tile)}});
  engine.Advance(0.5f);
  EXPECT_TRUE(runner.running());
  EXPECT_NEAR(At(runner.gameObject()).x, 50, 3);
  EXPECT_NEAR(runner.Turn(), 270, 0.01f);  // heading east
  // At 1.5 s the runner is half way up the second leg.
  engine.Advance(1.0f);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(star.activeSelf());
  EXPECT_NEAR(runner.Turn(), 0, 0.01f);  // heading north
  engine.Advance(1.0f);
  EXPECT_TRUE(runner.reachedGoal());
  EXPECT_EQ(goal, 1);
  // The last leg pointed north, turn 0, so 270 can only come from stopDirection.
  EXPECT_NEAR(runner.Turn(), 270, 0.01f);  // stop counter 2: -90
}

TEST_F(KitTest, ReleasedTilesFallOnBox2DWhileKinematicOnesStay) {
  auto& bodies = canvas.AddComponent<FallingTiles>();
  // Canvas units per body unit: a body at y = -20 shows at anchored y = -2000.
  bodies.cellSize = 100;
  GameObject& stays = Piece("Stays", {-100, 0});
  GameObject& falls = Piece("Falls", {100, 0});
  bodies.AddBody(stays);
  bodies.AddBody(falls);
  // A new body starts kinematic and stays put until Release.
  EXPECT_TRUE(bodies.IsKinematic(falls));
  bodies.MakeTrigger(stays);
  bodies.MakeTrigger(falls);
  bodies.Release(falls, {-4, 6}, 360);
  EXPECT_FALSE(bodies.IsKinematic(falls));
  engine.Advance(0.3f);
  // Thrown up and toward the centre first, turning.
  EXPECT_GT(At(falls).y, 0);
  EXPECT_LT(At(falls).x, 100);
  EXPECT_GT(std::abs(ToEuler(falls.transform.localRotation).z), 1.0f);
  engine.Advance(3.0f);
  EXPECT_LT(bodies.Position(falls).y, -20);
  EXPECT_EQ(At(stays), (Vector2{-100, 0}));
  // Hold takes body units and moves the image at once, with no frame in between.
  bodies.Hold(falls, {bodies.Position(falls).x, -20});
  EXPECT_NEAR(At(falls).y, -2000, 0.1f);
  bodies.RemoveBody(falls);
  EXPECT_FALSE(bodies.HasBody(falls));
  EXPECT_EQ(bodies.BodyCount(), 1u);
}

}  // namespace
