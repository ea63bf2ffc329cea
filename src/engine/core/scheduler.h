#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace engine {

class Component;

enum class Clock { Game, Real };

// Calls by operation name at a time on the game or the real clock. Due calls
// fire after Update in the order of their time, then of scheduling.
class Scheduler {
 public:
  void Schedule(Component& owner, std::string op, float delay, float repeatRate, Clock clock);
  void Cancel(const Component& owner);
  void Cancel(const Component& owner, std::string_view op);
  bool IsPending(const Component& owner) const;
  bool IsPending(const Component& owner, std::string_view op) const;
  size_t PendingCount() const { return live_; }

  void RunDue(const TimeState& time);
  void Clear();

 private:
  struct Entry {
    Component* owner = nullptr;
    std::shared_ptr<Life> life;
    std::string op;
    double due = 0;
    float repeat = 0;
    Clock clock = Clock::Game;
    uint64_t seq = 0;
    bool live = false;
  };
  struct HeapItem {
    double due;
    uint64_t seq;
    uint32_t slot;
    bool operator>(const HeapItem& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  using Heap = std::priority_queue<HeapItem, std::vector<HeapItem>, std::greater<>>;

  void Push(uint32_t slot);
  void Kill(uint32_t slot);
  void RunClock(Heap& heap, double now, uint64_t seqLimit);

  std::vector<Entry> entries_;
  std::vector<uint32_t> free_;
  Heap gameHeap_, realHeap_;
  uint64_t nextSeq_ = 0;
  size_t live_ = 0;
};

}  // namespace engine
