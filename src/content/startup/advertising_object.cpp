/*
 * Builds one inactive root object that carries the advert service, the facade in front of it and a
 * dark overlay with the word Advert. The root is switched off before its components are added, so
 * they are not awake while the settings are copied in and the references joined. The facade refers
 * to both the service and the overlay, so it is filled last. The start-up scene builders call this
 * inside their own build, so the BeginBuild and EndBuild pairs nest.
 */
#include "content/startup/advertising_object.h"

#include "content/settings/startup_settings.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/ads/admanager.h"
#include "game/ads/admob_ads.h"

namespace content {

namespace {
void Configure(game::AdmobAds& ads, const AdServiceSettings& s) {
  ads.appOpenAdID = s.appOpenAdID;
  ads.topCenterBannerID = s.topCenterBannerID;
  ads.topCenterBannerIDPotrait = s.topCenterBannerIDPotrait;
  ads.mediumRectangleBannerID = s.mediumRectangleBannerID;
  ads.interstitialAdID = s.interstitialAdID;
  ads.rewardedAdID = s.rewardedAdID;
  ads.rewardedInterstitialAdID = s.rewardedInterstitialAdID;
  ads.devicesList = s.devicesList;
  ads.ExcludeDevices = s.ExcludeDevices;
  ads.memoryLimit = s.memoryLimit;
  ads.rewardedAdMemoryLimit = s.rewardedAdMemoryLimit;
  ads.rewardedAds = s.rewardedAds;
  ads.rewardedInterAds = s.rewardedInterAds;
  ads.appOpen = s.appOpen;
  ads.smallBanner = s.smallBanner;
  ads.rectangleBanner = s.rectangleBanner;
}

engine::GameObject& BuildLoadingCanvas(engine::Scene& scene, engine::GameObject& parent) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "LoadingCanvas");
  canvas.sortingOrder = 100;  // above every scene's own UI
  engine::GameObject& g = canvas.gameObject();
  engine::MakePanel(g, "LoadingBackground", {0, 0, 0, 0.85f});
  engine::MakeText(g, "LoadingText", "Advert", 40).alignment = engine::TextAnchor::MiddleCenter;
  g.SetParent(&parent, false);
  // The overlay is off on its own account, so waking the root leaves it hidden until it is
  // switched on itself.
  g.SetActive(false);
  return g;
}
}  // namespace

engine::GameObject& BuildAdvertisingObject(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  e.BeginBuild();
  engine::GameObject& root = scene.CreateObject("adsManager");
  root.SetActive(false);
  auto& ads = root.AddComponent<game::AdmobAds>();
  Configure(ads, Startup().ads);
  auto& facade = root.AddComponent<game::admanager>();
  facade.admob = engine::Ref<game::AdmobAds>(ads);
  facade.LoadingCanvas = engine::Ref<engine::GameObject>(BuildLoadingCanvas(scene, root));
  e.EndBuild();
  return root;
}

}  // namespace content
