/*
 * Ties the scene's input fields, dropdowns and buttons to two upload flows and a progress bar. The
 * flows write a target fraction and a busy flag, and the per-frame update reads the target to move
 * the bar.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Dropdown.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapExporter {

/// The screen "MapExporter": every map of the tools' area with its settings, and a folder of level files, to the
/// content storage of an environment.
class ExportAllMaps : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<InputField>, mapsNameInputField, m_MapsNameInputField)
    FIELD(Ref<Dropdown>, environmentDropdown, m_EnvironmentDropdown)
    FIELD(Ref<Toggle>, onlyNewToggle, m_OnlyNewToggle)
    FIELD(Ref<Dropdown>, levelsDropdown, m_LevelsDropdown)
    FIELD(Ref<Picture>, progress, m_ProgressScrollbar)
    FIELD(Ref<TextLabel>, info, m_Info)
    FIELD(Ref<Button>, exportButton, m_ExportButton)
    FIELD(Ref<Button>, uploadLevelsButton, m_UploadLevelsButton)
    FIELD(Ref<Button>, refreshLevelsButton, m_RefreshLevelsButton)

public:
    Task<> Enter(ParamMap) override;
    Task<> Leave() override { return {}; }

    Task<> UploadToFileStorage();
    Task<> UploadLevels();
    void PopulateLevelsDropdown();
    std::string Env() const;
    // Where the bar is heading, which may be ahead of what it shows.
    float ProgressTarget() const { return m_CurrentProgress; }
    bool IsExporting() const { return m_IsExporting; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowFailure(const std::optional<std::string>& failure);

    // From 0 to 1.
    float m_CurrentProgress = 0;
    // Kept between frames, so that the bar goes on at its present speed when the target moves.
    float m_ProgressVelocity = 0;
    // The time of the last frame that moved the bar, not of the last frame.
    double m_LastUpdate = 0;
    // Shared by both uploads: while one runs, the other returns at once.
    bool m_IsExporting = false;
    Logger m_Logger = LoggerCreator::ForChannel("MapExporter");
};

} // namespace Features::MapExporter
