#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "kits/adnet/ad_types.h"

namespace adnet {

class AdNetwork;

// A banner slot on the screen. Like a real network's view it shows itself
// once an advert has loaded, unless the app hid it.
class BannerView {
 public:
  BannerView(AdNetwork& network, int id, std::string unitId, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;
  ~BannerView();

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void SetPosition(AdPosition position);
  void Destroy();

  std::function<void()> onAdLoaded;
  std::function<void(const AdError&)> onAdLoadFailed;

  int id() const { return id_; }
  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool loaded() const { return loaded_; }
  bool visible() const { return shown_ && loaded_ && !destroyed(); }
  bool destroyed() const { return !life_->alive; }
  // Where the banner sits on a screen of that size.
  ScreenRect Rect(int screenWidth, int screenHeight) const;

  const std::shared_ptr<engine::Life>& LifeToken() const { return life_; }

 private:
  friend class AdNetwork;
  void LoadFinished(bool filled, const AdError& error);
  void NoteState();

  AdNetwork& network_;
  int id_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool shown_ = true;
  std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

// The pixel size of a banner of that kind on a screen of that size.
ScreenRect BannerSize(AdSize size, int screenWidth, int screenHeight);

}  // namespace adnet
