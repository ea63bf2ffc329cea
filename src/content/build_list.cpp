/*
 * Makes the table that pairs a scene's name with the function that builds it. The fixed scenes
 * come first, the stunt tracks are appended, and a last pass wraps the builders, so that pass must
 * stay at the end to cover the tracks too.
 */
#include "content/build_list.h"

#include "content/bike/bike_mode_scene.h"
#include "content/car_free/car_free_mode_scene.h"
#include "content/demo/demo_scene.h"
#include "content/derby/derby_scene.h"
#include "content/main_menu/main_menu_scene.h"
#include "content/open_world/open_world_scene.h"
#include "content/open_world_race/race_scenes.h"
#include "content/placeholders/placeholder_scene.h"
#include "content/puzzle/puzzle_scenes.h"
#include "content/race/race_scene.h"
#include "content/startup/startup_scene.h"
#include "content/stunt/game_scene.h"
#include "content/stunt/stunt_levels.h"
#include "game/shell/comfort_prefs.h"

namespace content {

// Index 0 starts the game and index 1 is the main menu: the start-up scene
// loads the menu by index. The other scenes are loaded by name.
std::vector<engine::BuildEntry> BuildList() {
  // A position here is a build index, so new scenes go after the first two rows. Names are matched
  // as text, odd spelling and spaces included, and changing one means changing its callers.
  // TitlePlaceholder and RaceExtraScene are called while the table is made, and what they return
  // is the builder.
  std::vector<engine::BuildEntry> list = {
      {"Startup", BuildStartupScene},
      {"MainMenu", BuildMainMenuScene},
      {"Game", BuildGameScene},
      {"HurdelMode", TitlePlaceholder("HurdelMode")},
      {"SecondMode", BuildRaceScene},
      {"DerbyMode", BuildDerbyScene},
      {"OpenWorld", BuildOpenWorldScene},
      {"Day TimeGreenLand", BuildDayTimeGreenLandScene},
      {"NightRaceTrack", BuildNightRaceTrackScene},
      {"BikeMode", BuildBikeModeScene},
      {"BikeFreeMode", BuildBikeFreeModeScene},
      {"Scene Day Bike", BuildSceneDayBike},
      {"CarFreeMode", BuildCarFreeModeScene},
      {"SelectPack", BuildSelectPackScene},
      {"SelectLevel", BuildSelectLevelScene},
      {"Main", BuildPuzzleBoardScene},
      {"LoadingScene", BuildPuzzleLoadingScene},
      {"FirstModeLevelFinishAnim", BuildFinishAnimScene},
      {"DriftLevelNu", BuildDriftLevelScene},
      {"ParkingLevelNu", BuildParkingLevelScene},
      {"Demo", BuildDemoScene},
      {"Level1NavMeshNew", RaceExtraScene("Level1NavMeshNew")},
      {"Level4NavMesh", RaceExtraScene("Level4NavMesh")},
      {"Level5NavMesh", RaceExtraScene("Level5NavMesh")},
      {"Level6NavMesh", RaceExtraScene("Level6NavMesh")},
      {"Level7NavMesh", RaceExtraScene("Level7NavMesh")},
      {"Level8NavMesh", RaceExtraScene("Level8NavMesh")},
      {"Level9NavMesh", RaceExtraScene("Level9NavMesh")},
      {"Level10NavMesh", RaceExtraScene("Level10NavMesh")},
  };
  // The stunt tracks, loaded over "Game".
  for (engine::BuildEntry& track : StuntTrackScenes()) list.push_back(std::move(track));
  // The saved comfort settings reach a scene however the game got there.
  for (engine::BuildEntry& entry : list)
    entry.build = [build = std::move(entry.build)](engine::Scene& scene) {
      // Runs at each scene build, not once when the list is made, and before the scene's own
      // builder so that the settings are loaded by then. The lambda owns the moved builder and
      // keeps no reference into the list.
      game::LoadComfortPrefs();
      build(scene);
    };
  return list;
}

}  // namespace content
