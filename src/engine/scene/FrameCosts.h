#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the frames spend their processor time on, while someone measures it: the instances made, the templates
// compiled, the layouts and the components started. Nothing is kept otherwise.
namespace Engine::FrameCosts {

struct Cost {
    std::string What;
    double Seconds = 0;
};

/// Starts or stops keeping the costs.
void Keep(bool keep);
/// What was kept since the last call, in the order the steps ended. A step's time leaves out that of the steps
/// inside it, which count on their own.
std::vector<Cost> Take();

/// The processor time of the frames' own thread of work: the process's, less that of the threads that work beside the
/// frames, plus the real time that the frames waited for those. What one frame spends is the difference of two reads.
double ProcessorSeconds();

/// The same, less what Qt's loading threads spent: they compile the templates prepared ahead beside the frames, as the
/// pool makes rasters, so their time is not the frames', but what the frames wait for them to compile is (see
/// `Compiling`). What the meters count.
double FrameSeconds();

/// Called once a new script engine, which starts a loading thread, is made: the threads are looked for by their name
/// at the next measurement.
void LoadingThreadsAreBeside();

/// Counts the time of Qt's loading threads in its scope as the frames' own: they wait while it compiles a template that
/// is needed at once.
class Compiling {
public:
    Compiling();
    Compiling(const Compiling&) = delete;
    Compiling& operator=(const Compiling&) = delete;
    ~Compiling();
};

/// Counts the processor time that the calling thread spends in its scope as work beside the frames: not theirs.
class Beside {
public:
    Beside();
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;
    ~Beside();
};

/// Counts the real time of its scope as the frames' own: they are waiting for a thread that works beside them. On such
/// a thread itself it counts nothing.
class Waiting {
public:
    Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting();

private:
    double m_Started;
};

/// Counts the processor time of its scope as `what` and `detail`.
class Meter {
public:
    explicit Meter(std::string_view what, std::string_view detail = {});
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter();

    /// Once the scope has told what it spent its time on.
    void Rename(std::string_view what, std::string_view detail = {});

private:
    std::string m_What;
    bool m_IsCounted;
    Meter* m_Outer = nullptr;
    double m_Started = 0;
    double m_Inner = 0;
};

} // namespace Engine::FrameCosts
