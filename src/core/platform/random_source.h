#pragma once

#include <random>

namespace tarrowby {

// Draws numbers uniformly from [0, 1). The program uses one seeded from the
// system's entropy; tests give a scripted sequence.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double Draw() = 0;
};

// ⌊r × n⌋ + 1 for a draw r: a whole number from 1 to n, each equally likely.
// A draw outside [0, 1) is clamped so the result stays within 1 to n.
int DrawFromOneTo(RandomSource& source, int n);

class SystemRandomSource : public RandomSource {
  public:
    SystemRandomSource();
    double Draw() override;

  private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

}  // namespace tarrowby
