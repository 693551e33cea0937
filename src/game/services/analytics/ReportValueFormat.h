#pragma once

#include <cstdint>
#include <string>

namespace game {

// Analytics parameter values as text, the same in every locale: integers in plain decimal, floats with a fixed
// number of decimals, booleans "True"/"False".
struct ReportValueFormat {
    static std::string Int(std::int64_t value);
    static std::string UInt(std::uint64_t value);
    // `decimals` places, rounded half away from zero on the shortest decimal that reads back as `value`
    // (0.125f gives "0.13"; 12.34f with one decimal "12.3").
    static std::string Fixed(double value, int decimals);
    static std::string Fixed(float value, int decimals);
    // Shortest text that reads back as `value`; plain digits below 1e15 ("86400", "0.5"), exponent form above.
    static std::string General(double value);
    static std::string Bool(bool value) { return value ? "True" : "False"; }
};

}  // namespace game
