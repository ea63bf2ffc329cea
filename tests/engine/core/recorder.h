/*
 * A test component that turns engine callbacks into ordered text and simple counters for tests to
 * compare.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

// Writes every hook it receives into a shared journal as "name:Hook".
class Recorder : public engine::Component {
  TR_COMPONENT(Recorder, engine::Component)
 public:
  // Not owned. It must outlive the component, since OnDestroy writes to it too. While it is null,
  // hooks go unrecorded.
  std::vector<std::string>* journal = nullptr;
  std::string label;
  int updates = 0;
  int pings = 0;
  int lastArg = 0;

  void Note(const char* hook) {
    if (journal) journal->push_back(label + ":" + hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Counted even when there is no journal.
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Ping() { ++pings; }
  void SetValue(int v) { lastArg = v; }
};
