#pragma once

#include "hosted/share/IShareChooser.h"

namespace Hosted::Share {

/// How the chooser behaves: "share.json" in the hosted folder, read anew for every share.
struct ShareSettings {
    bool Refuse = false;

    RECORD(Refuse)

    static ShareSettings Read();
    void Write() const;
};

enum class ShareTarget { Copy, Email };

/// Where the chooser asks the player; none when they close it.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    virtual Task<std::optional<ShareTarget>> Choose(std::string title, std::string text) = 0;
};

/// Copies the text to the clipboard or writes it into an e-mail, and keeps each share in "shares.jsonl".
class LocalShareChooser final : public IShareChooser, public Owner {
public:
    explicit LocalShareChooser(IShareSheet& sheet) : m_Sheet(sheet) {}

    Task<ShareResult> Share(std::string title, std::string text) override;

private:
    IShareSheet& m_Sheet;
};

} // namespace Hosted::Share
