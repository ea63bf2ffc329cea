#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/subsystem.h"

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, AutoRotation };

enum class ActivityIndicatorStyle { Small, Large, DontShow };

// What the game may ask about the machine it runs on. The desktop fills it
// from the real machine; tests and qa set it.
struct DeviceProfile {
  int systemMemoryMB = 4096;
  std::string model = "Desktop";
  std::string os = "Linux";
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
  int screenWidth = 1280;
  int screenHeight = 720;
};

// A resolution change the game asked for, for the front end to apply.
struct ResolutionRequest {
  int width;
  int height;
  bool fullScreen;
};

// The device the game runs on: its profile, the screen, the activity
// indicator and links opened in the browser.
class Device : public Subsystem {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  // The running engine's device; null, with a logged error, when none runs.
  static Device* Current(std::string_view caller);

  Device() = default;
  ~Device() override;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  DeviceProfile profile;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  // Seconds of inactivity before the screen dims, or kNeverSleep / kSystemSetting.
  int sleepTimeout = kSystemSetting;
  // Only the desktop game sets this; elsewhere links are recorded, not opened.
  bool openLinksInBrowser = false;

  int SystemMemorySize() const { return profile.systemMemoryMB; }
  const std::string& DeviceModel() const { return profile.model; }
  const std::string& OperatingSystem() const { return profile.os; }
  NetworkReachability Reachability() const { return profile.network; }

  int ScreenWidth() const { return profile.screenWidth; }
  int ScreenHeight() const { return profile.screenHeight; }
  bool FullScreen() const { return fullScreen_; }
  // Takes effect in the screen size at once; the front end picks up the request.
  void SetResolution(int width, int height, bool fullScreen);
  std::optional<ResolutionRequest> TakeResolutionRequest();

  void SetActivityIndicatorStyle(ActivityIndicatorStyle style) { indicatorStyle_ = style; }
  ActivityIndicatorStyle GetActivityIndicatorStyle() const { return indicatorStyle_; }
  void StartActivityIndicator() { indicatorRunning_ = true; }
  void StopActivityIndicator() { indicatorRunning_ = false; }
  bool ActivityIndicatorRunning() const { return indicatorRunning_; }
  bool ActivityIndicatorShown() const {
    return indicatorRunning_ && indicatorStyle_ != ActivityIndicatorStyle::DontShow;
  }

  // Accepts http and https links only; false, with a logged error, otherwise.
  bool OpenURL(std::string_view url);
  const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }
  static bool IsOpenableLink(std::string_view url);

  // Browser openers started and not yet reaped.
  size_t RunningOpeners() const { return openers_.size(); }
  void ReapOpeners();

  void OnFrameEnd() override { ReapOpeners(); }

 private:
  void StartOpener(const std::string& url);

  bool fullScreen_ = false;
  std::optional<ResolutionRequest> pendingResolution_;
  ActivityIndicatorStyle indicatorStyle_ = ActivityIndicatorStyle::DontShow;
  bool indicatorRunning_ = false;
  std::vector<std::string> openedLinks_;
  std::vector<pid_t> openers_;
};

}  // namespace engine
