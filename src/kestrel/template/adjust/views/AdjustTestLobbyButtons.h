#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/platform/adjust/AdjustTracker.h"

namespace Kestrel::Template::Features::Adjust {

class AdjustTestLobbyButtonsData final : public BaseSaveModel<AdjustTestLobbyButtonsData> {
public:
    SAVED_PROPERTY(int, ButtonACounter, 0)
    SAVED_PROPERTY(int, ButtonBCounter, 0)

    bool CanBeSynced() const override { return false; }

    RECORD(As("ButtonACounter", m_ButtonACounter), As("ButtonBCounter", m_ButtonBCounter))
};

/// Two buttons of the development build that send the test events of the attribution service at set presses; the
/// label's text is the template of the two counts.
class AdjustTestLobbyButtons : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, buttonA, m_ButtonA)
    FIELD(Ref<Button>, buttonB, m_ButtonB)
    FIELD(Ref<TextLabel>, counterText, m_CounterText)
    OPTIONAL_FIELD(int, buttonATriggerNumber, m_ButtonATriggerNumber, 1)
    OPTIONAL_FIELD(int, buttonBTriggerNumberOne, m_ButtonBTriggerNumberOne, 3)
    OPTIONAL_FIELD(int, buttonBTriggerNumberTwo, m_ButtonBTriggerNumberTwo, 5)

public:
    void Construct(Lazy<Platform::Adjust::IAdjustTrackerService> tracker) { m_Tracker = tracker; }

private:
    void OnStart() override;
    void PressA();
    void PressB();
    void Track(const std::string& name);
    void Refresh();

    Lazy<Platform::Adjust::IAdjustTrackerService> m_Tracker;
    std::shared_ptr<AdjustTestLobbyButtonsData> m_Data;
    std::string m_Template;
};

} // namespace Kestrel::Template::Features::Adjust
