#include "engine/device/device.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kOpener = "xdg-open";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// A refused link may hold anything; the log gets it with control bytes escaped.
std::string Printable(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f)
      out += static_cast<char>(c);
    else
      out += fmt::format("\\x{:02x}", c);
  }
  return out;
}

}  // namespace

Device* Device::Current(std::string_view caller) {
  if (Engine::HasCurrent()) return &Engine::Current().Get<Device>();
  Log::Errorf("{} with no engine running; ignored", caller);
  return nullptr;
}

Device::~Device() {
  // Openers still running when we go are reaped by init after we exit.
  ReapOpeners();
}

void Device::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Log::Errorf("Device: SetResolution({}, {}) ignored: the size must be positive", width, height);
    return;
  }
  profile.screenWidth = width;
  profile.screenHeight = height;
  fullScreen_ = fullScreen;
  pendingResolution_ = ResolutionRequest{width, height, fullScreen};
}

std::optional<ResolutionRequest> Device::TakeResolutionRequest() {
  auto request = pendingResolution_;
  pendingResolution_.reset();
  return request;
}

bool Device::IsOpenableLink(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  // Printable ASCII only: no spaces, no control bytes, nothing an opener could split.
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  return !rest.empty() && rest.find_first_of("/?#") != 0;  // a host comes first
}

bool Device::OpenURL(std::string_view url) {
  ReapOpeners();
  if (!IsOpenableLink(url)) {
    Log::Errorf("Device: OpenURL refused \"{}\": only http and https links are opened",
                Printable(url));
    return false;
  }
  openedLinks_.emplace_back(url);
  if (openLinksInBrowser) StartOpener(openedLinks_.back());
  return true;
}

void Device::StartOpener(const std::string& url) {
  // Straight to the opener with the link as one argument: no shell ever sees it.
  std::string program = kOpener;
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, kOpener, nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    Log::Errorf("Device: could not start {} for \"{}\": {}", kOpener, url, std::strerror(rc));
    return;
  }
  openers_.push_back(pid);
}

void Device::ReapOpeners() {
  // Only our own children, by id, so nobody else's exit status is taken.
  auto finished = [](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno != EINTR);
  };
  openers_.erase(std::remove_if(openers_.begin(), openers_.end(), finished), openers_.end());
}

}  // namespace engine
