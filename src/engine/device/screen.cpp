/*
 * Static access to the running engine's Device for screen size, orientation and sleep timeout.
 * Each call looks the device up afresh; when there is none, Device::Current logs an error, setters
 * do nothing and getters return a default.
 */
#include "engine/device/screen.h"

namespace engine {

int Screen::width() {
  const Device* d = Device::Current("Screen.width");
  // A temporary profile supplies the default, 1280, so the number is kept in one place.
  return d ? d->ScreenWidth() : DeviceProfile{}.screenWidth;
}

int Screen::height() {
  const Device* d = Device::Current("Screen.height");
  return d ? d->ScreenHeight() : DeviceProfile{}.screenHeight;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (Device* d = Device::Current("Screen.SetResolution"))
    d->SetResolution(width, height, fullScreen);
}

ScreenOrientation Screen::orientation() {
  const Device* d = Device::Current("Screen.orientation");
  return d ? d->orientation : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  if (Device* d = Device::Current("Screen.SetOrientation")) d->orientation = orientation;
}

int Screen::sleepTimeout() {
  const Device* d = Device::Current("Screen.sleepTimeout");
  return d ? d->sleepTimeout : Device::kSystemSetting;
}

void Screen::SetSleepTimeout(int seconds) {
  if (Device* d = Device::Current("Screen.SetSleepTimeout")) d->sleepTimeout = seconds;
}

}  // namespace engine
