#pragma once

#include <cmath>

namespace tools::rig {

// Numbers go to the files rounded, so that the text is short and the same on
// every run; a rounded double prints in its shortest exact form.
class Rounding {
public:
    // To a tenth of a millimetre.
    static double metres(double v) { return clean(std::round(v * 1e4) / 1e4); }
    // To a thousandth of a degree.
    static double degrees(double v) { return clean(std::round(v * 1e3) / 1e3); }
    // To a hundredth of a unit (interface units, kilograms).
    static double hundredths(double v) { return clean(std::round(v * 1e2) / 1e2); }

private:
    // No negative zero in the files.
    static double clean(double v) { return v == 0 ? 0.0 : v; }
};

}  // namespace tools::rig
