#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Local wall-clock time in ticks of 100 ns since 0001-01-01 00:00:00, the
// unit stored for life timers and advert pacing.
constexpr int64_t kTicksPerSecond = 10'000'000;

int64_t TicksFromLocal(int year, int month, int day, int hour, int minute, double second);
// "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T; seconds may be omitted).
std::optional<int64_t> ParseIsoLocal(std::string_view text);
std::string FormatIsoLocal(int64_t ticks);

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t NowTicks() const = 0;
  // Called once per frame with the real (unscaled) frame time.
  virtual void OnFrame(double /*unscaledDelta*/) {}
};

// The machine's clock in local time.
class SystemWallClock : public WallClock {
 public:
  int64_t NowTicks() const override;
};

// A clock that moves only with the frames and when set: runs repeat exactly.
class VirtualWallClock : public WallClock {
 public:
  explicit VirtualWallClock(int64_t startTicks) : ticks_(startTicks) {}
  int64_t NowTicks() const override { return ticks_; }
  void OnFrame(double unscaledDelta) override { Advance(unscaledDelta); }
  void Set(int64_t ticks) { ticks_ = ticks; remainder_ = 0; }
  void Advance(double seconds);

 private:
  int64_t ticks_;
  double remainder_ = 0;  // rounding carried to the next step (under half a tick), so 1/60 s steps do not drift
};

}  // namespace eng
