#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Dropdown.h"
#include "engine/scene/InputField.h"
#include "game/editor/common/MahjongEditorUtils.h"

namespace Features::MahjongEditor {

using Hosted::DocumentDatabase::EditorDatabase;

/// A dropdown over the ids of the documents of one query of the tools' database. It keeps the last result, selects
/// the document it was told of at each refill and tells of the selection after every refill.
class FirebaseDropDown : public Component {
    Q_OBJECT
    FIELD(Ref<Dropdown>, dropdown, m_Dropdown)

public:
    /// With the id of the selected document, or none when no document is selected.
    Event<std::optional<std::string>> OnDropdownChanged;

    /// The document that the next refill selects.
    void Init(std::string defaultElementName) { m_ElementName = std::move(defaultElementName); }
    const std::optional<std::string>& ElementName() const { return m_ElementName; }

    /// Loads the result and, when asked, refills the options. Fails, changing nothing, with the query.
    Task<> UpdateData(bool updateDropdown = true);
    /// Selects the first option of that text, telling the listeners only when `notify`; else nothing.
    void SetValue(const std::string& value, bool notify = false);

    /// None before the first load, or when no document stands at the selected option.
    const TextDocument* CurrentDocument() const;
    std::optional<std::string> GetValue(std::string_view key) const
    {
        return MahjongEditorUtils::GetValue(CurrentDocument(), key);
    }
    template <class T>
    std::optional<T> GetValueSerialized(std::string_view key) const
    {
        return MahjongEditorUtils::GetValueSerialized<T>(CurrentDocument(), key);
    }
    std::vector<std::string> GetAllOptions() const { return m_Dropdown->Options(); }
    /// None before the first load.
    const std::optional<DataSnapshot>& Snapshot() const { return m_DataSnapshot; }

protected:
    virtual Task<DataSnapshot> GetSnapshotAsync(EditorDatabase& database) = 0;

private:
    void OnStart() override;
    void OnChanged();

    std::optional<std::string> m_ElementName = "Empty";
    std::optional<DataSnapshot> m_DataSnapshot;
};

/// The maps in use: the designers' or, in freelance mode, the freelance designer's own.
class MapsFirebaseDropdown : public FirebaseDropDown {
    Q_OBJECT

protected:
    Task<DataSnapshot> GetSnapshotAsync(EditorDatabase& database) override;
};

/// The generator settings of one map.
class MapSettingsFirebaseDropdown : public FirebaseDropDown {
    Q_OBJECT

public:
    Task<> UpdateMapName(std::string mapName);
    const std::string& CurrentMapName() const { return m_CurrentMapName; }

protected:
    Task<DataSnapshot> GetSnapshotAsync(EditorDatabase& database) override;

private:
    std::string m_CurrentMapName;
};

class MapDifficultySettingsDropdown : public FirebaseDropDown {
    Q_OBJECT

public:
    static constexpr std::string_view Key = "difficulties";

protected:
    Task<DataSnapshot> GetSnapshotAsync(EditorDatabase& database) override;
};

class MapBotSettingsFirebaseDropdown : public FirebaseDropDown {
    Q_OBJECT

public:
    static constexpr std::string_view Key = "bot_settings";

protected:
    Task<DataSnapshot> GetSnapshotAsync(EditorDatabase& database) override;
};

/// The results folders of the area in use.
class BotResultsFoldersDropdown : public FirebaseDropDown {
    Q_OBJECT

protected:
    Task<DataSnapshot> GetSnapshotAsync(EditorDatabase& database) override;
};

/// On a text field: narrows a dropdown's options to those that hold the typed text, in any case. It keeps the options
/// it first narrowed for as long as it lives.
class DropDownFilter : public Component {
    Q_OBJECT
    FIELD(Ref<Dropdown>, dropdown, m_Dropdown)

public:
    Task<> FilterDropdown(std::string input);
    void Clear();
    void UpdateFilter();

private:
    void OnStart() override;

    Ref<InputField> m_Input;
    std::optional<std::vector<std::string>> m_DropdownOptions;
};

} // namespace Features::MahjongEditor
