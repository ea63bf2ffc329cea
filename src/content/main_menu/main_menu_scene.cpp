/*
 * Builds the main menu scene: the menu manager, the garage with its showroom, the sounds, and a
 * canvas that holds the panels. The manager's panel controllers are the meeting point: the Wire
 * functions fill their fields with garage objects, car data, links and audio sources before any
 * panel is filled. MakePanels then creates the empty panels, and a MenuBuild carries them with the
 * manager, neon and garage through the menu builders, which run one after another.
 */
#include "content/main_menu/main_menu_scene.h"

#include "content/cars/car_catalog.h"
#include "content/customization/body_entries.h"
#include "content/customization/neon_colors.h"
#include "content/customization/window_tints.h"
#include "content/garage/garage_builder.h"
#include "content/main_menu/menu_data.h"
#include "content/main_menu/menu_icons.h"
#include "content/main_menu/menu_parts.h"
#include "content/main_menu/menu_widgets.h"
#include "content/main_menu/top_banner_inset.h"
#include "content/settings/links.h"
#include "content/sound/scene_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/menu/menu_customization.h"
#include "game/menu/menu_drivers.h"
#include "game/menu/menu_garage.h"
#include "game/menu/menu_garage_light.h"
#include "game/menu/menu_links.h"
#include "game/shell/calm_frame_rate.h"

namespace content {

using engine::GameObject;
using menu::MenuBuild;
using menu::MenuPanels;

namespace {

// Every top-level panel, in drawing order; all but the main panel start hidden.
MenuPanels MakePanels(GameObject& canvas) {
  using menu::Group;
  using menu::Screen;
  namespace pal = menu::palette;
  // The panels are created here as empty shells, and the menu builders fill them later. Their
  // order in this function is their drawing order, so moving a line changes which panel covers
  // which.
  MenuPanels p;
  p.home = &Group(canvas, "MainMenuPanel");
  p.characters = &Group(canvas, "CharacterPanel");
  // Opaque: a panel over another must not let the one below show through.
  constexpr engine::Color kFull{0.05f, 0.06f, 0.1f, 1};
  // Dialogues over the garage dim it, and let the car show through.
  constexpr engine::Color kOverGarage{0, 0, 0, 0.45f};
  constexpr engine::Color kOverGarageBox{pal::kDialog.r, pal::kDialog.g, pal::kDialog.b, 0.75f};
  p.modeSelectionCarer = &Screen(canvas, "modeSelectionCarer", kFull);
  p.modeSelection = &Screen(canvas, "modeSelection", kFull);
  p.hurdleLevels = &Screen(canvas, "HurdleLevelsPanel", kFull);
  p.raceLevels = &Screen(canvas, "RaceLevelsPanel", kFull);
  p.derbyLevels = &Screen(canvas, "DerbyLevelsPanel", kFull);
  p.openWorld = &Screen(canvas, "OpenWorldPanel", kFull);
  p.bike = &Screen(canvas, "BikePanel", kFull);
  p.newMode = &Screen(canvas, "newModepanel", kOverGarage);
  p.mode = &Screen(canvas, "modepanel");
  p.selectFromStart = &Screen(canvas, "SelectfromStart", kOverGarage);
  p.settings = &Screen(canvas, "settingPanel", {0, 0, 0, 0.6f});
  p.wantToBuyColor = &Screen(canvas, "WantToBuyColorPanel", kOverGarage);
  // A box of its own size instead of a full Screen, so the rest of the menu stays in view around
  // the message.
  p.purchaseMessage = &menu::Box(canvas, "insufficeintCoinsPanel", menu::kCentre, {0, 40},
                                 {600, 120}, kOverGarageBox);
  p.exit = &Screen(canvas, "exitpanel", kOverGarage);
  p.normalLoading = &Screen(canvas, "normalLoading", {0, 0, 0, 0.85f});
  p.loading = &Screen(canvas, "LoadingPanel", {0.05f, 0.06f, 0.1f, 1});
  p.puzzleLoad = &Screen(canvas, "puzzleLoad", {0.05f, 0.06f, 0.1f, 1});
  // The insets are handed their canvas here. A new panel that needs one must join this list, and
  // the list below as well if it is to start hidden.
  for (GameObject* panel : {p.home, p.characters, p.modeSelectionCarer, p.modeSelection,
                            p.hurdleLevels, p.raceLevels, p.derbyLevels, p.openWorld, p.bike})
    panel->AddComponent<menu::TopBannerInset>().canvas =
        engine::Ref<engine::Canvas>(*canvas.GetComponent<engine::Canvas>());
  for (GameObject* panel :
       {p.characters, p.modeSelectionCarer, p.modeSelection, p.hurdleLevels, p.raceLevels,
        p.derbyLevels, p.openWorld, p.bike, p.newMode, p.mode, p.selectFromStart, p.settings,
        p.wantToBuyColor, p.purchaseMessage, p.exit, p.normalLoading, p.loading, p.puzzleLoad})
    panel->SetActive(false);
  return p;
}

// The `music` flag sets looping and playing on awake together, so a source made without it stays
// silent until something plays it.
engine::Ref<engine::AudioSource> Sound(engine::Scene& scene, const char* name, const char* clip,
                                       bool music) {
  GameObject& g = scene.CreateObject(name);
  auto& source = g.AddComponent<engine::AudioSource>();
  source.clip = clip;
  source.loop = music;
  source.playOnAwake = music;
  return engine::Ref<engine::AudioSource>(source);
}

// Copies the references BuildGarage returned to the controllers that use them, so the garage has
// to be built first. They are split by use: spawning, camera and garage go to MenuGarage, the
// light to MenuGarageLight and the two camera targets to MenuCustomization.
void WireGarage(game::MainMenuManager& m, const GarageRefs& garage) {
  game::MenuGarage& menuGarage = m.PanelController<game::MenuGarage>();
  menuGarage.SpawnObject = garage.SpawnObject;
  menuGarage.CameraScript = garage.CameraScript;
  m.PanelController<game::MenuGarageLight>().directionlight = garage.directionlight;
  game::MenuCustomization& looks = m.PanelController<game::MenuCustomization>();
  looks.TyreCameraTarget = garage.TyreCameraTarget;
  looks.NeonCameraTarget = garage.NeonCameraTarget;
  menuGarage.Garage = garage.Garage;
  menuGarage.garageSwitchSecondsLarge = menu::kViewSwitchSecondsLarge;
  menuGarage.garageSwitchSecondsSmall = menu::kViewSwitchSecondsSmall;
}

// The cars' templates, prices and shared looks, and the paint shop's entries.
void WireCarData(game::MainMenuManager& m, game::ControllingCarCustomization& neon) {
  // Fills three places from the one catalog: MenuGarage with templates and prices,
  // MenuCustomization with body and window looks, and the neon with its materials and colours.
  // Cars and neon share the same kItemPrice.
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  const CarCatalog& catalog = CarCatalog::Current();
  garage.PlayerVehicles = catalog.Templates();
  garage.CarUnlockingPoints = CarUnlockingPoints();
  garage.itemPrice = menu::kItemPrice;
  game::MenuCustomization& looks = m.PanelController<game::MenuCustomization>();
  looks.CarsMAterial = catalog.BodyMaterials();
  looks.CarsDefaultTextures = catalog.DefaultTextures();
  looks.WindowCarsMAterial = catalog.WindowMaterials();
  looks.WindowColors = WindowTints();
  // Emptied first, so the list holds just the entries added below, in the order of BodyEntries.
  looks.vehiclebodyTexture.clear();
  engine::Graphics& graphics = engine::Graphics::Current();
  // An entry without a texture still gets its place in the list; only the registration is skipped
  // for it.
  for (const BodyEntry& entry : BodyEntries()) {
    looks.vehiclebodyTexture.push_back({entry.bodyclor, entry.bodytexture});
    // The skins' swatches show the skins themselves.
    if (entry.bodytexture) graphics.RegisterTexture(entry.bodytexture);
  }
  neon.NeonMaterial = catalog.NeonMaterials();
  neon.colors = NeonColors();
  neon.neonPrice = menu::kItemPrice;
  // The neon refers to the manager, and the garage controller below refers to the neon, so both
  // objects must exist before this function is called.
  neon.mainmenu = engine::Ref<game::MainMenuManager>(m);
  garage.carCustomization = engine::Ref<game::ControllingCarCustomization>(neon);
}

// Only fills in the addresses from the link settings; nothing is opened here.
void WireLinks(game::MainMenuManager& m) {
  const LinkSettings& links = Links();
  auto& out = m.PanelController<game::MenuLinks>();
  out.rateUsLink = links.rateUs;
  out.facebookLink = links.facebook;
  out.privacyPolicyLink = links.privacyPolicy;
  out.moreGamesLink = links.moreGames;
  out.promotionLinks = links.menuPromotions;
  out.aPromoLinks = links.aPromo;
}

// The click, back and music sources belong to the manager, while the two "next" sounds go to the
// controllers of the garage and the drivers. Only the music is made to loop and to start by
// itself.
void WireSounds(engine::Scene& scene, game::MainMenuManager& m) {
  m.BackGroundMusic = Sound(scene, "BackGroundMusic", "menu_music", true);
  m.ButtonClickSound = Sound(scene, "ButtonClickSound", "button_click", false);
  m.ButtonBackSound = Sound(scene, "ButtonBackSound", "button_back_click", false);
  m.PanelController<game::MenuGarage>().carNextButtonClick =
      Sound(scene, "carNextButtonClick", "car_next_click", false);
  m.PanelController<game::MenuDrivers>().charNextButtonClick =
      Sound(scene, "charNextButtonClick", "char_next_click", false);
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  // Opens the build that EndBuild closes on the last line. Everything in the scene is created
  // between the two, so an early return added in between would have to call EndBuild as well.
  e.BeginBuild();
  // Done ahead of the panels, so the icons are registered by the time the builders run.
  menu::RegisterMenuIcons();
  // The menu starts first, so the neon and the garage read what it set up.
  auto& menuManager = scene.CreateObject("MainMenuManager").AddComponent<game::MainMenuManager>();
  menuManager.gameObject().AddComponent<game::CalmFrameRate>();
  auto& neon = scene.CreateObject("ControllingCarCustomization")
                   .AddComponent<game::ControllingCarCustomization>();
  // Kept to the end of the function, as the wiring, the drag area and the MenuBuild all take
  // references from it.
  GarageRefs garage = BuildGarage(scene);
  WireGarage(menuManager, garage);
  // The showroom is a separate object from the garage, which is why WireGarage does not set it.
  menuManager.PanelController<game::MenuGarage>().MainMenuEnviornment = &menu::BuildShowroom(scene);
  WireCarData(menuManager, neon);
  WireLinks(menuManager);
  WireSounds(scene, menuManager);

  engine::Canvas& canvas = engine::MakeCanvas(scene, "Canvas");
  // Every panel is laid out at 1280 x 720 and anchored to its edges, so on
  // any screen shape the canvas holds that much and the panels spread out.
  canvas.scaleMode = engine::CanvasScaleMode::ExpandToFit;
  // The camera script may be missing, and then there is no drag area. It goes on the canvas ahead
  // of the panels, which follow in drawing order.
  if (garage.CameraScript) BuildGarageDragArea(canvas.gameObject(), *garage.CameraScript);
  // MakePanels runs while this is put together, so all the panels exist before the first builder
  // starts, and a builder can refer to a panel that a later one fills.
  MenuBuild b{
      scene, menuManager, neon, canvas.gameObject(), garage, MakePanels(canvas.gameObject())};
  menu::BuildHome(b);
  menu::BuildModes(b);
  menu::BuildCharacters(b);
  menu::BuildSettings(b);
  menu::BuildDialogs(b);
  // Comes after WireSounds and the builders, so the manager's sources are set and the panels are
  // filled when it runs.
  sound::WireMenuSounds(scene, menuManager);
  e.EndBuild();
}

}  // namespace content
