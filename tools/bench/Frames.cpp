/*
 * Measures each frame of a driven game by reading the processor clock before its step, after it
 * and after its drawing. Input is timed as it is delivered and held until the next frame takes it
 * over. Frames are kept under the part named last, and the statistics are worked out from that
 * list only when asked for. An optional check compares the incremental drawing with a full one,
 * outside the measured time.
 */
#include "Frames.h"

#include "Common.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <ranges>

namespace Testing {

FrameRecorder::FrameRecorder()
{
    if (const char* log = std::getenv("WAYFARER_BENCH_FRAME_LOG"))
        m_Log = std::make_unique<std::ofstream>(log);
}

// Needs a running game, as it reaches into the current stage, and has to be called again after a
// restart.
void FrameRecorder::Record(std::string part)
{
    m_Part = std::move(part);
    // The costs are kept by the game's runtime, which a restart replaces; on this clock the game would do at once what
    // it spreads over frames on the real one.
    Engine::FrameCosts::Keep(!m_Part.empty());
    Stage::Current().Incubator().SetSharesFrames(true);
}

double FrameRecorder::Longest() const
{
    return m_Frames.empty() ? 0 : std::ranges::max(m_Frames, {}, &Frame::Seconds).Seconds;
}

double FrameRecorder::Percentile(int percent) const
{
    std::vector<double> times;
    for (const Frame& frame : m_Frames)
        times.push_back(frame.Seconds);
    std::ranges::sort(times);
    // The index is rounded down: of 200 frames, 99 percent gives index 198, the second slowest.
    // The percentage must stay below 100, as 100 would point past the end.
    return times.empty() ? 0 : times[times.size() * percent / 100];
}

void FrameRecorder::PrintSlowest(std::size_t count) const
{
    // Pointers spare copying each frame with its costs; they hold because the list doesn't change
    // in here.
    std::vector<const Frame*> slowest;
    for (const Frame& frame : m_Frames)
        slowest.push_back(&frame);
    std::ranges::sort(slowest, std::greater(), &Frame::Seconds);
    // More of them where asked, as every frame over the budget of a run.
    if (const char* asked = std::getenv("WAYFARER_BENCH_SLOWEST"))
        count = std::max(count, static_cast<std::size_t>(std::strtoul(asked, nullptr, 10)));
    // The variable can raise the caller's count but not lower it, and text that is no number
    // counts as 0. With fewer frames than asked for, all are printed.
    slowest.resize(std::min(count, slowest.size()));
    for (const Frame* frame : slowest) {
        // Of each template, its instances' time together.
        std::map<std::string, std::pair<double, int>> byKey;
        for (const auto& cost : frame->Costs) {
            // This count is the number of the template's instances and hides the parameter of the
            // same name.
            auto& [seconds, count] = byKey[cost.What];
            seconds += cost.Seconds;
            ++count;
        }
        // The map is ordered by name, so its entries are copied to be sorted by time.
        std::vector<std::pair<std::string, std::pair<double, int>>> costly(byKey.begin(), byKey.end());
        std::ranges::sort(costly, std::greater(), [](const auto& entry) { return entry.second.first; });
        std::string made;
        for (const auto& [key, cost] : costly | std::views::take(8)) {
            made += Format(" {0} {1:F1}", key, cost.first * 1000);
            if (cost.second > 1)
                made += Format(" ({0}×)", cost.second);
        }
        std::cout << Format("# {0} frame {1} at {2:F2} s: {3:F1} ms; input {4:F1}, step {5:F1}, draw {6:F1};{7}\n",
            frame->Part, frame->Index, frame->At, frame->Seconds * 1000, frame->InputSeconds * 1000,
            frame->StepSeconds * 1000, frame->DrawSeconds * 1000, made);
    }
    // What the 99th percentile is made of: the frames over the budget, by part.
    std::map<std::string, int> over;
    // Adding 0 still creates the entry, so a part with no frame over the budget is listed with 0.
    for (const Frame& frame : m_Frames)
        over[frame.Part] += frame.Seconds > OverBudgetSeconds ? 1 : 0;
    std::string parts;
    for (const auto& [part, frames] : over)
        parts += Format(" {0} {1}", part, frames);
    std::cout << Format("# frames over {0} ms of {1}:{2}\n", OverBudgetSeconds * 1000, m_Frames.size(), parts)
              << std::flush;
}

// Compares the pixels that the window keeps with a full drawing of the same moment. Both images
// are read as 32-bit pixels, row by row over the size of the kept one, so the full one must be at
// least as large.
void FrameRecorder::CheckDrawing(const QImage& kept)
{
    const QImage whole = Stage::Current().DrawWholeAgain();
    int differing = 0;
    int most = 0;
    QRect where;
    for (int y = 0; y < kept.height(); ++y) {
        const auto* drawn = reinterpret_cast<const QRgb*>(kept.constScanLine(y));
        const auto* full = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
        for (int x = 0; x < kept.width(); ++x) {
            if (drawn[x] == full[x])
                continue;
            ++differing;
            where |= QRect(x, y, 1, 1);
            // The largest difference in a single colour channel so far. Alpha is left out, so a
            // pixel that differs only there is counted but doesn't raise this.
            most = std::max({most, std::abs(qRed(drawn[x]) - qRed(full[x])),
                std::abs(qGreen(drawn[x]) - qGreen(full[x])), std::abs(qBlue(drawn[x]) - qBlue(full[x]))});
        }
    }
    // The variable serves twice: being set turns on these lines, and its value is the folder for
    // the pictures below.
    if (differing > 0 && std::getenv("WAYFARER_BENCH_DIFFERENCES"))
        std::cerr << Format("frame {0}: {1} pixels by at most {2} in {3},{4} {5}x{6}\n", m_Frames.size(), differing,
            most, where.x(), where.y(), where.width(), where.height());
    // Frames are checked whether or not they are recorded, so this can exceed the number of
    // recorded frames.
    ++m_Checked.Frames;
    if (differing > 0) {
        ++m_Checked.DifferingFrames;
        // Only a frame worse than all before it is noted and saved, so of two equal ones the
        // earlier stays. Its number is the index that it gets if it is recorded, as it isn't in
        // the list yet.
        if (differing > m_Checked.MostDifferingPixels) {
            m_Checked.MostDifferingPixels = differing;
            m_Checked.WorstFrame = static_cast<int>(m_Frames.size());
            if (const char* folder = std::getenv("WAYFARER_BENCH_DIFFERENCES")) {
                kept.save(QString("%1/%2-window.png").arg(folder).arg(m_Frames.size()));
                whole.save(QString("%1/%2-whole.png").arg(folder).arg(m_Frames.size()));
            }
        }
    }
}

void FrameRecorder::Deliver(QEvent& event)
{
    const double start = FrameProcessorSeconds();
    GameDriver::Deliver(event);
    // Added up, as several events, such as a press and a release, may come before the next frame.
    m_InputSeconds += FrameProcessorSeconds() - start;
    m_HadInput = true;
}

void FrameRecorder::RunFrame(double seconds)
{
    // Without a running game there is no stage to draw or measure.
    if (!IsRunning()) {
        GameDriver::RunFrame(seconds);
        return;
    }
    // Read before the step, so that a request made during the step shows as a difference
    // afterwards.
    const long long requests = Stage::Current().FrameRequests();
    // Taken out even if the frame isn't recorded, so that input from a pause isn't charged to a
    // later frame.
    const double input = std::exchange(m_InputSeconds, 0);
    const bool hadInput = std::exchange(m_HadInput, false);
    const auto started = std::chrono::steady_clock::now();
    const double start = FrameProcessorSeconds();
    GameDriver::RunFrame(seconds);
    const double stepped = FrameProcessorSeconds();

    // A still screen asks for no frame, and its frames would only dilute the figures.
    const bool moves = hadInput || Stage::Current().FrameRequests() != requests;
    // Declared outside the block, which is there to end the meter once the drawing is done; the
    // check below still needs the image.
    const QImage* image = nullptr;
    {
        // As a window on the screen draws: what changed since the last frame, into the pixels it keeps.
        const Engine::FrameCosts::Meter meter("draw");
        image = &Stage::Current().DrawChanges();
    }
    // Both clocks are read before the check and the wait for rasters, so neither counts as the
    // frame's time.
    const double drawn = FrameProcessorSeconds();
    const auto ended = std::chrono::steady_clock::now();
    if (ChecksDrawing)
        CheckDrawing(*image);
    GiveRastersAFrame(started);
    // Advances with unrecorded frames too, so the times of recorded ones show the pauses between
    // them.
    m_Recorded += seconds;
    // What the input before it cost is the frame's too.
    auto costs = Engine::FrameCosts::Take();
    // The costs have been taken by now even if the frame is skipped; left where they were, they
    // would be added to the next recorded one.
    if (m_Part.empty() || !(moves || RecordsStillFrames))
        return;
    // The two stamps are real time and the last column is processor time, so their difference
    // needn't match it.
    if (m_Log)
        *m_Log << Format("{0}\t{1}\t{2}\t{3}\t{4:F3}\n", m_Part, m_Frames.size(),
            std::chrono::nanoseconds(started.time_since_epoch()).count(),
            std::chrono::nanoseconds(ended.time_since_epoch()).count(), (drawn - start + input) * 1000)
               << std::flush;
    // Seconds is the sum of the three times after it: input of 1 ms, a step of 5 and a drawing of
    // 2 make 8.
    m_Frames.push_back({.Index = static_cast<int>(m_Frames.size()),
        .At = m_Recorded,
        .Part = m_Part,
        .Seconds = drawn - start + input,
        .InputSeconds = input,
        .StepSeconds = stepped - start,
        .DrawSeconds = drawn - stepped,
        .Costs = std::move(costs)});
}

} // namespace Testing
