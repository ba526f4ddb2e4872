#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/tweens/BezierPath.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyObjectView.h"
#include "kestrel/platform/spotsystem/ISpotSystem.h"

namespace Features::MahjongGameWinPopup {

struct MahjongGameWinPopupFlyContainerBezierCurve {
    std::string Id;
    /// Its root carries a `BezierPath`.
    SceneTemplate BezierCurve;

    RECORD(Id, BezierCurve)
};

struct MahjongGameWinPopupFlyContainerBezierCurvesProvider {
    SceneObject RealBezierCurveContainer;
    std::vector<MahjongGameWinPopupFlyContainerBezierCurve> BezierCurves;

    /// A new copy, which the caller destroys; empty for an unknown id.
    Ref<BezierPath> TryGetBezierCurve(const std::string& id) const;
};

/// Objects that fly together, each to its own spot. Use it in this order, and then again with other objects:
///
///     group->RegisterFlyItem(*holder);
///     co_await group->AddObjectsToFlyContainer();
///     co_await group->ProcessBeforeFly();
///     group->LaunchFly(Ease::InCubic, "Arc");
///     co_await group->AwaitAllFlyFinish();
class MahjongGameWinPopupFlyGroup final : public Owner,
                                          public std::enable_shared_from_this<MahjongGameWinPopupFlyGroup> {
public:
    MahjongGameWinPopupFlyGroup(Logger logger, Kestrel::Platform::SpotSystem::ISpotSystem& spots,
        SceneObject flyContainer, MahjongGameWinPopupFlyContainerBezierCurvesProvider curves, float flyAnimTime,
        bool isSkip);

    const std::string& Id() const { return m_Id; }

    void RegisterFlyItem(const MahjongGameWinPopupFlyObjectContainerView& holder);
    void RegisterFlyItems(const std::vector<Ref<MahjongGameWinPopupFlyObjectContainerView>>& holders);
    Task<> AddObjectsToFlyContainer();
    Task<> ProcessBeforeFly();
    /// Without a known curve the objects fly straight.
    void LaunchFly(Ease ease, std::string curveId = {}, std::vector<std::string> spotsToIgnore = {});
    /// Right after a launch: ends when the objects have arrived, which may be before their last stage is over.
    Task<> AwaitAllFlyFinish() const { return WhenAll(m_AllFlyTasks); }
    /// The whole sequence above, for one holder.
    Task<> Fly(Ref<MahjongGameWinPopupFlyObjectContainerView> holder, Ease ease, std::string curveId = {},
        std::vector<std::string> spotsToIgnore = {});
    /// Ends the flight at once, and every later one.
    void Skip(bool isSkip);

private:
    /// The flyer starts the curve, and its end follows the target.
    struct MahjongGameWinPopupFlyGroupBezierCurve {
        SceneObject StartTransform;
        SceneObject TargetTransform;
        Ref<BezierPath> BezierCurve;
    };

    Task<> Launch(std::shared_ptr<MahjongGameWinPopupFlyGroup> keptAlive, Ease ease, std::string curveId,
        std::vector<std::string> spotsToIgnore);
    SceneObject FindTarget(
        const MahjongGameWinPopupFlyObjectView& flyer, const std::vector<std::string>& spotsToIgnore) const;
    bool TryFlyByBezierCurve(const SceneObject& flyer, const SceneObject& target, const std::string& curveId);
    void UpdatePositionsAtBezierCurves(float progress);
    void DropCurves();
    Task<> ProcessFly();
    Task<> ProcessEndFly();
    void SkipFly();
    FlyObjectViews LivingObjects() const;

    std::string m_Id;
    Logger m_Logger;
    Kestrel::Platform::SpotSystem::ISpotSystem& m_Spots;
    SceneObject m_FlyContainer;
    MahjongGameWinPopupFlyContainerBezierCurvesProvider m_Curves;
    float m_FlyAnimTime;
    bool m_IsSkip;
    FlyObjectViews m_FlyObjects;
    std::vector<MahjongGameWinPopupFlyGroupBezierCurve> m_ActiveBezierCurves;
    std::vector<Task<>> m_AllFlyTasks;
    std::vector<Tween> m_ActiveFlyTweeners;
};

using FlyGroupPtr = std::shared_ptr<MahjongGameWinPopupFlyGroup>;

} // namespace Features::MahjongGameWinPopup
