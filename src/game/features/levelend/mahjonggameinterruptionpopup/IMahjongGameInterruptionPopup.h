#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameInterruptionPopup {

/// A popup that interrupts a level. A `MahjongGameInterruptionAnalyticsView` on the same object reports it.
class IMahjongGameInterruptionPopup {
public:
    virtual ~IMahjongGameInterruptionPopup() = default;

    /// It shows its first page, or has moved to another.
    Event<> OnPopupUpdated;
    Event<> OnContinueClicked;
    Event<> OnPlayOnClicked;

    virtual std::string GameMode() const = 0;
    virtual std::string UniqId() const = 0;
    virtual std::string Reason() const = 0;
    /// The board's completion percentage when it opened.
    virtual int ProgressLvl() const = 0;
    /// The page on show, from 0.
    virtual int StageNum() const = 0;
    /// The ids of the hint on show.
    virtual std::string CurrentMsg() const = 0;
    /// Both are absent when it offers no revive.
    virtual std::optional<int> ContinuePrice() const = 0;
    virtual std::optional<bool> ContinueByAds() const = 0;
};

} // namespace Features::MahjongGameInterruptionPopup
