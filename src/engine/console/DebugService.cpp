/*
 * Holds the state of the trigger, the panel and the PIN pad, and raises events once that state has
 * changed. Every pad comes and goes through ReplacePin, which also answers the pad it removes.
 */
#include "engine/console/DebugService.h"

namespace Engine {

void DebugService::AddOptionContainer(std::shared_ptr<IOptionContainer> container)
{
    m_Containers.push_back(container);
    // Reset for each container, so that one that names no category doesn't inherit the last one's.
    m_Options.Category("Default");
    container->Describe(m_Options);
}

void DebugService::SetTriggerEnabled(bool isEnabled)
{
    if (std::exchange(m_IsTriggerEnabled, isEnabled) != isEnabled)
        Changed.SafeInvoke();
}

void DebugService::SetPanelVisible(bool isVisible)
{
    if (std::exchange(m_IsPanelVisible, isVisible) == isVisible)
        return;
    Changed.SafeInvoke();
    PanelVisibilityChanged.SafeInvoke(isVisible);
}

Task<bool> DebugService::ShowPinEntry(std::string requiredPin, std::string message, bool allowCancel)
{
    const PinEntry entry{std::move(requiredPin), std::move(message), allowCancel};
    ReplacePin(entry, false);
    return entry.Answer.GetTask();
}

void DebugService::TypePinDigit(char digit)
{
    if (!m_Pin)
        return;
    m_Pin->Typed += digit;
    if (m_Pin->Typed.size() >= m_Pin->Required.size())
        ReplacePin(std::nullopt, m_Pin->Typed == m_Pin->Required);
    else
        Changed.SafeInvoke();
}

void DebugService::ErasePinDigit()
{
    if (!m_Pin || m_Pin->Typed.empty())
        return;
    m_Pin->Typed.pop_back();
    Changed.SafeInvoke();
}

void DebugService::CancelPin()
{
    if (m_Pin && m_Pin->AllowCancel)
        ReplacePin(std::nullopt, false);
}

void DebugService::ReplacePin(std::optional<PinEntry> next, bool answer)
{
    // The pad is taken out before it is answered, so it can be answered only once, and whoever
    // awaits the answer finds it already gone.
    const auto former = std::exchange(m_Pin, std::move(next));
    Changed.SafeInvoke();
    if (former)
        former->Answer.SetResult(answer);
}

} // namespace Engine
