/*
 * Takes a tile from its entrance to its fall. Ordinary tiles begin transparent and small, wait a
 * random moment and grow to full size; after the board reports its goal, those whose sides form no
 * connection are thrown off. SetSideConnected feeds the side flags that IsConnected judges. Start
 * and goal tiles skip both the entrance and the throw.
 */
#include "game/modes/puzzle/tile.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace game {

TR_DEFINE_COMPONENT(Tile) {}

namespace {
constexpr float kGrowRate = 3;
constexpr float kDirectionDelay = 0.2f;
}  // namespace

void Tile::Awake() {
  // The start and goal flags have to be set before Awake, or such a tile is shrunk and hidden like
  // the others.
  if (isStartTile || isGoalTile) return;
  if (auto* image = GetComponent<engine::Image>()) image->color = {1, 1, 1, 0};
  transform().localScale = {0.1f, 0.1f, 1};
  randomTime = engine::Random::Range(0.2f, 0.6f);
}

void Tile::OnEnable() {
  if (type == "S2" || type == "S4" || type == "G2" || type == "G4")
    StartRoutine(SetRunnerDirection());
}

void Tile::Start() {
  connectionPoint1 = gameObject().FindChild("connection_point_1");
  connectionPoint2 = gameObject().FindChild("connection_point_2");
}

engine::Routine Tile::SetRunnerDirection() {
  co_await engine::Wait(kDirectionDelay);
  auto* runner = engine::Engine::Current().FindObjectOfType<slidepuzzle::PuzzleRunner>();
  co_await engine::Wait(kDirectionDelay);
  engine::Ref<slidepuzzle::PuzzleRunner> found(runner);
  if (!found) co_return;
  if (type == "S2") found->SetStartDirection(1);
  if (type == "S4") found->SetStartDirection(2);
  if (type == "G2") found->stopDirection = 1;
  if (type == "G4") found->stopDirection = 2;
}

bool Tile::fullSize() const {
  return transform().localScale.x >= 1;
}

void Tile::Update() {
  Appear();
  AfterGoal();
}

void Tile::Appear() {
  // Size alone cannot end the entrance; the flag must be down too. A tile that is full size from
  // the outset leaves here without touching its image.
  if (fullSize() && !scaleAnim) return;
  const float dt = engine::Time::deltaTime();
  if (!scaleAnim) {
    timer += dt;
    if (timer <= randomTime) return;
    if (auto* image = GetComponent<engine::Image>()) image->color = {1, 1, 1, 1};
    scaleAnim = true;
  }
  engine::Vector3& s = transform().localScale;
  // From 0.1 at 3 a second, the missing 0.9 takes about 0.3 s. Depth starts at 1 and overshoots
  // until the final step sets all three axes to exactly 1.
  s.x += kGrowRate * dt;
  s.y += kGrowRate * dt;
  s.z += kGrowRate * dt;
  if (s.x >= 1) {
    s = {1, 1, 1};
    scaleAnim = false;
  }
}

void Tile::AfterGoal() {
  if (!board || !board->goalReached() || !board->falling) return;
  slidepuzzle::FallingTiles& bodies = *board->falling;
  // Once the body is removed at the floor, this test ends the work for that tile on later frames.
  if (!bodies.HasBody(gameObject())) return;
  bodies.MakeTrigger(gameObject());
  // The kinematic test limits the throw to tiles still held in place, so one already falling is
  // not launched again.
  if (!IsConnected() && bodies.IsKinematic(gameObject()) && !isStartTile && !isGoalTile) {
    const bool rightOfCentre = bodies.Position(gameObject()).x > 0;
    const float h = engine::Random::Range(2.0f, 6.0f);
    const float v = engine::Random::Range(4.0f, 8.0f);
    // Falling tiles pass over the board.
    board->DrawAbove(gameObject());
    // Tiles right of the centre go left and the others go right, so they cross the board: at x = 2
    // with h = 3 and v = 5 the launch is (-3, 5).
    bodies.Release(gameObject(), {rightOfCentre ? -h : h, v}, 360);
  }
  const engine::Vector2 at = bodies.Position(gameObject());
  if (!bodies.IsKinematic(gameObject()) && at.y < kFloor) {
    bodies.Hold(gameObject(), {at.x, kFloor});
    bodies.RemoveBody(gameObject());
  }
}

bool Tile::IsConnected() const {
  if (isSolid) return false;
  // A cross needs one straight pass, 1 with 3 or 2 with 4; sides 1 and 2 together do not connect
  // it.
  if (isCross()) return (p1Connected && p3Connected) || (p2Connected && p4Connected);
  // A tile without a second connection point is judged by side 1 alone. The points are looked up
  // in Start, so this also holds for any tile that is not solid or a cross before Start has run.
  if (!connectionPoint2) return p1Connected;
  return p1Connected && p2Connected;
}

void Tile::SetSideConnected(int point, bool on) {
  if (point == 1) p1Connected = on;
  if (point == 2) p2Connected = on;
  if (point == 3) p3Connected = on;
  if (point == 4) p4Connected = on;
  connected = IsConnected();
}

}  // namespace game
