#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/InputField.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"
#include "kestrel/template/offers/IOffersService.h"
#include "kestrel/template/payments/views/PaymentItemComponent.h"
#include "kestrel/template/ui/ButtonAction.h"

#include <map>

// The offers' test scene.
namespace Kestrel::Template::Features::Offers::Debugging {

/// One button that shows a graphics of an offer.
class SingleOfferDebuggingViewShowButton : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(Ref<TextLabel>, text, m_Text)

public:
    void Setup(const std::string& graphics, std::function<void()> onClick);
};

/// One running offer: its id, places and graphics, a button for each graphics and one that ends it.
class SingleOfferDebuggingView : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, forceFinishButton, m_ForceFinishButton)
    FIELD(Ref<TextLabel>, idLabel, m_IdLabel)
    FIELD(Ref<TextLabel>, placesLabel, m_PlacesLabel)
    FIELD(Ref<TextLabel>, graphicsLabel, m_GraphicsLabel)
    FIELD(SceneObject, buttonsContainer, m_ButtonsContainer)
    FIELD(SceneTemplate, showButtonTemplate, m_ShowButtonTemplate)

public:
    void Construct(LiveOps::Views::ILiveOpsViewsSystem& viewsSystem, IOffersService& service)
    {
        m_ViewsSystem = &viewsSystem;
        m_ServiceDebugger = dynamic_cast<IOffersServiceDebugger*>(&service);
    }

    void SetupView(const std::string& offerId, SceneObject viewsSpawnContainer);

private:
    void Show(const std::string& graphics);

    LiveOps::Views::ILiveOpsViewsSystem* m_ViewsSystem = nullptr;
    IOffersServiceDebugger* m_ServiceDebugger = nullptr;
    std::string m_OfferId;
    SceneObject m_ViewsSpawnContainer;
};

/// The list of running offers, rebuilt when one starts or ends.
class OffersDebuggingView : public Component {
    Q_OBJECT
    FIELD(SceneTemplate, itemTemplate, m_ItemTemplate)
    FIELD(SceneObject, offersRoot, m_OffersRoot)
    FIELD(SceneObject, scroll, m_Scroll)
    FIELD(Ref<Button>, clearViewsButton, m_ClearViewsButton)
    FIELD(SceneObject, spawnedViewsRoot, m_SpawnedViewsRoot)

public:
    void Construct(IOffersService& service)
    {
        m_Service = &service;
        m_ServiceDebugger = dynamic_cast<IOffersServiceDebugger*>(&service);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void BuildList();

    IOffersService* m_Service = nullptr;
    IOffersServiceDebugger* m_ServiceDebugger = nullptr;
};

/// Writes the rewards of the product beside it to the log.
class SingleOfferDebuggingRewardsSpawner : public Component, public Payments::IPaymentItemComponentRewardsSetter {
    Q_OBJECT

public:
    void SetRewards(const Payments::PaymentProductForPlacePtr& paymentProductForPlace) override;
};

/// Variables with values chosen in the scene, for trying the offers' conditions.
class OffersDebuggingTestConditionsContainer : public Component, public Conditions::IConditionVariablesContainer {
    Q_OBJECT
    FIELD(std::vector<std::string>, variables, m_Variables)

public:
    void Construct(Conditions::IConditionsService& conditionsService) { m_ConditionsService = &conditionsService; }

    void SetValue(const std::string& name, std::int64_t value);
    std::int64_t GetValue(const std::string& name) const;
    const std::vector<std::string>& Variables() const { return m_Variables; }
    std::shared_ptr<Conditions::IConditionVariableProvider> SearchForVariableProvider(
        const std::string& variableName) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Conditions::IConditionsService* m_ConditionsService = nullptr;
    std::map<std::string, std::int64_t, std::less<>> m_Values;
};

/// One variable: its name, buttons that change it, and a field that shows its value and takes a typed one.
class SingleOffersDebuggingTestConditionView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, nameLabel, m_NameLabel)
    FIELD(Ref<Button>, plusButton, m_PlusButton)
    FIELD(Ref<Button>, minusButton, m_MinusButton)
    FIELD(Ref<InputField>, inputField, m_InputField)

public:
    void Setup(std::string variableName, Ref<OffersDebuggingTestConditionsContainer> container);

private:
    void Change(std::int64_t by);
    /// Stores what was typed, unless it is no whole number.
    void Submit(const std::string& text);
    /// The field shows the stored value again after every action.
    void Refresh();

    std::string m_VariableName;
    Ref<OffersDebuggingTestConditionsContainer> m_ConditionsContainer;
};

class OffersDebuggingTestConditionsView : public Component {
    Q_OBJECT
    FIELD(Ref<OffersDebuggingTestConditionsContainer>, conditionsContainer, m_ConditionsContainer)
    FIELD(SceneTemplate, rowTemplate, m_RowTemplate)
    FIELD(SceneObject, root, m_Root)

private:
    void OnCreate() override { m_Root.DestroyChildren(); }
    void OnStart() override;
};

class LiveOpsActivationDebuggingButton : public UI::ButtonAction {
    Q_OBJECT

public:
    void Construct(LiveOps::Activation::ILiveOpsActivationService& service) { m_Service = &service; }

private:
    void OnButtonClick() override { m_Service->Activate(); }

    LiveOps::Activation::ILiveOpsActivationService* m_Service = nullptr;
};

} // namespace Kestrel::Template::Features::Offers::Debugging
