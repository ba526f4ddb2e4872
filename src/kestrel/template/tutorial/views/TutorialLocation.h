#pragma once

#include "engine/scene/Component.h"
#include "kestrel/template/tutorial/ITutorialSystemView.h"

#include <map>

namespace Kestrel::Template::Features::Tutorial {

/// All of a location that does not depend on the type of its id. An element is made as a child of the spawning
/// container, so its template can anchor to `parent`.
class AbstractTutorialLocation : public Component, public ITutorialLocation {
    Q_OBJECT
    // By default the component's own object.
    OPTIONAL_FIELD(SceneObject, spawningContainer, m_SpawningContainer)
    OPTIONAL_FIELD(bool, fillParent, m_FillParent, false)
    // Gives elements the place and size of their template again, after any filling.
    OPTIONAL_FIELD(bool, refreshAnchors, m_RefreshAnchors, false)

public:
    SceneObject LocationTransform() const override { return m_SpawningContainer ? m_SpawningContainer : Object(); }
    void Spawn(const ITutorialGraphicElement& element, ITutorialOverlay& overlay) override;
    bool HasSpawn(const ITutorialGraphicElement& element) const override;
    void UpdateHierarchyOrder(const ITutorialGraphicElement& element) override;
    Task<> AnimateSpawn(const ITutorialGraphicElement& element) override;
    Task<> AnimateDespawn(const ITutorialGraphicElement& element) override;
    void Despawn(const ITutorialGraphicElement& element) override;

protected:
    virtual std::string OverlayKey() const = 0;
    virtual const SceneTemplate& TemplateOf(const ITutorialGraphicElement& element) const = 0;

    virtual void PostProcessSpawnedObject(const SceneTemplate& /*objectToSpawn*/, const SceneObject& /*spawnedObject*/)
    {
    }
    virtual void PostProcessDespawnedObject(const SceneObject& /*despawnedObject*/) {}

private:
    /// The element's id, or its address when it has none.
    static std::string GetElementId(const ITutorialGraphicElement& element);
    SceneObject SpawnOf(const ITutorialGraphicElement& element) const;

    std::map<std::string, SceneObject> m_Spawns;
};

/// A location whose id is a member of the enumeration TLocation.
template <class TLocation>
class GenericTutorialLocation : public AbstractTutorialLocation {
public:
    virtual TLocation Location() const = 0;

    bool CanSpawn(const ITutorialGraphicElement& element) const override
    {
        const auto* own = element.Cast<Element>();
        return own && own->LocationId() == Location();
    }

private:
    using Element = IGenericTutorialGraphicElement<TLocation>;

    std::string OverlayKey() const override { return EnumName(Location()); }

    const SceneTemplate& TemplateOf(const ITutorialGraphicElement& element) const override
    {
        return dynamic_cast<const Element&>(element).Object();
    }
};

} // namespace Kestrel::Template::Features::Tutorial
