/*
 * Gives UI tiles Box2D bodies in a world measured in cells, with cellSize converting to and from
 * anchored positions. A body starts kinematic with fixed rotation while the board still moves its
 * tile. Release() makes it dynamic, after which Update() steps the world and copies the body's
 * pose to the tile. Hold() stops a body at a given place.
 */
#include "kits/slidepuzzle/falling_tiles.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace slidepuzzle {

TR_DEFINE_COMPONENT(FallingTiles) {}

namespace {
constexpr float kStep = 1.0f / 60.0f;
}

FallingTiles::FallingTiles() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {}

FallingTiles::~FallingTiles() {
  // The world owns the bodies, so the raw pointers to them are dropped before it frees them.
  bodies_.clear();
  world_.reset();
}

FallingTiles::Body* FallingTiles::Find(const engine::GameObject& tile) {
  for (Body& b : bodies_)
    if (b.tile.Get() == &tile) return &b;
  return nullptr;
}

const FallingTiles::Body* FallingTiles::Find(const engine::GameObject& tile) const {
  return const_cast<FallingTiles*>(this)->Find(tile);
}

void FallingTiles::AddBody(engine::GameObject& tile) {
  if (Find(tile)) return;
  auto* rect = tile.GetComponent<engine::RectTransform>();
  // With a cellSize of 100, an anchored x of 250 becomes 2.5 in the world.
  const engine::Vector2 at = rect ? rect->anchoredPosition / cellSize : engine::Vector2{0, 0};
  b2BodyDef def;
  def.type = b2_kinematicBody;
  def.position.Set(at.x, at.y);
  def.fixedRotation = true;
  b2Body* body = world_->CreateBody(&def);
  b2PolygonShape box;
  // These are half extents: the box is 0.96 of a cell, leaving a gap of 0.04 between neighbours so
  // they don't touch.
  box.SetAsBox(0.48f, 0.48f);
  body->CreateFixture(&box, 1.0f);
  // The body's angle starts at zero; the turn the tile is drawn with is kept apart and added back
  // in WriteBack().
  bodies_.push_back({engine::Ref<engine::GameObject>(tile), body,
                     engine::ToEuler(tile.transform.localRotation).z});
}

bool FallingTiles::HasBody(const engine::GameObject& tile) const {
  return Find(tile) != nullptr;
}

void FallingTiles::RemoveBody(const engine::GameObject& tile) {
  auto it = std::find_if(bodies_.begin(), bodies_.end(),
                         [&](const Body& b) { return b.tile.Get() == &tile; });
  if (it == bodies_.end()) return;
  world_->DestroyBody(it->body);
  bodies_.erase(it);
}

bool FallingTiles::IsKinematic(const engine::GameObject& tile) const {
  const Body* b = Find(tile);
  return b && b->body->GetType() == b2_kinematicBody;
}

void FallingTiles::MakeTrigger(const engine::GameObject& tile) {
  // Sensor fixtures detect overlaps but don't collide, so the tile passes through other bodies.
  if (Body* b = Find(tile))
    for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(true);
}

void FallingTiles::Release(const engine::GameObject& tile, const engine::Vector2& impulse,
                           float spinDegrees) {
  Body* b = Find(tile);
  if (!b) return;
  // Until now the board moved the tile; the body starts from where it lies.
  if (auto* rect = tile.GetComponent<engine::RectTransform>()) {
    const engine::Vector2 at = rect->anchoredPosition / cellSize;
    b->body->SetTransform(b2Vec2(at.x, at.y), 0);
  }
  b->body->SetType(b2_dynamicBody);
  // Must precede the spin: Box2D gives a fixed-rotation body no rotational inertia, so the angular
  // impulse would come out as zero. It also marks the body as released for WriteBack().
  b->body->SetFixedRotation(false);
  b->body->SetAwake(true);
  b->body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
  // Scaling by inertia makes spinDegrees a change in degrees per second whatever the tile's mass:
  // 90 adds pi/2 radians per second.
  b->body->ApplyAngularImpulse(b->body->GetInertia() * b2_pi * spinDegrees / 180.0f, true);
}

engine::Vector2 FallingTiles::Position(const engine::GameObject& tile) const {
  const Body* b = Find(tile);
  if (!b) return {0, 0};
  const b2Vec2 p = b->body->GetPosition();
  return {p.x, p.y};
}

void FallingTiles::Hold(const engine::GameObject& tile, const engine::Vector2& position) {
  Body* b = Find(tile);
  if (!b) return;
  // Rotation stays unfixed after a release, so WriteBack() still lets a held body place its tile.
  b->body->SetType(b2_kinematicBody);
  b->body->SetLinearVelocity(b2Vec2(0, 0));
  b->body->SetAngularVelocity(0);
  b->body->SetTransform(b2Vec2(position.x, position.y), b->body->GetAngle());
  WriteBack(*b);
}

void FallingTiles::WriteBack(Body& b) {
  // Bodies not yet released follow the board, not the other way round.
  if (!b.tile || (b.body->GetType() == b2_kinematicBody && b.body->IsFixedRotation())) return;
  const b2Vec2 p = b.body->GetPosition();
  if (auto* rect = b.tile->GetComponent<engine::RectTransform>())
    rect->anchoredPosition = engine::Vector2{p.x, p.y} * cellSize;
  b.tile->transform.localRotation =
      engine::Euler(0, 0, b.baseTurn + glm::degrees(b.body->GetAngle()));
}

void FallingTiles::Update() {
  // Bodies whose tile is gone are removed from the world too, before the step, so they can't go on
  // pushing others.
  std::erase_if(bodies_, [&](const Body& b) {
    if (b.tile) return false;
    world_->DestroyBody(b.body);
    return true;
  });
  world_->SetGravity(b2Vec2(0, gravity));
  pending_ += engine::Time::deltaTime();
  // Fixed steps keep the motion independent of frame rate. A frame of 0.04 s runs two steps of
  // 1/60 and carries about 0.007 s over.
  while (pending_ >= kStep) {
    world_->Step(kStep, 6, 2);
    pending_ -= kStep;
  }
  for (Body& b : bodies_) WriteBack(b);
}

}  // namespace slidepuzzle
