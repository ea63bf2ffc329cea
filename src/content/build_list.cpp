#include "content/build_list.h"

#include "content/demo/demo_scene.h"
#include "content/main_menu/main_menu_scene.h"
#include "content/open_world/open_world_scene.h"
#include "content/open_world_race/race_scenes.h"
#include "content/placeholders/placeholder_scene.h"
#include "content/puzzle/puzzle_scenes.h"
#include "content/startup/startup_scene.h"

namespace content {

// Index 0 starts the game and index 1 is the main menu: the start-up scene
// loads the menu by index. The other scenes are loaded by name.
std::vector<engine::BuildEntry> BuildList() {
  return {
      {"Startup", BuildStartupScene},
      {"MainMenu", BuildMainMenuScene},
      {"Game", BuildStuntPlaceholder},
      {"HurdelMode", TitlePlaceholder("HurdelMode")},
      {"SecondMode", BuildRacePlaceholder},
      {"DerbyMode", TitlePlaceholder("DerbyMode")},
      {"OpenWorld", BuildOpenWorldScene},
      {"Day TimeGreenLand", BuildDayTimeGreenLandScene},
      {"NightRaceTrack", BuildNightRaceTrackScene},
      {"BikeMode", TitlePlaceholder("BikeMode")},
      {"BikeFreeMode", TitlePlaceholder("BikeFreeMode")},
      {"Scene Day Bike", TitlePlaceholder("Scene Day Bike")},
      {"CarFreeMode", TitlePlaceholder("CarFreeMode")},
      {"SelectPack", BuildSelectPackScene},
      {"SelectLevel", BuildSelectLevelScene},
      {"Main", BuildPuzzleBoardScene},
      {"LoadingScene", BuildPuzzleLoadingScene},
      {"FirstModeLevelFinishAnim", TitlePlaceholder("FirstModeLevelFinishAnim")},
      {"DriftLevelNu", BuildDriftLevelScene},
      {"ParkingLevelNu", BuildParkingLevelScene},
      {"Demo", BuildDemoScene},
  };
}

}  // namespace content
