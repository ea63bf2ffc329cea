/*
 * Fires named calls on components once they are due on the game or the real clock. The data sits
 * in reusable slots, while one min-heap per clock orders small items that point at them.
 * Cancelling frees a slot but leaves its heap item behind; RunClock later discards that item
 * because the slot is dead or its sequence number or due time no longer matches.
 */
#include "engine/core/scheduler.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {
namespace {
// Frames of 1/60 s summed in floating point land a hair short of round times.
constexpr double kEpsilon = 1e-6;
}  // namespace

void Scheduler::Schedule(Component& owner, std::string op, float delay, float repeatRate,
                         Clock clock) {
  const TimeState& t = Engine::Current().GetTime();
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[slot];
  e.owner = &owner;
  // The token tells RunClock whether the owner still exists without following the owner pointer.
  e.life = owner.LifeToken();
  e.op = std::move(op);
  e.due = (clock == Clock::Game ? t.time : t.unscaledTime) + (delay > 0 ? delay : 0);
  e.repeat = repeatRate;
  e.clock = clock;
  e.seq = nextSeq_++;
  e.live = true;
  ++live_;
  Push(slot);
}

void Scheduler::Push(uint32_t slot) {
  const Entry& e = entries_[slot];
  (e.clock == Clock::Game ? gameHeap_ : realHeap_).push({e.due, e.seq, slot});
}

void Scheduler::Kill(uint32_t slot) {
  Entry& e = entries_[slot];
  if (!e.live) return;
  e.live = false;
  e.owner = nullptr;
  e.life.reset();
  e.op.clear();
  free_.push_back(slot);
  --live_;
}

void Scheduler::Cancel(const Component& owner) {
  for (uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].live && entries_[i].owner == &owner) Kill(i);
}

void Scheduler::Cancel(const Component& owner, std::string_view op) {
  for (uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].live && entries_[i].owner == &owner && entries_[i].op == op) Kill(i);
}

bool Scheduler::IsPending(const Component& owner) const {
  for (const Entry& e : entries_)
    if (e.live && e.owner == &owner) return true;
  return false;
}

bool Scheduler::IsPending(const Component& owner, std::string_view op) const {
  for (const Entry& e : entries_)
    if (e.live && e.owner == &owner && e.op == op) return true;
  return false;
}

void Scheduler::RunClock(Heap& heap, double now, uint64_t seqLimit) {
  std::vector<HeapItem> later;
  while (!heap.empty() && heap.top().due <= now + kEpsilon) {
    const HeapItem item = heap.top();
    heap.pop();
    Entry& e = entries_[item.slot];
    if (!e.live || e.seq != item.seq || e.due != item.due) continue;  // stale
    if (!e.life || !e.life->alive) {
      Kill(item.slot);
      continue;
    }
    // Such items go back only after the loop; pushed at once, they would be popped again in the
    // same pass.
    if (e.seq >= seqLimit) {  // scheduled during this pass: next frame
      later.push_back(item);
      continue;
    }
    Component* owner = e.owner;
    // Copied because Kill clears the entry, and the call itself may schedule more and reallocate
    // entries_.
    const std::string op = e.op;
    if (e.repeat > 0) {
      // Counting from the due time, not from now, keeps the rhythm. A call due at 1.0 with a
      // repeat of 0.5 that runs at 1.2 is next due at 1.5. If that is already past, it still fires
      // once per pass and catches up over later passes.
      e.due += e.repeat;
      if (e.due <= now + kEpsilon)
        later.push_back({e.due, e.seq, item.slot});
      else
        heap.push({e.due, e.seq, item.slot});
    } else {
      Kill(item.slot);
    }
    owner->Call(op);
  }
  for (const HeapItem& h : later) heap.push(h);
}

void Scheduler::RunDue(const TimeState& time) {
  // Both clocks share this limit, so a real-time call scheduled by a game-time call also waits for
  // the next pass.
  const uint64_t limit = nextSeq_;
  RunClock(gameHeap_, time.time, limit);
  RunClock(realHeap_, time.unscaledTime, limit);
}

void Scheduler::Clear() {
  entries_.clear();
  free_.clear();
  gameHeap_ = {};
  realHeap_ = {};
  live_ = 0;
}

}  // namespace engine
