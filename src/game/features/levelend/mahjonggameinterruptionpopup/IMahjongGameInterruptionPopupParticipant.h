#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameInterruptionPopup {

/// One thing that the player would lose by giving up, and whether it is at stake.
class MahjongGameInterruptionViewData {
public:
    explicit MahjongGameInterruptionViewData(std::string key) : m_Key(std::move(key)) {}
    MahjongGameInterruptionViewData(bool active, std::string key) : m_Key(std::move(key)), m_Active(active) {}
    /// The predicate is asked each time the popup looks.
    MahjongGameInterruptionViewData(std::function<bool()> activeFunc, std::string key)
        : m_Key(std::move(key)), m_ActiveFunc(std::move(activeFunc))
    {
    }

    const std::string& Key() const { return m_Key; }
    bool Active() const { return m_ActiveFunc ? m_ActiveFunc() : m_Active; }

private:
    std::string m_Key;
    bool m_Active = false;
    std::function<bool()> m_ActiveFunc;
};

/// A feature that has something at stake in a level. Bind it under this interface.
class IMahjongGameInterruptionPopupParticipant {
public:
    using MahjongGameInterruptionViewData = MahjongGameInterruptionPopup::MahjongGameInterruptionViewData;

    virtual ~IMahjongGameInterruptionPopupParticipant() = default;

    virtual MahjongGameInterruptionViewData GetMahjongGameInterruptionViewData() = 0;
};

} // namespace Features::MahjongGameInterruptionPopup
