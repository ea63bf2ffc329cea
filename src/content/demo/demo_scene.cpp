#include "content/demo/demo_scene.h"

namespace content {

void BuildDemoScene(engine::Scene& scene) {
  engine::GameObject& ground = scene.CreateObject("Ground");
  ground.transform.localScale = {100, 1, 100};
  engine::GameObject& car = scene.CreateObject("DemoCar");
  car.tag = "Player";
  car.transform.localPosition = {0, 1, 0};
}

}  // namespace content
