/*
 * Drives the game from code: it builds an engine over a save directory and a described device,
 * then loads scenes, runs frames, feeds in taps and keys, calls component operations and reports
 * the state as JSON. The engine and the data directory are the shared state, set up in the
 * constructor and taken down in reverse by the destructor. Press works out where a button is and
 * whether a finger would reach it, then hands the point to Tap, which steps the engine. Calls that
 * can be refused return a HostResult with the reason, and a default one means success.
 */
#include "app/harness/game_host.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "app/harness/json_line.h"
#include "app/qa/qa_extensions.h"
#include "content/build_list.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/shell/control_bindings.h"

namespace app {
namespace {

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "turboramp-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so on success pattern already holds the
  // real name. On failure the empty path tells the constructor that there is no directory.
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

Json ColorJson(const engine::Color& c) {
  return Json::array({FloatJson(c.r), FloatJson(c.g), FloatJson(c.b), FloatJson(c.a)});
}

// A null object yields only "exists": false. Component keys are written only when the component is
// there, so a missing "value" means no slider, not a slider at zero.
Json ObjectJson(engine::GameObject* g) {
  Json o = {{"exists", g != nullptr}};
  if (!g) return o;
  o["active"] = g->activeSelf();
  o["activeInHierarchy"] = g->activeInHierarchy();
  if (auto* t = g->GetComponent<engine::Text>()) {
    o["text"] = t->text;
    o["textColor"] = ColorJson(t->color);
  }
  if (auto* i = g->GetComponent<engine::Image>()) {
    o["color"] = ColorJson(i->color);
    o["fill"] = FloatJson(i->fillAmount);
    o["picture"] = i->picture;
    o["imageEnabled"] = i->enabled();
  }
  if (auto* s = g->GetComponent<engine::Slider>()) o["value"] = FloatJson(s->value());
  if (auto* b = g->GetComponent<engine::Button>()) o["interactable"] = b->interactable;
  return o;
}

}  // namespace

GameHost::GameHost(HostOptions options) : options_(std::move(options)) {
  dataDir_ = options_.dataDir;
  if (dataDir_.empty()) {
    dataDir_ = MakeTempDir();
    // Only a directory made here is owned and later deleted. One passed in by the caller stays on
    // disk, so another host can open the same saves.
    ownsDataDir_ = !dataDir_.empty();
  }
  engine_ = std::make_unique<engine::Engine>();
  // Seeded before the configure hooks and any scene load, so the draws they make start from the
  // chosen seed.
  engine::Random::Seed(options_.seed);

  engine::Device& d = engine_->Get<engine::Device>();
  d.profile.systemMemoryMB = options_.memoryMB;
  d.profile.model = options_.model;
  d.profile.os = options_.os;
  d.profile.network = options_.network;
  d.profile.screenWidth = options_.screenWidth;
  d.profile.screenHeight = options_.screenHeight;

  // Without a directory the path must stay empty: joining it to the file name would give a
  // relative "saves.db" in the working directory.
  engine_->Get<engine::Store>().Open(dataDir_.empty() ? std::filesystem::path()
                                                      : dataDir_ / "saves.db");
  game::ControlBindings::Install(*engine_);
  engine_->Scenes().SetBuildList(options_.buildList.empty() ? content::BuildList()
                                                            : options_.buildList);
  // The hooks run last, so they find the device, store, bindings and build list in place and can
  // override them.
  for (auto& configure : options_.configure) configure(*engine_);
}

// The order matters: saves are flushed while the store still exists, and the engine goes before
// the directory its file lives in. The error_code form keeps a failed removal from throwing out of
// the destructor.
GameHost::~GameHost() {
  engine_->Get<engine::Store>().Flush();
  engine_.reset();
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

engine::Store& GameHost::store() {
  return engine_->Get<engine::Store>();
}
engine::Device& GameHost::device() {
  return engine_->Get<engine::Device>();
}

void GameHost::Boot() {
  engine_->Scenes().LoadScene(0);
}

HostResult GameHost::Start(std::string_view scene) {
  // A negative index means the name is not in the build list; it is refused before any load is
  // asked for.
  if (engine_->Scenes().BuildIndexOf(scene) < 0)
    return HostResult::Fail(fmt::format("unknown scene '{}'", scene));
  engine_->Scenes().LoadScene(scene);
  return {};
}

void GameHost::Wait(float seconds) {
  engine_->Advance(seconds);
}
void GameHost::Frames(int frames) {
  engine_->RunFrames(frames);
}

// The first lookup accepts inactive components too, and gives access to the type's own record. The
// preference is then the type's single instance if not destroyed, next an active component, and
// last whatever was found.
engine::Component* GameHost::FindInstance(std::string_view typeName) {
  engine::Component* any = engine_->FindComponentByType(typeName, true);
  if (!any) return nullptr;
  if (engine::Component* single = any->Type().SingleInstance(); single && !single->destroyed())
    return single;
  if (engine::Component* active = engine_->FindComponentByType(typeName, false)) return active;
  return any;
}

HostResult GameHost::Call(std::string_view typeDotOp, const engine::Arg& arg) {
  // Splitting at the last dot lets the type name hold dots itself: "a.B.Go" gives type "a.B" and
  // operation "Go". ".Go" and "Go." are both refused.
  const size_t dot = typeDotOp.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == typeDotOp.size())
    return HostResult::Fail(fmt::format("'{}' is not Type.Operation", typeDotOp));
  const std::string_view type = typeDotOp.substr(0, dot);
  const std::string_view op = typeDotOp.substr(dot + 1);
  engine::Component* target = FindInstance(type);
  if (!target) return HostResult::Fail(fmt::format("no live component of type '{}'", type));
  const engine::Operation* operation = target->Type().FindOperation(op);
  if (!operation) return HostResult::Fail(fmt::format("{} has no operation '{}'", type, op));
  if (operation->arg == engine::ArgKind::None && !arg.IsNone())
    return HostResult::Fail(
        fmt::format("{}.{} takes no argument, not '{}'", type, op, arg.ToString()));
  if (operation->arg != engine::ArgKind::None) {
    if (arg.IsNone())
      return HostResult::Fail(
          fmt::format("{}.{} needs a {} argument", type, op, engine::ArgKindName(operation->arg)));
    // This only tests that the argument converts; the operation still receives the original one.
    // Kinds without a case here accept whatever is given.
    const bool fits = [&] {
      switch (operation->arg) {
        case engine::ArgKind::Int:
          return arg.AsInt().has_value();
        case engine::ArgKind::Float:
          return arg.AsFloat().has_value();
        case engine::ArgKind::Bool:
          return arg.AsBool().has_value();
        case engine::ArgKind::Object:
          return static_cast<bool>(arg.AsObject());
        default:
          return true;
      }
    }();
    if (!fits) {
      if (operation->arg == engine::ArgKind::Object)
        return HostResult::Fail(fmt::format("unknown object '{}'", arg.ToString()));
      return HostResult::Fail(fmt::format("{}.{} takes a {} argument, not '{}'", type, op,
                                          engine::ArgKindName(operation->arg), arg.ToString()));
    }
  }
  // The lambda holds target and arg by reference, so it has to run before this method returns.
  engine_->RunOutsideFrame([&] { operation->call(*target, arg); });
  return {};
}

// Matches by address, not name, so objects sharing a name are not confused. Nothing is returned
// when the object is not in the draw list.
std::optional<engine::Vector2> GameHost::ScreenCentre(const engine::GameObject& object) {
  const engine::Vector2 screen = engine::UiSystem::ScreenSize();
  for (const engine::UiElement& e : engine_->Get<engine::UiSystem>().DrawList(screen))
    if (e.object == &object) return e.screenRect.center();
  return std::nullopt;
}

// Each check has its own message, so a failed script shows why a player could not have pressed.
// Success means the tap was delivered, not that the button's action had a given effect.
HostResult GameHost::Press(std::string_view objectName) {
  engine::GameObject* g = engine_->Scenes().Find(objectName);
  if (!g) {
    // The second lookup only tells an inactive object from a missing one.
    if (engine_->Scenes().FindAny(objectName))
      return HostResult::Fail(fmt::format("press: object '{}' is inactive", objectName));
    return HostResult::Fail(fmt::format("no active object named '{}'", objectName));
  }
  auto* button = g->GetComponent<engine::Button>();
  if (!button) return HostResult::Fail(fmt::format("object '{}' has no button", objectName));
  const std::optional<engine::Vector2> centre = ScreenCentre(*g);
  if (!centre)
    return HostResult::Fail(
        fmt::format("press: button '{}' is not on any shown canvas", objectName));
  const engine::Vector2 screen = engine::UiSystem::ScreenSize();
  // The far edges are exclusive: on a screen 1920 wide, x = 1919 is on it and x = 1920 is off.
  // Only the centre counts, so a button partly off screen can still pass.
  if (centre->x < 0 || centre->y < 0 || centre->x >= screen.x || centre->y >= screen.y)
    return HostResult::Fail(fmt::format("press: button '{}' is off screen, its centre at ({}, {})",
                                        objectName, centre->x, centre->y));
  if (!button->IsInteractable())
    return HostResult::Fail(fmt::format("press: button '{}' is not interactable", objectName));
  const auto& ui = engine_->Get<engine::UiSystem>();
  if (ui.HandlerAt(*centre, screen) != button) {
    const engine::GameObject* top = ui.RaycastTop(*centre, screen);
    return HostResult::Fail(
        fmt::format("press: button '{}' is covered: the tap at ({}, {}) is caught by '{}'",
                    objectName, centre->x, centre->y, top ? top->name : std::string("nothing")));
  }
  Tap(centre->x, centre->y);
  return {};
}

// Only NaN and infinity are refused; a tap that hits nothing still succeeds.
HostResult GameHost::Tap(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y))
    return HostResult::Fail(fmt::format("tap: ({}, {}) is not a point on the screen", x, y));
  // Down and up are spread over two frames by the input, as a finger's are.
  auto& input = engine_->Get<engine::Input>();
  input.PointerDown(x, y);
  input.PointerUp(x, y);
  // One step for the press and one for the release; with a single step the release would be left
  // for the caller's next frame.
  engine_->Step();
  engine_->Step();
  return {};
}

// Sets the value directly instead of dragging, so unlike Press it does not check whether the
// slider is covered or interactable.
HostResult GameHost::SetSlider(std::string_view objectName, float value) {
  engine::GameObject* g = engine_->Scenes().Find(objectName);
  if (!g) return HostResult::Fail(fmt::format("no active object named '{}'", objectName));
  auto* slider = g->GetComponent<engine::Slider>();
  if (!slider) return HostResult::Fail(fmt::format("object '{}' has no slider", objectName));
  engine_->RunOutsideFrame([&] { slider->SetValue(value); });
  return {};
}

void GameHost::SetInt(std::string_view key, int value) {
  store().SetInt(key, value);
}
void GameHost::SetFloat(std::string_view key, float value) {
  store().SetFloat(key, value);
}

// Pause and focus are separate signals, and neither method sends the other's.
void GameHost::Pause() {
  engine_->SetApplicationPaused(true);
}
void GameHost::Resume() {
  engine_->SetApplicationPaused(false);
}
void GameHost::Focus() {
  engine_->SetApplicationFocus(true);
}
void GameHost::Blur() {
  engine_->SetApplicationFocus(false);
}

void GameHost::Back() {
  Key(engine::KeyCode::Escape);
}

void GameHost::Key(engine::KeyCode key) {
  // A key press spans a frame, as on a device.
  auto& input = engine_->Get<engine::Input>();
  input.KeyDown(key);
  // Unlike in Tap, the step between down and up is made here, so the key is held for one whole
  // frame.
  engine_->Step();
  input.KeyUp(key);
  engine_->Step();
}

std::string GameHost::DumpJson(const std::vector<std::string>& objectNames) {
  engine::Engine& e = *engine_;
  Json scenes = Json::array();
  for (engine::Scene* s : e.Scenes().LoadedScenes()) scenes.push_back(s->Name());
  Json saved = Json::object();
  // The type is stored beside the value, so an int 3 and a float 3 stay distinct in the dump.
  for (const engine::Store::Entry& entry : store().All())
    saved[entry.key] = {
        {"type", entry.isFloat ? "float" : "int"},
        {"value", entry.isFloat ? FloatJson(entry.floatValue) : Json(entry.intValue)}};
  Json d = {{"time", FloatJson(e.GetTime().time)},
            {"realtime", FloatJson(e.GetTime().unscaledTime)},
            {"timeScale", FloatJson(e.GetTime().timeScale)},
            {"listenerVolume", FloatJson(engine::AudioListener::volume())},
            {"audioPaused", engine::AudioListener::pause()},
            {"scenes", std::move(scenes)},
            {"store", std::move(saved)}};
  std::vector<qa::DumpSection> sections;
  qa::AddExtraDumpSections(sections);
  // An extra section whose key is already present replaces that entry, while links, log and
  // objects are written afterwards and win over a section of the same name.
  for (const qa::DumpSection& s : sections) d[s.key] = s.json(e);
  d["links"] = device().OpenedLinks();
  Json log = Json::array();
  for (const engine::LogLine& l : engine::Log::Lines()) log.push_back(l.text);
  d["log"] = std::move(log);
  Json objects = Json::object();
  // Each requested name gets an entry even when nothing is found, and a repeated name ends up as
  // one key.
  for (const std::string& name : objectNames)
    objects[name] = ObjectJson(qa::FindObject(e.Scenes(), name));
  d["objects"] = std::move(objects);
  return JsonLine(d);
}

}  // namespace app
