/*
 * Runs coroutines and delayed calls from one item list. Start resumes a sequence at once up to its
 * first wait; each awaiter then turns its wait into an Item through ResumeAfter or ResumeWhen, and
 * RunDue collects, sorts and runs the items that are due. While a pass runs, cancelled items are
 * just marked dead and finished routines leave empty slots, so the collected pointers stay valid
 * until Compact clears up at the end.
 */
#include "engine/sequence/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace eng {

namespace {
// Frame times are sums of 1/60 steps; a wait of exactly 0.1 s must not
// slip a frame over the last bit of rounding.
constexpr double kTimeEpsilon = 1e-9;

// Due times in whole steps of kTimeEpsilon. The same time reached from
// different starts (0 + 0.5 and 27/60 + 0.05) differs in its last bits;
// counted in steps it is equal, and start order decides as it should.
int64_t DueStep(double due) { return std::llround(due / kTimeEpsilon); }
}  // namespace

struct Scheduler::Routine {
  RoutineId id = 0;
  Ref<Component> owner;
  // The outermost coroutine, whose completion ends the routine. An Item's handle may instead be a
  // nested Co that is waiting.
  Co::Handle top;
  uint64_t startSeq = 0;
  bool running = false;
  bool stopped = false;
};

struct Scheduler::Item {
  enum class Kind { Resume, Call } kind = Kind::Resume;
  Clock clock = Clock::Scaled;
  double due = 0;
  int64_t minFrame = 0;
  // Value of stage_ when the item was pushed or last repeated; it becomes eligible in a later
  // stage.
  uint64_t addedStage = 0;
  uint64_t order = 0;  // start order of the sequence, or of the call
  uint64_t seq = 0;
  bool dead = false;
  // Resume
  RoutineId routine = 0;
  co::coroutine_handle<> handle;
  std::function<bool()> until;
  // Call
  Ref<Component> owner;
  // Compared but not dereferenced, so cancelling still matches after the Ref has turned null.
  const Component* ownerKey = nullptr;
  std::string name;
  std::function<void()> call;
  double repeat = 0;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
  for (auto& routine : routines_)
    if (routine && routine->top) routine->top.destroy();
}

Scheduler& Scheduler::Current() { return Engine::Current().GetScheduler(); }

Scheduler::Routine* Scheduler::FindRoutine(RoutineId id) const {
  for (const auto& routine : routines_)
    if (routine && routine->id == id) return routine.get();
  return nullptr;
}

RoutineId Scheduler::Start(Component* owner, Co sequence) {
  // Takes the frame over from the Co, whose destructor would otherwise destroy it. Ids start at 1,
  // leaving 0 to mean that nothing started.
  Co::Handle handle = sequence.Release();
  if (!handle) return 0;
  auto routine = std::make_unique<Routine>();
  routine->id = nextRoutine_++;
  routine->owner = owner;
  routine->top = handle;
  routine->startSeq = nextSeq_++;
  // Must be set before the first resume, since a wait finds its routine through this id.
  handle.promise().routine = routine->id;
  Routine& ref = *routine;
  routines_.push_back(std::move(routine));
  // Copied because Resume may finish the routine and free what ref points to.
  const RoutineId id = ref.id;
  Resume(ref, handle);
  return id;
}

void Scheduler::Resume(Routine& routine, co::coroutine_handle<> handle) {
  routine.running = true;
  handle.resume();
  routine.running = false;
  if (routine.stopped || routine.top.done()) Finish(routine);
}

void Scheduler::Finish(Routine& routine) {
  // A coroutine cannot be destroyed while it executes, so one that stops itself is just flagged,
  // and Resume finishes it once control returns.
  if (routine.running) {
    routine.stopped = true;  // ends when it next waits
    return;
  }
  // Without this, RunDue could resume a frame that has been destroyed.
  for (auto& item : items_)
    if (item->kind == Item::Kind::Resume && item->routine == routine.id) item->dead = true;
  if (routine.top) routine.top.destroy();
  routine.top = {};
  // Copied because the reset below frees the routine. The slot is emptied, not erased, so the
  // index loop in StopAll skips nothing.
  const RoutineId id = routine.id;
  auto it = std::find_if(routines_.begin(), routines_.end(), [&](const auto& r) { return r && r->id == id; });
  if (it != routines_.end()) it->reset();
}

void Scheduler::Stop(RoutineId id) {
  if (Routine* routine = FindRoutine(id)) Finish(*routine);
}

void Scheduler::StopAll(const Component* owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    Routine* routine = routines_[i].get();
    if (routine && routine->owner.get() == owner) Finish(*routine);
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  const Routine* routine = FindRoutine(id);
  return routine && !routine->stopped;
}

void Scheduler::Push(std::unique_ptr<Item> item) {
  item->addedStage = stage_;
  item->seq = nextSeq_++;
  items_.push_back(std::move(item));
}

void Scheduler::AddInvoke(Component* owner, const std::string& name, double delay, double repeat,
                          std::function<void()> call) {
  auto item = std::make_unique<Item>();
  item->kind = Item::Kind::Call;
  item->due = scaledNow_ + std::max(0.0, delay);
  item->owner = owner;
  item->ownerKey = owner;
  item->name = name;
  item->call = std::move(call);
  item->repeat = repeat;
  // The same number Push is about to assign to seq. Routines draw startSeq from this counter too,
  // so calls and sequences with equal due times run in the order they were started.
  item->order = nextSeq_;
  Push(std::move(item));
}

void Scheduler::CancelInvoke(const Component* owner, const std::string* name) {
  for (auto& item : items_)
    if (item->kind == Item::Kind::Call && item->ownerKey == owner && (!name || item->name == *name)) item->dead = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string* name) const {
  for (const auto& item : items_)
    if (!item->dead && item->kind == Item::Kind::Call && item->ownerKey == owner && (!name || item->name == *name))
      return true;
  return false;
}

void Scheduler::ResumeAfter(Co::Handle h, double seconds, Clock clock) {
  Routine* routine = FindRoutine(h.promise().routine);
  ENG_ASSERT(routine);
  auto item = std::make_unique<Item>();
  item->routine = routine->id;
  item->handle = h;
  item->clock = clock;
  item->due = (clock == Clock::Scaled ? scaledNow_ : unscaledNow_) + std::max(0.0, seconds);
  // Even a wait of 0 s made in frame 5 resumes in frame 6 at the earliest.
  item->minFrame = frame_ + 1;
  item->order = routine->startSeq;
  Push(std::move(item));
}

void Scheduler::ResumeWhen(Co::Handle h, std::function<bool()> condition) {
  Routine* routine = FindRoutine(h.promise().routine);
  ENG_ASSERT(routine);
  auto item = std::make_unique<Item>();
  item->routine = routine->id;
  item->handle = h;
  // Already due by time, so from the next frame on the condition alone decides.
  item->due = scaledNow_;
  item->minFrame = frame_ + 1;
  item->order = routine->startSeq;
  item->until = std::move(condition);
  Push(std::move(item));
}

void Scheduler::ResumeNextFrame(Co::Handle h) { ResumeAfter(h, 0, Clock::Scaled); }

void Scheduler::SetNow(double scaledNow, double unscaledNow, int64_t frame) {
  scaledNow_ = scaledNow;
  unscaledNow_ = unscaledNow;
  frame_ = frame;
}

bool Scheduler::IsDue(const Item& item) const {
  // An item pushed during stage 7 carries 7 and is refused until stage 8, even if its time has
  // come.
  if (item.dead || item.addedStage >= stage_ || frame_ < item.minFrame) return false;
  const double now = item.clock == Clock::Scaled ? scaledNow_ : unscaledNow_;
  return item.due <= now + kTimeEpsilon;
}

void Scheduler::RunDue(double scaledNow, double unscaledNow, int64_t frame) {
  SetNow(scaledNow, unscaledNow, frame);
  ++stage_;
  // Collected first because the callbacks may push to items_. Reallocation moves the unique_ptrs,
  // not the items they point to.
  std::vector<Item*> due;
  for (auto& item : items_)
    if (IsDue(*item)) due.push_back(item.get());
  std::stable_sort(due.begin(), due.end(), [](const Item* a, const Item* b) {
    // Whole steps also keep the ordering consistent, which comparing doubles within a tolerance
    // would not: near-equality does not carry over from one pair to the next.
    if (DueStep(a->due) != DueStep(b->due)) return DueStep(a->due) < DueStep(b->due);
    if (a->order != b->order) return a->order < b->order;
    return a->seq < b->seq;
  });
  for (Item* item : due) {
    // An item that ran earlier in this pass may have cancelled this one.
    if (item->dead) continue;
    if (item->kind == Item::Kind::Call) {
      if (!item->owner) {
        item->dead = true;
        continue;
      }
      if (item->repeat > 0) {
        // Counted from the due time, not from now, so lateness does not add up: due at 1.0 with
        // repeat 0.5 and run at 1.02, it is next due at 1.5. A call that has fallen behind catches
        // up once per stage.
        item->due += item->repeat;
        item->addedStage = stage_;
      } else {
        item->dead = true;
      }
      auto call = item->call;  // the call may cancel (and so clear) its own item
      call();
      continue;
    }
    // A false condition leaves the item alive, to be asked again in the next stage.
    if (item->until && !item->until()) continue;
    item->dead = true;
    Routine* routine = FindRoutine(item->routine);
    if (!routine) continue;
    Component* owner = routine->owner.get();
    // An inactive owner ends its sequence for good instead of pausing it. Delayed calls above
    // check just that the owner is alive, so they still run while it is inactive.
    if (!owner || !owner->gameObject()->ActiveInHierarchy()) {
      Finish(*routine);
      continue;
    }
    Resume(*routine, item->handle);
  }
  Compact();
}

void Scheduler::Compact() {
  items_.erase(std::remove_if(items_.begin(), items_.end(), [](const auto& item) { return item->dead; }), items_.end());
  routines_.erase(std::remove(routines_.begin(), routines_.end(), nullptr), routines_.end());
}

size_t Scheduler::PendingCount() const {
  size_t n = 0;
  // Dead items stay in the list until Compact, so they are left out of the count.
  for (const auto& item : items_) n += item->dead ? 0 : 1;
  return n;
}

void Wait::await_suspend(Co::Handle h) const {
  Scheduler::Current().ResumeAfter(h, seconds, Scheduler::Clock::Scaled);
}
void WaitRealtime::await_suspend(Co::Handle h) const {
  Scheduler::Current().ResumeAfter(h, seconds, Scheduler::Clock::Unscaled);
}
void WaitUntil::await_suspend(Co::Handle h) const { Scheduler::Current().ResumeWhen(h, condition); }
void NextFrame::await_suspend(Co::Handle h) const { Scheduler::Current().ResumeNextFrame(h); }

}  // namespace eng
