#include "engine/scene/Scenes.h"

#include "engine/core/Wait.h"
#include "engine/scene/Component.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterAhead.h"

#include <QQuickItem>

namespace Engine {

namespace {

std::string BuiltInKey(std::string_view name)
{
    return "Scenes/" + std::string(name);
}

} // namespace

bool Scenes::IsBuiltIn(std::string_view name)
{
    return Assets::HasTemplate(BuiltInKey(name));
}

Task<> Scenes::Load(std::string name)
{
    const SceneTemplate source = co_await Assets::LoadTemplate(IsBuiltIn(name) ? BuiltInKey(name) : name);
    // The current scene stays while the new one's items are made; the first comes at once, as nothing is shown yet
    // and the window's loop ends on a frame without a scene.
    const bool isFirst = Stage::Current().SceneName().empty();
    auto made = co_await Stage::Current().Incubator().Make(source, {}, isFirst);
    if (!isFirst) {
        co_await DrawElementsAhead(made.Root);
        // Its first rasters are made beside the frames while the current scene is still shown: the frame that replaced
        // a screen made every picture and label of the new one, 6 to 10 ms of the lobby's on the way back from the
        // challenge. It comes a frame after the last share, so that it only brings the scene to life and draws it.
        if (Stage::Current().Incubator().SharesFrames() && !Screen::Current().IsHurried()) {
            Stage::Current().HoldOutOfSight(*made.Holder);
            co_await RasteriseAhead(made.Root);
            co_await Wait::NextFrame();
            // The script engine's garbage is collected in a frame of its own, in which nothing else is made: its
            // collector otherwise came in one of the first frames of the new screen, 4 to 5 ms of the lobby's.
            Stage::Current().CollectGarbage();
            co_await Wait::NextFrame();
        }
        while (!Detail::AheadShare::TakeAwakening())
            co_await Wait::NextFrame();
    }
    Stage::Current().ReplaceScene(std::move(name), source, std::move(made));
}

const std::string& Scenes::CurrentName()
{
    return Stage::Current().SceneName();
}

std::vector<SceneObject> Scenes::Roots()
{
    std::vector<SceneObject> roots;
    for (const SceneObject& top : SceneObject(&Stage::Current().HolderFor({})).Children()) {
        const bool isFile = top == Stage::Current().SceneFile();
        if (!isFile || top.Get<Component>())
            roots.push_back(top);
        if (isFile)
            std::ranges::copy(top.Children(), std::back_inserter(roots));
    }
    return roots;
}

SceneObject Scenes::CreateCanvas(std::string_view name, int sortingOrder)
{
    const SceneObject canvas = SceneObject::Create(name, &Stage::Current().Canvas());
    canvas.FillParent();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

} // namespace Engine
