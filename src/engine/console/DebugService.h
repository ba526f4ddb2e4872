#pragma once

#include "engine/console/IDebugService.h"

#include <optional>

namespace Engine {

/// The console's state, with no look of its own: DebugConsoleView shows it.
class DebugService final : public IDebugService {
public:
    struct PinEntry {
        std::string Required;
        std::string Message;
        bool AllowCancel = true;
        std::string Typed = {};
        TaskCompletionSource<bool> Answer = {};
    };

    /// The trigger, the panel or the PIN pad changed.
    Event<> Changed;

    void AddOptionContainer(std::shared_ptr<IOptionContainer> container) override;
    const DebugOptions& Options() const override { return m_Options; }
    bool IsTriggerEnabled() const override { return m_IsTriggerEnabled; }
    void SetTriggerEnabled(bool isEnabled) override;
    bool IsPanelVisible() const override { return m_IsPanelVisible; }
    void SetPanelVisible(bool isVisible) override;
    Task<bool> ShowPinEntry(std::string requiredPin, std::string message, bool allowCancel = true) override;

    /// The pad that waits for its answer, if any.
    const std::optional<PinEntry>& Pin() const { return m_Pin; }
    /// The pad answers once it has as many digits as the PIN.
    void TypePinDigit(char digit);
    void ErasePinDigit();
    void CancelPin();

private:
    void ReplacePin(std::optional<PinEntry> next, bool answer);

    std::vector<std::shared_ptr<IOptionContainer>> m_Containers;
    DebugOptions m_Options;
    std::optional<PinEntry> m_Pin;
    bool m_IsTriggerEnabled = false;
    bool m_IsPanelVisible = false;
};

} // namespace Engine
