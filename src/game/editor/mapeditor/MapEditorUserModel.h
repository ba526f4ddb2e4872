#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::MapEditor {

/// The map that the map editor opens next; it stays on the device.
class MapEditorUserModel : public BaseSaveModel<MapEditorUserModel> {
public:
    SAVED_PROPERTY(std::string, LastMap, "Empty")

    bool CanBeSynced() const override { return false; }

    RECORD(As("LastMap", m_LastMap))
};

} // namespace Features::MapEditor
