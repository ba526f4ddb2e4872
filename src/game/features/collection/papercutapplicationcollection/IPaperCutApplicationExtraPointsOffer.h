#pragma once

namespace Features::PaperCutApplicationCollection {

/// Whether the stars that the last step lacks may be offered now, for an advertisement.
class IPaperCutApplicationExtraPointsOffer {
public:
    virtual ~IPaperCutApplicationExtraPointsOffer() = default;

    virtual bool CanOfferExtraPoints() const = 0;
};

} // namespace Features::PaperCutApplicationCollection
