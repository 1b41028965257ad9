#pragma once

// Short texts for counters and clocks, as functions: no class.

#include <string>
#include <string_view>

// Short texts for counters and clocks. Fractions are cut, never rounded, and a negative time shows as zero.
namespace AbbrevationUtility {

// 999, 1.0K, 1.2M, -2.1B.
std::string AbbreviateNumber(int number);
// "01:02:05".
std::string AbbrevationTimeHMS(float time);
// Without the hours while there are none: "02:05".
std::string AbbrevationTimeAuto(float time);
// A half goes to the even neighbour.
// Nothing in the game calls this.
float RoundToFloatDecimal(float value, int decimals);

}  // namespace AbbrevationUtility

namespace APIExtention {

// The text without its carriage returns.
std::string CorrectString(std::string input);

}  // namespace APIExtention

namespace Veltrix::Utility {

// Each part of the version weighs ten times the next: "1.2.3" is 123 and "1.10.0" is 200. What is no number counts 0.
int VersionNumberOf(std::string_view version);
// Of this application.
int GetVersionNumber();

}  // namespace Veltrix::Utility
