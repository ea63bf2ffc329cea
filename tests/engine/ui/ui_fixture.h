#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"

// Named operations of every argument kind, writing what they got into a journal.
class UiProbe : public engine::Component {
  TR_COMPONENT(UiProbe, engine::Component)
 public:
  std::vector<std::string> calls;

  void Ping() { calls.push_back("Ping"); }
  void TakeInt(int v) { calls.push_back("Int " + std::to_string(v)); }
  void TakeFloat(float v) { calls.push_back("Float " + std::to_string(v)); }
  void TakeString(std::string v) { calls.push_back("String " + v); }
  void TakeObject(engine::GameObject* o) { calls.push_back("Object " + o->name); }
};

struct UiTest : ::testing::Test {
  engine::Engine engine;
  engine::Scene& scene = engine.Scenes().CreateScene("Test");
  UiProbe& probe = scene.CreateObject("Probe").AddComponent<UiProbe>();
  engine::UiSystem& ui = engine.Get<engine::UiSystem>();

  void SetUp() override { engine::Log::Clear(); }

  // A rectangle in canvas units, placed by its lower-left corner on a
  // bottom-left anchor, so expected pixels are easy to read.
  static void PlaceAt(engine::Component& c, float x, float y, float w, float h) {
    auto* rt = c.GetComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
  }
};
