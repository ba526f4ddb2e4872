#pragma once

namespace Features::MahjongGameWinPopup {

/// Decides what the win popup shows after a won level, and opens it. It grants nothing.
class IMahjongGameWinPopupSystem {
public:
    virtual ~IMahjongGameWinPopupSystem() = default;

    virtual void Init() = 0;
};

} // namespace Features::MahjongGameWinPopup
