#pragma once

namespace Features::MapEditor {

/// What the map editor sets up once for the process.
class IMapEditorService {
public:
    virtual ~IMapEditorService() = default;
    virtual void RegisterDefaultJsonSettings() = 0;
};

/// The map files of the tools already write 2-int vectors as {"x", "y"}: registering only marks it done.
class MapEditorService final : public IMapEditorService {
public:
    void RegisterDefaultJsonSettings() override { m_DefaultJsonSettingsRegistered = true; }
    bool IsRegistered() const { return m_DefaultJsonSettingsRegistered; }

private:
    bool m_DefaultJsonSettingsRegistered = false;
};

} // namespace Features::MapEditor
