#pragma once

#include <map>
#include <string>

namespace Testing {

/// The files of levels 1 to `levels`, by their paths, for tests that must not depend on the shipped ones. Level n has
/// two small boards of the map "test<n>", whose settings are "default"; its second attempt deals them differently.
std::map<std::string, std::string> TestCurve(const std::string& version, int levels);

/// A value of "LevelsVersion" that plays such a curve and stores nothing ahead.
std::string TestCurveConfig(const std::string& version, int levels);

/// Puts such a curve on the content server's stand-in.
void PublishTestCurve(const std::string& version, int levels);

} // namespace Testing
