#pragma once

#include "engine/core/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/scene/tweens/BezierPath.h"
#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "game/features/common/rewardanimations/views/RewardAnimationSpotElement.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/spotsystem/ISpotSystem.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::RewardAnimations {

using Kestrel::Platform::SpotSystem::ISpot;

/// One reward in flight. Its clip moves it along the curve and ends with the event "OnFlightEnded".
class RewardAnimationsBezierContainer : public Component {
    Q_OBJECT
    FIELD(SceneObject, trailContainer, m_TrailContainer)
    FIELD(SceneObject, currencyContainer, m_CurrencyContainer)
    FIELD(Ref<BezierPath>, bezierCurve, m_BezierCurve)

public:
    const SceneObject& TrailContainer() const { return m_TrailContainer; }
    const SceneObject& CurrencyContainer() const { return m_CurrencyContainer; }
    BezierPath& BezierCurve() const { return *m_BezierCurve; }

    Q_INVOKABLE void OnFlightEnded() { Object().Destroy(); }
};

struct RewardBezierCurveContainer {
    std::string Type;
    SceneTemplate RewardBezierCurve;

    RECORD(Type, RewardBezierCurve)
};

/// Flies rewards from where they were shown to their counters. A screen or popup has at most one.
class RewardAnimationContainer : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(float, animationDelay, m_AnimationDelay, 1.6f)
    /// The start spot of last resort.
    OPTIONAL_FIELD(std::string, startSpotVariant, m_StartSpotVariant)
    /// The preferred end spot of rewards that have no counter.
    OPTIONAL_FIELD(std::string, endSpotVariant, m_EndSpotVariant)
    /// Types that are not listed don't fly. `RewardFlights.curves` lists the usual ones.
    FIELD(std::vector<RewardBezierCurveContainer>, rewardBezierCurves, m_RewardBezierCurves)
    /// Where targets are lifted to.
    FIELD(SceneObject, glowContainer, m_GlowContainer)
    OPTIONAL_FIELD(bool, activateTransportSpotElements, m_ActivateTransportSpotElements, true)

public:
    static constexpr float CountingDelay = 1;

    void Construct(IRewardsSystem& rewardsSystem, Kestrel::Platform::SpotSystem::ISpotSystem& spots,
        SignalBus& signalBus, IRewardAnimationService& animations);

    /// Ends when the rewards have landed. Give no start spot, one for all rewards, or one for each.
    virtual Task<> Animate(RewardsList rewards, std::vector<std::string> startSpotPoints = {});

protected:
    void OnCreate() override;

    virtual Ref<ISpot> GetEndPoint(const std::string& rewardType) const;
    /// The spot to lift; empty for none.
    virtual std::string GetTransportSpotElementsName(const std::string& type, const std::string& endPointName) const;
    virtual float GetDelayTime(const RewardsList&) const { return m_AnimationDelay; }
    virtual void AdditionalLogic() {}

    /// The first of these spots that exists.
    Ref<ISpot> FindSpot(std::initializer_list<std::string> names) const;
    IRewardAnimationService& Animations() const { return *m_Animations; }

private:
    bool Launch(const std::string& type, const std::string& startSpotName);
    void Lift(const std::string& spotName);
    void Dress(RewardSystemResourceType resource, const std::string& type, const SceneObject& parent);
    void SetScreenAnimated(bool isAnimated);
    void EndFlight();

    IRewardsSystem* m_RewardsSystem = nullptr;
    Kestrel::Platform::SpotSystem::ISpotSystem* m_Spots = nullptr;
    SignalBus* m_SignalBus = nullptr;
    IRewardAnimationService* m_Animations = nullptr;
    std::vector<Ref<IRewardAnimationSpotElement>> m_GlowedIcons;
};

/// Ends sooner when only coins fly.
class RewardAnimationBoostersVariantContainer : public RewardAnimationContainer {
    Q_OBJECT
    OPTIONAL_FIELD(float, animationDelayVariant, m_AnimationDelayVariant, 1.f)

    float GetDelayTime(const RewardsList& rewards) const override;
};

/// Flies to the shop's own counters, whose spots are named reward type + `variant`.
class RewardAnimationBuyMenuContainer : public RewardAnimationContainer {
    Q_OBJECT
    FIELD(std::string, variant, m_Variant)
    /// Is switched off when the flight has ended.
    FIELD(SceneObject, preventClick, m_PreventClick)

public:
    Task<> Animate(RewardsList rewards, std::vector<std::string> startSpotPoints = {}) override;

private:
    Ref<ISpot> GetEndPoint(const std::string& rewardType) const override { return FindSpot({rewardType + m_Variant}); }
    std::string GetTransportSpotElementsName(const std::string& type, const std::string& endPointName) const override;
};

class RewardAnimationEndlessOfferContainer : public RewardAnimationContainer {
    Q_OBJECT

    Ref<ISpot> GetEndPoint(const std::string& rewardType) const override;
};

/// On the board screen the counters jump to their new values instead of counting.
class RewardAnimationWinGameContainer : public RewardAnimationContainer {
    Q_OBJECT

public:
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

private:
    void AdditionalLogic() override;

    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
};

} // namespace Features::RewardAnimations
