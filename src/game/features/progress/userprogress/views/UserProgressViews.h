#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::UserProgress::View {

/// Shows the player's level in whichever of its labels are set.
class UserProgressLabel : public Component {
    Q_OBJECT
    /// Always in English; `levelText` follows the language.
    OPTIONAL_FIELD(Ref<TextLabel>, label, m_Label)
    OPTIONAL_FIELD(Ref<LocalizationTextView>, levelText, m_LevelText)
    OPTIONAL_FIELD(std::vector<Ref<TextLabel>>, additionalLabels, m_AdditionalLabels)
    OPTIONAL_FIELD(std::string, additionalLabelFormat, m_AdditionalLabelFormat, "{0}")
    OPTIONAL_FIELD(bool, updateOnModelChanged, m_UpdateOnModelChanged, false)

public:
    void Construct(IUserProgressService& userProgress) { m_UserProgress = &userProgress; }

    Q_INVOKABLE void UpdateView();

private:
    void OnCreate() override;

    IUserProgressService* m_UserProgress = nullptr;
};

/// Takes the player to the board, if its gates allow.
class UserProgressPlayComponent : public Component {
    Q_OBJECT

public:
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

    Q_INVOKABLE void Navigate();

private:
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
};

} // namespace Features::UserProgress::View
