#include "engine/scene/FrameCosts.h"

#include "engine/core/Runtime.h"

namespace Engine::FrameCosts {
namespace {

struct Kept {
    bool IsKept = false;
    Meter* Innermost = nullptr;
    std::vector<Cost> Costs;
};

} // namespace

void Keep(bool keep)
{
    auto& kept = Static<Kept>();
    kept.IsKept = keep;
    kept.Costs.clear();
}

std::vector<Cost> Take()
{
    return std::exchange(Static<Kept>().Costs, {});
}

Meter::Meter(std::string_view what, std::string_view detail) : m_IsCounted(Static<Kept>().IsKept)
{
    if (!m_IsCounted)
        return;
    m_What = what;
    if (!detail.empty())
        (m_What += ' ') += detail;
    m_Outer = std::exchange(Static<Kept>().Innermost, this);
    // Processor time, as the frames are measured.
    m_Started = std::clock();
}

Meter::~Meter()
{
    if (!m_IsCounted)
        return;
    const std::clock_t spent = std::clock() - m_Started;
    auto& kept = Static<Kept>();
    kept.Innermost = m_Outer;
    if (m_Outer)
        m_Outer->m_Inner += spent;
    if (!kept.IsKept)
        return;
    kept.Costs.push_back({std::move(m_What), static_cast<double>(spent - m_Inner) / CLOCKS_PER_SEC});
}

} // namespace Engine::FrameCosts
