#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionPopupBase.h"

namespace Features::MahjongGameInterruptionPopup {

/// Asks whether the player really wants to leave the level.
class MahjongGameInterruptionExitPopup : public MahjongGameInterruptionPopupBase {
    Q_OBJECT

public:
    /// The play-on button.
    Q_INVOKABLE void CloseClick();

    std::string Reason() const override { return MahjongGameInterruptionPopupConstants::Info::ReasonSettingsExit; }
    std::optional<int> ContinuePrice() const override { return std::nullopt; }
    std::optional<bool> ContinueByAds() const override { return std::nullopt; }

private:
    void OnStart() override;
    void CloseAndExit() override;
};

/// Makes the button on its object the way out of a level.
class MahjongGameInterruptionPopupButton : public Component {
    Q_OBJECT

public:
    void Construct(IMahjongGameInterruptionPopupSystem& popupSystem) { m_PopupSystem = &popupSystem; }

    void ShowPopup() { m_PopupSystem->RunInterruptionFlow(true); }

private:
    void OnCreate() override;

    IMahjongGameInterruptionPopupSystem* m_PopupSystem = nullptr;
};

} // namespace Features::MahjongGameInterruptionPopup
