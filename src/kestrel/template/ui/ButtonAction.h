#pragma once

#include "engine/scene/Component.h"

namespace Kestrel::Template::UI {

/// Base of the components that give the button on their object something to do.
class ButtonAction : public Component {
    Q_OBJECT

protected:
    virtual void OnButtonClick() = 0;

private:
    void OnStart() final;
};

/// `LinkButton { UrlButton { url: "https://…" } }`
class UrlButton : public ButtonAction {
    Q_OBJECT
    FIELD(std::string, url, m_URL)

public:
    void OpenURL();

private:
    void OnButtonClick() override { OpenURL(); }
};

} // namespace Kestrel::Template::UI
