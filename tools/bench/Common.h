#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A `name value` line.
void Print(std::string_view name, double value);

/// Of the whole process, all its threads but those that make rasters beside the frames (see FrameCosts.h).
double ProcessorSeconds();
/// The same, less what Qt's loading threads compile beside the frames: the frames' own.
double FrameProcessorSeconds();
/// The most resident memory of the process so far.
double PeakResidentMegabytes();

/// After a frame that began at `started`, waits while rasters are still being made beside the frames, but no longer
/// than until a window's next frame would begin. These frames otherwise follow each other as fast as they are made, and
/// the game's waits for those rasters, counted in frames, ran out in a fraction of the real time that a window gives
/// them: twenty seconds of the game's clock went by before the league's screen had its rasters, on a busy machine.
void GiveRastersAFrame(std::chrono::steady_clock::time_point started);

std::filesystem::path ThisProgram();

/// Runs a program to its end and gives what it printed; throws when it fails.
std::string Run(const std::filesystem::path& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

/// The middle one.
double Median(std::vector<double> values);

} // namespace Testing
