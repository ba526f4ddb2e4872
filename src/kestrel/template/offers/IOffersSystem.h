#pragma once

#include "engine/scene/SceneObject.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

#include <typeindex>

namespace Kestrel::Template::Features::Offers {

/// Shows the running offers: their popups at display places, their views in the screens' containers.
class IOffersSystem {
public:
    virtual ~IOffersSystem() = default;

    virtual void Init() = 0;

    /// Every offer view gets a T on its root before it initialises. T must be a registered component.
    template <class T>
    void RegisterRequiredComponent()
    {
        RegisterRequiredComponent(typeid(T), [](const SceneObject& root) { root.Add<T>(); });
    }

protected:
    virtual void RegisterRequiredComponent(std::type_index type, std::function<void(const SceneObject&)> add) = 0;
};

/// How each graphics' popup is shown. The answers are copies.
class IOffersSystemSettings {
public:
    virtual ~IOffersSystemSettings() = default;

    virtual Platform::PopupManager::ShowParams GetPopupShowParamsForGraphics(const std::string& graphics) const = 0;
};

struct OffersSystemSettingsEntry {
    std::string Graphics;
    Platform::PopupManager::ShowParams Value;

    RECORD(Graphics, Value)
};

/// The asset "Configs/Offers/OffersSystemSettingsAsset".
struct OffersSystemSettingsAsset {
    Platform::PopupManager::ShowParams MainScreenParams;
    std::vector<OffersSystemSettingsEntry> CustomScreenParams;

    RECORD(As("m_MainScreenParams", MainScreenParams), As("m_CustomScreenParams", CustomScreenParams))
};

class OffersSystemSettings final : public IOffersSystemSettings {
public:
    /// Throws when the asset is missing or names a graphics twice.
    static OffersSystemSettings Load();

    Platform::PopupManager::ShowParams GetPopupShowParamsForGraphics(const std::string& graphics) const override;

private:
    Platform::PopupManager::ShowParams m_MainScreenParams;
    OrderedMap<std::string, Platform::PopupManager::ShowParams> m_CustomParams;
};

} // namespace Kestrel::Template::Features::Offers
