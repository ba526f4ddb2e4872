#pragma once

namespace Kestrel::Template::Features::DeleteUser {

class IDeleteUserSystem {
public:
    virtual ~IDeleteUserSystem() = default;

    /// Asks the player whether the account shall be deleted, and deletes it on a yes.
    virtual void ProposeUserDeletion() = 0;
};

class EmptyDeleteUserSystem final : public IDeleteUserSystem {
public:
    void ProposeUserDeletion() override {}
};

} // namespace Kestrel::Template::Features::DeleteUser
