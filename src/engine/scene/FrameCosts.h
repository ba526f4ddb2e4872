#pragma once

#include <ctime>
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

/// Counts the processor time of its scope as `what` and `detail`.
class Meter {
public:
    explicit Meter(std::string_view what, std::string_view detail = {});
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter();

private:
    std::string m_What;
    bool m_IsCounted;
    Meter* m_Outer = nullptr;
    std::clock_t m_Started = 0;
    std::clock_t m_Inner = 0;
};

} // namespace Engine::FrameCosts
