#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/sequence/co.h"

namespace eng {

class Component;

// Runs the waiting sequences and delayed calls at one point of the frame.
// Items become due on the first frame whose time is at least their start
// plus their delay; due items run by due time, then by start order. An item
// made while the stage runs waits for the next frame, and a sequence's wait
// always lasts at least one frame, so nothing runs twice in one stage.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  RoutineId Start(Component* owner, Co sequence);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;

  void AddInvoke(Component* owner, const std::string& name, double delay, double repeat, std::function<void()> call);
  void CancelInvoke(const Component* owner, const std::string* name);  // null name: all
  bool IsInvoking(const Component* owner, const std::string* name) const;

  // Called by the awaiters of co.h.
  enum class Clock { Scaled, Unscaled };
  void ResumeAfter(Co::Handle h, double seconds, Clock clock);
  void ResumeWhen(Co::Handle h, std::function<bool()> condition);
  void ResumeNextFrame(Co::Handle h);

  // The frame's stage: runs what is due now.
  void RunDue(double scaledNow, double unscaledNow, int64_t frame);
  // Sets the clock that new items are measured against.
  void SetNow(double scaledNow, double unscaledNow, int64_t frame);

  size_t PendingCount() const;

  static Scheduler& Current();

 private:
  struct Routine;
  struct Item;
  Routine* FindRoutine(RoutineId id) const;
  void Resume(Routine& routine, co::coroutine_handle<> handle);
  void Finish(Routine& routine);
  void Push(std::unique_ptr<Item> item);
  bool IsDue(const Item& item) const;
  void Compact();

  std::vector<std::unique_ptr<Routine>> routines_;
  std::vector<std::unique_ptr<Item>> items_;
  double scaledNow_ = 0, unscaledNow_ = 0;
  int64_t frame_ = 0;
  uint64_t stage_ = 0;
  uint64_t nextSeq_ = 1;
  RoutineId nextRoutine_ = 1;
};

}  // namespace eng
