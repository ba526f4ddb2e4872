#pragma once

#include "engine/scene/FrameCosts.h"
#include "support/GameDriver.h"

#include <QImage>

#include <fstream>
#include <memory>

#include <string>
#include <vector>

namespace Testing {

/// Draws every frame and keeps, for those in which something on the screen moved, the processor time of each and
/// what it went to. A tap is handled in the frame that follows it, as in the game's own loop, so the time its events
/// took counts to that frame.
///
/// Where `WAYFARER_BENCH_FRAME_LOG` names a file, each recorded frame is a line of it: its part, its index, when it
/// began and ended on the steady clock in nanoseconds (the clock that `perf record -k CLOCK_MONOTONIC` stamps its
/// samples with, so that a profile can be cut frame by frame), and its time in milliseconds, tab by tab.
class FrameRecorder : public GameDriver {
public:
    struct Frame {
        /// Of the recording, and the game time when it began.
        int Index = 0;
        double At = 0;
        std::string Part;
        double Seconds = 0;
        double InputSeconds = 0;
        /// The step of the game's frame, making instances included.
        double StepSeconds = 0;
        double DrawSeconds = 0;
        /// What its step and its drawing spent their time on.
        std::vector<Engine::FrameCosts::Cost> Costs;
    };

    /// Draws each frame in full as well, after what a window draws of it, and counts where the two differ.
    bool ChecksDrawing = false;
    struct DrawingCheck {
        int Frames = 0;
        int DifferingFrames = 0;
        int MostDifferingPixels = 0;
        int WorstFrame = -1;
    };
    const DrawingCheck& Checked() const { return m_Checked; }

    /// Whether the frames in which nothing moves are recorded too, as in the figures of a single screen.
    bool RecordsStillFrames = false;

    FrameRecorder();

    /// Frames are recorded only while a part is named; an empty name pauses the recording.
    void Record(std::string part);
    const std::vector<Frame>& Recorded() const { return m_Frames; }

    double Longest() const;
    double Percentile(int percent) const;
    /// The slowest frames, each on a line of its own that starts with '#', with what their time went to; then how many
    /// of each part took longer than the budget of the 99th percentile. `WAYFARER_BENCH_SLOWEST` asks for more of them.
    void PrintSlowest(std::size_t count) const;

private:
    static constexpr double OverBudgetSeconds = 0.008;

    void Deliver(QEvent& event) override;
    void RunFrame(double seconds) override;
    void CheckDrawing(const QImage& kept);

    std::string m_Part;
    std::vector<Frame> m_Frames;
    std::unique_ptr<std::ofstream> m_Log;
    double m_InputSeconds = 0;
    bool m_HadInput = false;
    double m_Recorded = 0;
    DrawingCheck m_Checked;
};

} // namespace Testing
