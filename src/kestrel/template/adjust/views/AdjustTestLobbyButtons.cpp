/*
 * Counts the presses of two test buttons, sends an attribution event when a count reaches its
 * trigger number, and shows both counts in a label. Each press updates the stored count, compares
 * it and then refreshes the label.
 */
#include "kestrel/template/adjust/views/AdjustTestLobbyButtons.h"

#include "engine/device/AppInfo.h"
#include "engine/scene/Registration.h"

namespace Kestrel::Template::Features::Adjust {

using namespace Platform::Adjust;

REGISTER_QML_TYPE(AdjustTestLobbyButtons)

void AdjustTestLobbyButtons::OnStart()
{
    // Returns before anything is loaded or subscribed, so outside a development build no press is
    // handled.
    if (!AppInfo::IsDevelopment()) {
        Object().SetActive(false);
        return;
    }
    m_Data = AdjustTestLobbyButtonsData::LoadModel();
    m_ButtonA->OnClick.Subscribe(this, &AdjustTestLobbyButtons::PressA);
    m_ButtonB->OnClick.Subscribe(this, &AdjustTestLobbyButtons::PressB);
    // Has to be read before Refresh, which overwrites the label with the formatted counts.
    m_Template = m_CounterText->Text();
    Refresh();
}

void AdjustTestLobbyButtons::PressA()
{
    m_Data->SetButtonACounter(m_Data->ButtonACounter() + 1);
    if (m_Data->ButtonACounter() == m_ButtonATriggerNumber)
        Track(AdjustTrackerConstants::FirstGameAction);
    Refresh();
}

void AdjustTestLobbyButtons::PressB()
{
    m_Data->SetButtonBCounter(m_Data->ButtonBCounter() + 1);
    // Equality sends each event on one press only: with the default numbers, the third press sends
    // the first event and the fifth the second.
    if (m_Data->ButtonBCounter() == m_ButtonBTriggerNumberOne)
        Track(AdjustTrackerConstants::ActivationPoint);
    if (m_Data->ButtonBCounter() == m_ButtonBTriggerNumberTwo)
        Track(AdjustTrackerConstants::ThresholdPoint);
    Refresh();
}

void AdjustTestLobbyButtons::Track(const std::string& name)
{
    try {
        m_Tracker->Track(name, std::nullopt);
    } catch (const std::exception& error) {
        LoggerCreator::ForChannel("AdjustTracker").Error(error, "The test event {0} could not be tracked", name);
    }
}

void AdjustTestLobbyButtons::Refresh()
{
    m_CounterText->SetText(
        QString::fromStdString(Format(m_Template, m_Data->ButtonACounter(), m_Data->ButtonBCounter())));
}

} // namespace Kestrel::Template::Features::Adjust
