#include "engine/scene/pictures/RasterAhead.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/RasterItem.h"

#include <private/qquickitem_p.h>

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

namespace {

/// What the root shows once it is active itself: the items that are visible of their own, under parents that are too.
void CollectShown(QQuickItem& item, std::vector<QPointer<RasterItem>>& shown)
{
    for (QQuickItem* child : item.childItems()) {
        if (!QQuickItemPrivate::get(child)->explicitVisible)
            continue;
        if (auto* raster = qobject_cast<RasterItem*>(child))
            shown.emplace_back(raster);
        CollectShown(*child, shown);
    }
}

/// One root's rasters on their way. Those who wait for the same root share it, and whoever comes first in a frame
/// makes its share, so that all of them see it end in the same frame.
struct Pass {
    std::vector<QPointer<RasterItem>> Shown;
    std::size_t Next = 0;
    long long Frame = -1;
    /// What the root shows has been taken once more, after the first were made.
    bool IsLookedAgain = false;

    void Look(QQuickItem& root)
    {
        // What came into the window since is laid out as it will show, as the items of a repeater, which Qt lays out
        // only there.
        Stage::Current().LayOutNow();
        Shown.clear();
        Next = 0;
        if (auto* raster = qobject_cast<RasterItem*>(&root))
            Shown.emplace_back(raster);
        CollectShown(root, Shown);
    }

    /// Every raster started, and made.
    bool IsDone() const
    {
        return Next == Shown.size()
            && std::ranges::none_of(Shown, [](const auto& raster) { return raster && raster->IsRasterOnItsWay(); });
    }

    /// As much as is left of the frame's share of work made ahead, and none once it is spent.
    void MakeShare()
    {
        using Clock = std::chrono::steady_clock;
        const auto started = Clock::now();
        const double share = Detail::AheadShare::LeftMilliseconds();
        const auto elapsed = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - started).count(); };
        for (; Next < Shown.size() && elapsed() < share; ++Next) {
            if (Shown[Next])
                Shown[Next]->RasteriseAhead();
        }
        Detail::AheadShare::Spend(elapsed());
    }
};

using Passes = std::map<QQuickItem*, std::weak_ptr<Pass>>;

void CollectDrawn(QQuickItem& item, std::vector<QPointer<Picture>>& drawn)
{
    if (auto* picture = qobject_cast<Picture*>(&item))
        drawn.emplace_back(picture);
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItemPrivate::get(child)->explicitVisible)
            CollectDrawn(*child, drawn);
    }
}

} // namespace

Task<> RasteriseAhead(SceneObject root)
{
    if (!root.Item() || !Stage::Current().Incubator().SharesFrames())
        co_return;
    // What the caller's frame still sets up is shown too.
    co_await Wait::EndOfFrame();
    if (root.IsExpired())
        co_return;
    auto& passes = Static<Passes>();
    std::erase_if(passes, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<Pass> pass = passes[root.Item()].lock();
    if (!pass) {
        pass = std::make_shared<Pass>();
        pass->Look(*root.Item());
        passes[root.Item()] = pass;
    }
    for (;;) {
        if (const long long frame = Time::FrameCount(); pass->Frame != frame) {
            pass->Frame = frame;
            pass->MakeShare();
        }
        if (root.IsExpired())
            co_return;
        if (pass->IsDone()) {
            if (pass->IsLookedAgain)
                co_return;
            // What its views put out while those were made, as the rewards that they fill in once their templates
            // are loaded: the next frame starts those that are not made yet, and passes over the rest.
            pass->IsLookedAgain = true;
            pass->Look(*root.Item());
        }
        co_await Wait::NextFrame();
    }
}

Task<> ShowOnceRasterised(SceneObject root)
{
    co_await RasteriseAhead(root);
    if (!root.IsExpired())
        root.SetActive(true);
}

Task<> DrawElementsAhead(SceneObject root)
{
    if (!root.Item() || !Stage::Current().Incubator().SharesFrames() || Screen::Current().IsHurried())
        co_return;
    std::vector<QPointer<Picture>> drawn;
    CollectDrawn(*root.Item(), drawn);
    using Clock = std::chrono::steady_clock;
    for (std::size_t next = 0; next < drawn.size();) {
        // As much as is left of the frame's share, which the frame that made the items has most likely spent.
        const auto started = Clock::now();
        const double share = Detail::AheadShare::LeftMilliseconds();
        const auto elapsed = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - started).count(); };
        for (; next < drawn.size() && elapsed() < share; ++next) {
            if (drawn[next]) {
                const FrameCosts::Meter meter("elements ahead", drawn[next]->metaObject()->className());
                drawn[next]->DrawElementsAhead();
            }
        }
        Detail::AheadShare::Spend(elapsed());
        if (next < drawn.size()) {
            co_await Wait::NextFrame();
            if (root.IsExpired())
                co_return;
        }
    }
}

} // namespace Engine
