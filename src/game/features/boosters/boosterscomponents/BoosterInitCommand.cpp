/*
 * Shows a booster's count in the debug console as a number that can be edited. The shorter
 * `AddCountOption` turns a count into a read and a write function, and the longer one hands them
 * to the debug service inside an option container.
 */
#include "game/features/boosters/boosterscomponents/BoosterInitCommand.h"

#include "engine/console/IDebugService.h"

namespace Features::BoostersComponents {
namespace {

class BoosterDebugOptions final : public IOptionContainer {
public:
    BoosterDebugOptions(std::string label, std::function<int()> read, std::function<void(int)> write)
        : m_Label(std::move(label)), m_Read(std::move(read)), m_Write(std::move(write))
    {
    }

    void Describe(DebugOptions& options) override
    {
        options.Category("Cheats");
        // The lower bound of 0 keeps out negative counts, which would mean that the starting
        // amount was never granted.
        options.Number(m_Label, m_Read, m_Write).Range(0, BoosterConstants::MaxDebugAmount);
    }

private:
    std::string m_Label;
    std::function<int()> m_Read;
    std::function<void(int)> m_Write;
};

} // namespace

void BoosterInitCommand::AddCountOption(IDebugService& debug, std::string label, IBoosterCount& count)
{
    // The functions hold `count` by reference, so it must live as long as the console's row.
    AddCountOption(
        debug, std::move(label), [&count] { return count.Amount(); },
        [&count](int amount) { count.SetAmount(amount); });
}

void BoosterInitCommand::AddCountOption(
    IDebugService& debug, std::string label, std::function<int()> read, std::function<void(int)> write)
{
    debug.AddOptionContainer(MakeShared<BoosterDebugOptions>(std::move(label), std::move(read), std::move(write)));
}

} // namespace Features::BoostersComponents
