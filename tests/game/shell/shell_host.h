/*
 * Gathers options, builds a GameHost from them and offers short lookups into its engine. Ads and
 * Configure have to come before Make or Boot, which hand the options over; the lookups need a host
 * and so come after.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/harness/game_host.h"
#include "engine/core/log.h"
#include "kits/adnet/ad_network.h"

// The real game, headless, with the ads network and the device set up the
// way a test needs before anything starts.
struct ShellHost {
  app::HostOptions options;
  // Null until Make runs; a further Make replaces the host and ends references into the old one.
  std::unique_ptr<app::GameHost> host;

  ShellHost() { engine::Log::Clear(); }

  ShellHost& Ads(std::function<void(adnet::AdNetworkSettings&)> set) {
    options.configure.push_back(
        [set](engine::Engine& e) { set(e.Get<adnet::AdNetwork>().settings); });
    return *this;
  }
  ShellHost& Configure(std::function<void(engine::Engine&)> hook) {
    options.configure.push_back(std::move(hook));
    return *this;
  }
  app::GameHost& Make() {
    host = std::make_unique<app::GameHost>(options);
    return *host;
  }
  app::GameHost& Boot() {
    Make().Boot();
    return *host;
  }

  adnet::AdNetwork& Net() { return host->engine().Get<adnet::AdNetwork>(); }
  std::string Scene() {
    engine::Scene* s = host->engine().Scenes().ActiveScene();
    return s ? s->Name() : "";
  }
  engine::GameObject* Object(std::string_view name) {
    return host->engine().Scenes().FindAny(name);
  }
  bool Active(std::string_view name) {
    engine::GameObject* g = Object(name);
    // A missing object also counts as inactive, so false does not prove that it exists.
    return g && g->activeInHierarchy();
  }
};
