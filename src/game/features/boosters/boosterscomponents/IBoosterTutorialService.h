#pragma once

namespace Features::BoostersComponents {

/// Offers a booster's tutorial on the level that unlocks the booster.
class IBoosterTutorialService {
public:
    virtual ~IBoosterTutorialService() = default;

    /// While it is set, the tutorial's keyword holds.
    virtual bool IsCanShowTutorial() const = 0;
    virtual void SetIsCanShowTutorial(bool canShow) = 0;

    virtual bool IsOpenAtThisLvl() const = 0;
    /// Passes the tutorial for a player who is beyond its level.
    virtual void CheckAvailability() = 0;
};

} // namespace Features::BoostersComponents
