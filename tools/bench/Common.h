#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A `name value` line.
void Print(std::string_view name, double value);

/// Of the whole process, all its threads but those that make rasters beside the frames (see FrameCosts.h).
double ProcessorSeconds();
/// The most resident memory of the process so far.
double PeakResidentMegabytes();

std::filesystem::path ThisProgram();

/// Runs a program to its end and gives what it printed; throws when it fails.
std::string Run(const std::filesystem::path& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

/// The middle one.
double Median(std::vector<double> values);

} // namespace Testing
