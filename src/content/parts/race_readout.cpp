/*
 * Shows the player's race on screen in three ways: a text panel with two warnings, a mini-map, and
 * a beacon at the next checkpoint. Each Build function makes the widgets and returns a component
 * whose callbacks the caller then fills in; a component without its callback shows no race data.
 * The components pull fresh values through those callbacks in Update or LateUpdate and keep no
 * copy of the race's state. The map also waits for a track, since its scale and origin must be
 * known before a car can be placed.
 */
#include "content/parts/race_readout.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/main_menu/menu_widgets.h"
#include "engine/core/game_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/level_record.h"

namespace content {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace m = content::menu;

TR_DEFINE_COMPONENT(RaceReadoutHud) {}
TR_DEFINE_COMPONENT(RaceTrackMap) {}
TR_DEFINE_COMPONENT(NextCheckpointMarker) {}

namespace {
constexpr engine::Color kPanel{0.03f, 0.04f, 0.07f, 0.72f};
constexpr engine::Color kWarn{0.95f, 0.2f, 0.15f, 0.92f};
constexpr engine::Color kTrackDot{0.85f, 0.88f, 0.95f, 0.9f};
constexpr engine::Color kPlayerDot{1, 0.85f, 0.1f, 1};
constexpr engine::Color kRivalDot{0.95f, 0.25f, 0.2f, 1};
constexpr size_t kTrackDots = 72;

// Called every frame, so it writes only when the string differs from the one shown. An empty
// reference is skipped.
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t && t->text != s) t->SetText(s);
}

void Show(const engine::Ref<GameObject>& g, bool on) {
  if (g && g->activeSelf() != on) g->SetActive(on);
}

// The widget's centre for a top-left gap of its own corner.
Vector2 TopLeft(const Vector2& gap, const Vector2& size) {
  // Y grows upwards here, so a gap below the top edge is negative. A gap of {20, -20} with a size
  // of {250, 150} puts the centre at {145, -95}.
  return {gap.x + size.x / 2, gap.y - size.y / 2};
}
}  // namespace

void RaceReadoutHud::Update() {
  const std::optional<RaceReadout> r = read ? read() : std::nullopt;
  // With no race the panel keeps its last texts and warnings; nothing is cleared.
  if (!r) return;
  SetText(position, r->cars > 0 ? fmt::format("{}/{}", r->position, r->cars) : "");
  const std::string cp = fmt::format("CP {}/{}", r->checkpoint, r->checkpoints);
  // The lap is named only in a race of several laps: "LAP 2/3  CP 4/9", against plain "CP 4/9" for
  // a single lap.
  SetText(course, r->laps > 1 ? fmt::format("LAP {}/{}  {}", r->lap, r->laps, cp) : cp);
  SetText(time, game::FormatRaceTime(r->time));
  // Position 2 with a gap of 1.26 reads "GAP +1.3 s". Position 1, and also the default 0, reads
  // "LEADING".
  SetText(gap, r->position > 1 ? fmt::format("GAP +{:.1f} s", r->gapAhead) : "LEADING");
  Show(wrongWay, r->wrongWay);
  // The wrong-way warning wins, so the two messages are not up together.
  Show(stuck, r->stuck && !r->wrongWay);
}

RaceReadoutHud& BuildRaceReadout(GameObject& parent, const Vector2& gap) {
  const Vector2 size{250, 150};
  GameObject& box = m::Box(parent, "RaceReadout", m::kTopLeft, TopLeft(gap, size), size, kPanel);
  auto& hud = box.AddComponent<RaceReadoutHud>();
  hud.position = &m::Label(box, "PositionText", "", 52, m::kTopLeft, {70, -38}, {130, 64},
                           m::palette::kAccent);
  hud.gap =
      &m::Label(box, "GapText", "", 20, m::kTopLeft, {190, -38}, {120, 40}, m::palette::kDimText);
  hud.course = &m::Label(box, "CourseText", "", 24, m::kTopLeft, {125, -88}, {240, 34});
  hud.time = &m::Label(box, "RaceTimeText", "", 26, m::kTopLeft, {125, -124}, {240, 34});
  // Both warnings hang from the parent rather than the panel, so they are centred in the HUD
  // group. They start hidden and wait for Update to show them.
  GameObject& warn = m::Box(parent, "WrongWay", m::kCentre, {0, 170}, {460, 80}, kWarn);
  m::Label(warn, "WrongWayText", "WRONG WAY!", 48, m::kCentre, {0, 0}, {440, 70});
  warn.SetActive(false);
  hud.wrongWay = &warn;
  GameObject& stuck = m::Box(parent, "StuckHint", m::kCentre, {0, 90}, {520, 60}, kPanel);
  m::Label(stuck, "StuckText", "STUCK? PRESS R OR RESET", 30, m::kCentre, {0, 0}, {500, 50},
           m::palette::kAccent);
  stuck.SetActive(false);
  hud.stuck = &stuck;
  return hud;
}

void RaceTrackMap::Dot(const std::string& name, const Vector2& at, float s,
                       const engine::Color& color) {
  GameObject& dot = m::Box(gameObject(), name, m::kBottomLeft, at, {s, s}, color);
  // The name prefix decides what is tracked: "Car" dots are kept and moved later, "Track" dots
  // stay where they are put. Cars must be added in index order, as the place in carDots_ is the
  // car's index.
  if (name.starts_with("Car")) carDots_.emplace_back(dot);
}

// Drops the height and maps +X to the right and +Z up, with one scale for both axes so the track
// keeps its shape. With low_ at x -100, z -50 and a scale of 0.75, the world point x 0, z 50 lands
// at {85, 85}.
Vector2 RaceTrackMap::MapPoint(const Vector3& w) const {
  const float margin = 10;
  return {margin + (w.x - low_.x) * scale_, margin + (w.z - low_.z) * scale_};
}

// Retried by Update until a track arrives, then done once: later changes to `track` are not drawn.
// Returns false while there is nothing to map.
bool RaceTrackMap::BuildTrack() {
  if (built_) return true;
  if (track.empty() && trackSource) track = trackSource();
  if (track.empty()) return false;
  built_ = true;
  // The bounds start from a real point; starting from zero would pull the origin into the map of a
  // track that lies far from it.
  low_ = high_ = track.front();
  for (const Vector3& p : track) {
    low_ = glm::min(low_, p);
    high_ = glm::max(high_, p);
  }
  // A straight track can have no span on one axis, so each span is at least 1 to keep the division
  // valid. The 20 is MapPoint's margin of 10 on both sides. A track 200 by 200 in a 220 by 170
  // panel gives min(1, 0.75) = 0.75.
  const float spanX = std::max(1.0f, high_.x - low_.x), spanZ = std::max(1.0f, high_.z - low_.z);
  scale_ = std::min((size.x - 20) / spanX, (size.y - 20) / spanZ);
  // Whole-number division makes kTrackDots a rough target, not a limit: 300 points give a step of
  // 4 and 75 dots, 143 points a step of 1 and 143 dots. Fewer than 72 points would give 0 and an
  // endless loop, hence the floor of 1.
  const size_t step = std::max<size_t>(1, track.size() / kTrackDots);
  for (size_t i = 0; i < track.size(); i += step)
    Dot(fmt::format("Track{}", i), MapPoint(track[i]), 5, kTrackDot);
  return true;
}

void RaceTrackMap::Update() {
  // The track comes first because MapPoint needs low_ and scale_.
  if (!cars || !BuildTrack()) return;
  const std::vector<Vector3> at = cars();
  // Dots are added up to the largest number of cars seen and then reused; the loop below hides
  // those beyond the current count.
  while (carDots_.size() < at.size()) {
    const size_t i = carDots_.size();
    // The player's dot drawn last, over the rivals'.
    Dot(fmt::format("Car{}", i), {0, 0}, i == 0 ? 13.0f : 10.0f, i == 0 ? kPlayerDot : kRivalDot);
  }
  for (size_t i = 0; i < carDots_.size(); ++i) {
    GameObject* dot = carDots_[i].Get();
    if (!dot) continue;
    Show(carDots_[i], i < at.size());
    if (i >= at.size()) continue;
    if (auto* rect = dot->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = MapPoint(at[i]);
  }
  // Dot 0 is created before the others and would lie under them, so it is moved to the end of the
  // siblings.
  if (!carDots_.empty() && carDots_.front()) carDots_.front()->SetAsLastSibling();
}

RaceTrackMap& BuildRaceTrackMap(GameObject& parent, const Vector2& gap, const Vector2& size) {
  GameObject& box = m::Box(parent, "TrackMap", m::kTopLeft, TopLeft(gap, size), size, kPanel);
  auto& map = box.AddComponent<RaceTrackMap>();
  // Must match the panel's real size, as BuildTrack fits the track to this value.
  map.size = size;
  return map;
}

// Only the "Beacon" child is switched off, so the object holding this component stays active and
// can show the beacon again when `next` returns a gate.
void NextCheckpointMarker::LateUpdate() {
  const GameObject* gate = next ? next() : nullptr;
  GameObject* beacon = gameObject().FindChild("Beacon");
  if (!beacon) return;
  if (beacon->activeSelf() != (gate != nullptr)) beacon->SetActive(gate != nullptr);
  if (!gate) return;
  // Stood on the road under the checkpoint, across it.
  transform().SetPosition(gate->transform.Position() + Vector3{0, -groundBelow, 0});
  transform().SetRotation(gate->transform.Rotation());
}

NextCheckpointMarker& BuildNextCheckpointMarker(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("NextCheckpoint");
  GameObject& beacon = root.AddChild("Beacon");
  // Static, so every marker built shares one material.
  static const auto glow = engine::Material::Create("NextCheckpointGlow", {0.2f, 0.95f, 1, 0.45f},
                                                    engine::Shader::Find("Unlit/Transparent"));
  // The posts are 6 tall and centred at 3, which puts their feet at the root's height. The bar's
  // width of 16.5 reaches their outer faces: 8 + 0.25 on each side.
  for (float side : {-8.0f, 8.0f}) {
    GameObject& post = engine::CreatePrimitive(beacon, engine::PrimitiveType::Cube, "Post", glow);
    post.transform.localPosition = {side, 3, 0};
    post.transform.localScale = {0.5f, 6, 0.5f};
  }
  GameObject& bar = engine::CreatePrimitive(beacon, engine::PrimitiveType::Cube, "Bar", glow);
  bar.transform.localPosition = {0, 6.2f, 0};
  bar.transform.localScale = {16.5f, 0.5f, 0.5f};
  return root.AddComponent<NextCheckpointMarker>();
}

}  // namespace content
