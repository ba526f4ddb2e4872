#include "engine/scene/pictures/RasterAhead.h"

#include "engine/core/Wait.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterItem.h"

#include <private/qquickitem_p.h>

#include <QPointer>

#include <chrono>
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

} // namespace

Task<> RasteriseAhead(SceneObject root)
{
    if (!root.Item() || !Stage::Current().Incubator().SharesFrames())
        co_return;
    std::vector<QPointer<RasterItem>> shown;
    if (auto* raster = qobject_cast<RasterItem*>(root.Item()))
        shown.emplace_back(raster);
    CollectShown(*root.Item(), shown);

    using Clock = std::chrono::steady_clock;
    const auto share = std::chrono::milliseconds(Detail::Incubation::BudgetMilliseconds);
    for (auto next = shown.begin(); next != shown.end();) {
        if (root.IsExpired())
            co_return;
        // At least one a frame, however long it takes.
        const auto started = Clock::now();
        bool isAnyMade = false;
        for (; next != shown.end() && (!isAnyMade || Clock::now() - started < share); ++next)
            isAnyMade |= *next && (*next)->RasteriseAhead();
        if (next != shown.end())
            co_await Wait::NextFrame();
    }
}

} // namespace Engine
