/*
 * Holds what the bench's steps share: printing a figure, reading processor time and memory, pacing
 * frames and running a program as a child process. The times come from the engine's frame costs,
 * so that they leave out work done beside the frames.
 */
#include "Common.h"

#include "engine/core/Core.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/pictures/RasterJobs.h"

#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <iostream>

namespace Testing {

void Print(std::string_view name, double value)
{
    std::cout << Format("{0} {1:F1}", name, value) << std::endl;
}

double ProcessorSeconds()
{
    // Rasters made on threads beside the frames are not the frames' time, but what a frame waits for them is.
    return Engine::FrameCosts::ProcessorSeconds();
}

double FrameProcessorSeconds()
{
    return Engine::FrameCosts::FrameSeconds();
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void GiveRastersAFrame(std::chrono::steady_clock::time_point started)
{
    constexpr std::chrono::microseconds Frame(16'667);
    // The deadline counts from the frame's start: after a frame of 10 ms at most about 6.7 ms are
    // left to wait, and after one of 20 ms none.
    Engine::RasterJobs::WaitForAllUntil(started + Frame);
}

std::filesystem::path ThisProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::string Run(
    const std::filesystem::path& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program.c_str(), arguments);
    // There is no time limit (-1). A program that can't start, crashes or returns other than 0
    // ends in the exception, whose text takes the first argument, so the list must not be empty.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Exception(
            Format("{0} failed: {1}", arguments.front().toStdString(), process.readAllStandardError().toStdString()));
    return process.readAllStandardOutput().toStdString();
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // Of an even number it is the upper of the two in the middle: 1, 2, 3, 4 gives 3.
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace Testing
