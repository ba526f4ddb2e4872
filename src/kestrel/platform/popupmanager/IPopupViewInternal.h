#pragma once

#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Kestrel::Platform::PopupManager {

/// What the manager asks of the view on a popup's root, once each and in this order.
class IPopupViewInternal : public IPopupView {
public:
    virtual Task<> InitAsync(std::string popupName, ParamMap showParams) = 0;
    virtual Task<> ShowView() = 0;
    virtual Task<> HideView() = 0;
    /// As the popup begins to close, before those inside it have gone and before its own hide; at any step after the
    /// view is made.
    virtual void ClosingBegun() = 0;
};

} // namespace Kestrel::Platform::PopupManager
