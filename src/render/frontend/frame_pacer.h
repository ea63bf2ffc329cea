#pragma once

namespace render {

// Holds the play loop to the display's rate, so a menu drawn without vsync
// does not run the machine flat out.
class FramePacer {
 public:
  // The period of a display of `refreshRate` Hz; 60 Hz when it is unknown (0 or less).
  static double PeriodFor(int refreshRate);

  explicit FramePacer(double period) : period_(period) {}
  double period() const { return period_; }
  // Whole milliseconds to sleep after a frame that began at `frameStart`, so
  // the next one begins no sooner than a period later; never oversleeps.
  int DelayMs(double frameStart, double now) const;

 private:
  double period_;
};

}  // namespace render
