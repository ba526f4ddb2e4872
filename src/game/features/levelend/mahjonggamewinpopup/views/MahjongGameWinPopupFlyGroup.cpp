/*
 * Takes registered objects through the stages of a flight, moving each along a curve or straight
 * to its spot. `m_FlyObjects` carries them from registration to the end stage, which empties it
 * for the next round. Every flight has one tween that drives the curves, plus one for each object
 * that flies straight. Skipping completes those tweens, so a skipped flight passes through the
 * same stages as a full one.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyGroup.h"

#include "engine/device/Digests.h"
#include "engine/scene/tweens/Tweens.h"

namespace Features::MahjongGameWinPopup {

Ref<BezierPath> MahjongGameWinPopupFlyContainerBezierCurvesProvider::TryGetBezierCurve(const std::string& id) const
{
    const auto entry = std::ranges::find(BezierCurves, id, &MahjongGameWinPopupFlyContainerBezierCurve::Id);
    // An empty id means no curve, even if an entry has an empty id itself.
    if (id.empty() || entry == BezierCurves.end())
        return {};
    return Instantiate(entry->BezierCurve, RealBezierCurveContainer).Require<BezierPath>();
}

MahjongGameWinPopupFlyGroup::MahjongGameWinPopupFlyGroup(Logger logger,
    Kestrel::Platform::SpotSystem::ISpotSystem& spots, SceneObject flyContainer,
    MahjongGameWinPopupFlyContainerBezierCurvesProvider curves, float flyAnimTime, bool isSkip)
    : m_Id(NewGuid()),
      m_Logger(std::move(logger)),
      m_Spots(spots),
      m_FlyContainer(std::move(flyContainer)),
      m_Curves(std::move(curves)),
      m_FlyAnimTime(flyAnimTime),
      m_IsSkip(isSkip)
{
}

void MahjongGameWinPopupFlyGroup::RegisterFlyItem(const MahjongGameWinPopupFlyObjectContainerView& holder)
{
    for (const auto& flyer : holder.FlyObjects()) {
        if (!flyer)
            continue;
        // `Skip` reaches just the objects registered by then, so one that joins later has to be
        // told here.
        flyer->Skip(m_IsSkip);
        m_FlyObjects.push_back(flyer);
    }
}

void MahjongGameWinPopupFlyGroup::RegisterFlyItems(
    const std::vector<Ref<MahjongGameWinPopupFlyObjectContainerView>>& holders)
{
    for (const auto& holder : holders)
        RegisterFlyItem(*holder);
}

Task<> MahjongGameWinPopupFlyGroup::AddObjectsToFlyContainer()
{
    std::vector<Task<>> stages;
    for (const auto& flyer : LivingObjects()) {
        // The object moves into the container before its effects start, so they already find it
        // there.
        flyer->SetFlyContainerAsParent(m_FlyContainer);
        stages.push_back(flyer->ProcessAfterAdded(m_FlyContainer));
    }
    return WhenAll(std::move(stages));
}

Task<> MahjongGameWinPopupFlyGroup::ProcessBeforeFly()
{
    std::vector<Task<>> stages;
    for (const auto& flyer : LivingObjects())
        stages.push_back(flyer->ProcessBeforeFly(m_FlyContainer));
    return WhenAll(std::move(stages));
}

void MahjongGameWinPopupFlyGroup::LaunchFly(Ease ease, std::string curveId, std::vector<std::string> spotsToIgnore)
{
    // A caller may release the group as soon as the objects have arrived; their last stage must still run.
    Launch(shared_from_this(), ease, std::move(curveId), std::move(spotsToIgnore));
}

Task<> MahjongGameWinPopupFlyGroup::Fly(Ref<MahjongGameWinPopupFlyObjectContainerView> holder, Ease ease,
    std::string curveId, std::vector<std::string> spotsToIgnore)
{
    RegisterFlyItem(*holder);
    co_await AddObjectsToFlyContainer();
    co_await ProcessBeforeFly();
    LaunchFly(ease, std::move(curveId), std::move(spotsToIgnore));
    co_await AwaitAllFlyFinish();
}

void MahjongGameWinPopupFlyGroup::Skip(bool isSkip)
{
    // Skipping is one-way: a later false is ignored, and so is a second true.
    if (m_IsSkip || !isSkip)
        return;

    // Set before anything is completed, so that a flight launched in response is skipped too.
    m_IsSkip = true;
    for (const auto& flyer : LivingObjects())
        flyer->Skip(true);
    SkipFly();
}

Task<> MahjongGameWinPopupFlyGroup::Launch(
    [[maybe_unused]] FlyGroupPtr keptAlive, Ease ease, std::string curveId, std::vector<std::string> spotsToIgnore)
{
    try {
        const auto follow = [this](float progress) { UpdatePositionsAtBezierCurves(progress); };
        // Runs even when no object follows a curve, so the flight lasts `m_FlyAnimTime` in any
        // case. The assignment also starts a new list of tweens for this launch.
        m_ActiveFlyTweeners = {Tweens::Value(this, 0.f, 1.f, m_FlyAnimTime, follow).SetEase(ease)};

        for (const auto& flyer : LivingObjects()) {
            const SceneObject target = FindTarget(*flyer, spotsToIgnore);
            // An object without a target stays where it is, but still goes through the in-flight
            // and end stages.
            if (!target)
                continue;
            flyer->SetFlyTarget(target);
            if (!TryFlyByBezierCurve(flyer->Object(), target, curveId)) {
                // A straight flight aims at where the target is at launch, whereas a curve follows
                // it.
                m_ActiveFlyTweeners.push_back(
                    Tweens::MoveWorld(flyer, target.WorldPosition(), m_FlyAnimTime).SetEase(ease));
            }
        }

        // Each stage is put in the list before it is awaited, which is how `AwaitAllFlyFinish`
        // finds it. The end stage enters the list once the flight is over, so a wait begun during
        // the flight does not include it.
        co_await m_AllFlyTasks.emplace_back(ProcessFly());
        co_await m_AllFlyTasks.emplace_back(ProcessEndFly());
        m_AllFlyTasks.clear();
    } catch (const std::exception& error) {
        // `LaunchFly` does not await this task, so an exception is logged here instead of reaching
        // the caller.
        m_Logger.Error("Message:{0} || StackTrace:{1}", error.what(), Describe(error));
        DropCurves();
    }
}

SceneObject MahjongGameWinPopupFlyGroup::FindTarget(
    const MahjongGameWinPopupFlyObjectView& flyer, const std::vector<std::string>& spotsToIgnore) const
{
    for (const std::string& name : flyer.FlySpotTargets()) {
        if (std::ranges::count(spotsToIgnore, name) > 0)
            continue;
        // A spot that sits on the flying object itself is passed over, as the object cannot fly to
        // itself. With the names "A" and "B" and "A" ignored, "B" is taken if it exists.
        if (const auto spot = m_Spots.GetSpot(name); spot && spot->Transform().Item() != flyer.Item())
            return spot->Transform();
    }
    return {};
}

bool MahjongGameWinPopupFlyGroup::TryFlyByBezierCurve(
    const SceneObject& flyer, const SceneObject& target, const std::string& curveId)
{
    const auto curve = m_Curves.TryGetBezierCurve(curveId);
    if (!curve)
        return false;

    curve->SetStart(flyer.WorldPosition());
    curve->SetEnd(target.WorldPosition());
    m_ActiveBezierCurves.push_back({flyer, target, curve});
    return true;
}

void MahjongGameWinPopupFlyGroup::UpdatePositionsAtBezierCurves(float progress)
{
    for (const auto& [flyer, target, curve] : m_ActiveBezierCurves) {
        // The object or its curve may be destroyed in mid-flight; the others fly on.
        if (!flyer || !curve)
            continue;
        // If the target is gone, the curve keeps the last end it was given.
        if (target)
            curve->SetEnd(target.WorldPosition());
        flyer.SetWorldPosition(curve->PointAt(progress));
    }
}

void MahjongGameWinPopupFlyGroup::DropCurves()
{
    // The list is emptied first, so anything that runs during the destruction finds no
    // half-destroyed curves in it.
    for (const MahjongGameWinPopupFlyGroupBezierCurve& flight : std::exchange(m_ActiveBezierCurves, {})) {
        if (flight.BezierCurve)
            flight.BezierCurve->Object().Destroy();
    }
}

Task<> MahjongGameWinPopupFlyGroup::ProcessFly()
{
    // These effects are not awaited: the length of the flight depends on the tweens alone.
    for (const auto& flyer : LivingObjects())
        flyer->ProcessInFly(m_FlyContainer);

    // Covers a group that was already skipping at launch. A skip that comes during the wait
    // completes the tweens from outside and so ends it.
    if (m_IsSkip)
        SkipFly();
    else
        co_await WhenAll(std::vector<Task<>>(m_ActiveFlyTweeners.begin(), m_ActiveFlyTweeners.end()));
    m_ActiveFlyTweeners.clear();
    DropCurves();
}

Task<> MahjongGameWinPopupFlyGroup::ProcessEndFly()
{
    std::vector<Task<>> stages;
    for (const auto& flyer : LivingObjects())
        stages.push_back(flyer->ProcessAfterFly(m_FlyContainer));
    co_await WhenAll(std::move(stages));
    m_FlyObjects.clear();
}

void MahjongGameWinPopupFlyGroup::SkipFly()
{
    // Works on a copy, since completing the last tween can resume `ProcessFly`, which clears the
    // list during this loop.
    for (const Tween& tween : std::vector(m_ActiveFlyTweeners))
        tween.Complete();
}

// Leaves out objects destroyed since they were registered. Callers loop over the copy, so an
// effect that changes `m_FlyObjects` does not disturb them.
FlyObjectViews MahjongGameWinPopupFlyGroup::LivingObjects() const
{
    FlyObjectViews living = m_FlyObjects;
    std::erase_if(living, [](const auto& flyer) { return !flyer; });
    return living;
}

} // namespace Features::MahjongGameWinPopup
