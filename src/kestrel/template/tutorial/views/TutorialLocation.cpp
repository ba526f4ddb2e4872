/*
 * Creates, animates and destroys the scene objects of tutorial elements at one place, and
 * remembers them by element key in m_Spawns. Spawn instantiates the template, hands the object to
 * the overlay, sizes it and then runs the hooks; Despawn goes the other way. The methods in
 * between look the object up through SpawnOf, which throws for an element that is not there, so
 * callers ask HasSpawn first.
 */
#include "kestrel/template/tutorial/views/TutorialLocation.h"

#include "kestrel/template/tutorial/views/TutorialElementSize.h"
#include "kestrel/template/tutorial/views/TutorialOverlay.h"

namespace Kestrel::Template::Features::Tutorial {

REGISTER_QML_TYPE(AbstractTutorialLocation)

std::string AbstractTutorialLocation::GetElementId(const ITutorialGraphicElement& element)
{
    // An element without an id is known by its address, so the same element object has to be
    // passed to Spawn and Despawn.
    return element.ElementId().empty() ? std::to_string(reinterpret_cast<std::uintptr_t>(&element))
                                       : element.ElementId();
}

bool AbstractTutorialLocation::HasSpawn(const ITutorialGraphicElement& element) const
{
    // An element may have gone with the popup in whose overlay it was.
    const auto spawn = m_Spawns.find(GetElementId(element));
    // The entry of a destroyed object stays in the map but counts as not spawned, so the element
    // can be spawned again and the assignment in Spawn replaces the entry.
    return spawn != m_Spawns.end() && spawn->second;
}

SceneObject AbstractTutorialLocation::SpawnOf(const ITutorialGraphicElement& element) const
{
    if (!HasSpawn(element))
        throw KeyNotFoundException(Format("Element \"{0}\" is not spawned at {1}", element.ElementId(), OverlayKey()));
    return m_Spawns.at(GetElementId(element));
}

void AbstractTutorialLocation::Spawn(const ITutorialGraphicElement& element, ITutorialOverlay& overlay)
{
    if (HasSpawn(element))
        throw ArgumentException(Format("Element \"{0}\" is already spawned at {1}", element.ElementId(), OverlayKey()));

    const SceneObject object = Instantiate(TemplateOf(element), LocationTransform());
    m_Spawns[GetElementId(element)] = object;
    overlay.MoveToOverlay(OverlayKey(), {object});
    // A new object has its template's anchors, so refreshing them only undoes the filling.
    if (m_FillParent && !m_RefreshAnchors)
        object.FillParent();

    // AdjustSize multiplies the size that the object has now, so it comes after the filling, which
    // would otherwise overwrite the result.
    const auto designedSize = Object().Get<TutorialElementDesignedSize>();
    if (const auto adjuster = object.Get<TutorialElementSizeAdjuster>(); adjuster && designedSize)
        adjuster->AdjustSize(designedSize->ModificationValue());
    for (const auto& postprocessor : object.GetAll<ITutorialLocationPostprocessor>())
        postprocessor->ProcessSpawn(*this, object);
    PostProcessSpawnedObject(TemplateOf(element), object);
}

void AbstractTutorialLocation::UpdateHierarchyOrder(const ITutorialGraphicElement& element)
{
    TutorialOverlay::BringToFront(SpawnOf(element));
}

Task<> AbstractTutorialLocation::AnimateSpawn(const ITutorialGraphicElement& element)
{
    const auto animations = SpawnOf(element).Get<ITutorialGraphicElementAnimations>();
    return animations ? animations->AnimateSpawn() : CompletedTask();
}

Task<> AbstractTutorialLocation::AnimateDespawn(const ITutorialGraphicElement& element)
{
    const auto animations = SpawnOf(element).Get<ITutorialGraphicElementAnimations>();
    return animations ? animations->AnimateDespawn() : CompletedTask();
}

void AbstractTutorialLocation::Despawn(const ITutorialGraphicElement& element)
{
    // A copy is taken because the map entry goes first; from then on HasSpawn is false, even while
    // the hooks run.
    const SceneObject object = SpawnOf(element);
    m_Spawns.erase(GetElementId(element));
    // The object is destroyed on leaving the method, also when a postprocessor throws.
    const ScopeGuard destroy([&] { object.Destroy(); });

    for (const auto& postprocessor : object.GetAll<ITutorialLocationPostprocessor>())
        postprocessor->ProcessDespawn(*this, object);
    PostProcessDespawnedObject(object);
}

} // namespace Kestrel::Template::Features::Tutorial
