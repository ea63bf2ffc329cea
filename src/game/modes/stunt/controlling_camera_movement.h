#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

// A camera that travels a list of points, with a black cut-flash at each
// point and a countdown label ("2" then "1").
class ControllingCameraMovement : public engine::Component {
  TR_COMPONENT(ControllingCameraMovement, engine::Component)
 public:
  engine::Ref<engine::GameObject> MainMenuCam;
  std::vector<engine::Ref<engine::GameObject>> path;
  int currentPathObject = 0;
  int blackImageShowCounter = 0;
  float DistanceFrompoint = 1;
  engine::Ref<engine::GameObject> BlackImage;
  bool MoveCameraToNextPoint = false;
  engine::Ref<engine::Text> Counting123Text;
  engine::Ref<engine::GameObject> Cam_Pos_Start;

  void Start() override;
  void Update() override;
  void increasingPathNu();
  void EndCut();

 private:
  void Cut();
};

}  // namespace game
