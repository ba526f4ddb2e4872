#pragma once

#include "engine/core/Core.h"
#include "game/features/board/mahjonggame/MahjongService.h"
#include "kestrel/template/userdata/UserModel.h"

#include <functional>

/// What reaches the game from outside, one function a kind. A target rejects its input with an `Exception`, as the
/// game does; any other way out, a hang included, is a finding.
namespace Fuzzing {

using namespace Engine;

/// Runs frames until the condition holds; a flow that never ends is a finding.
void StepUntil(const std::function<bool()>& condition);

template <class T>
T Await(const Task<T>& task)
{
    StepUntil([&] { return task.IsCompleted(); });
    return task.Result();
}

/// A finding that no sanitizer would see: the game went on with data that it should not have.
struct Finding : std::logic_error {
    using std::logic_error::logic_error;
};

/// Picks free tiles, the first on the board first, until the board is cleared or the hand is full.
void PlayOut(Features::MahjongGame::MahjongService& rules);

/// A player who has just installed the game.
class Player final : public Kestrel::Template::UserData::IUserModelData {
public:
    std::string UserId() const override { return "device-user"; }
    std::int64_t CreatedAt() const override { return 0; }
    std::int64_t InstallVersionCode() const override { return 1; }
    bool IsDev() const override { return false; }
    void SetIsDev(bool) override {}
    bool IsPayer() const override { return false; }
    void SetIsPayer(bool) override {}
};

void FuzzCloud(std::string_view text);
void FuzzPlayerState(std::string_view text);
void FuzzChallenge(std::string_view text);
void FuzzRestoration(std::string_view text);
void FuzzEditor(std::string_view text);

} // namespace Fuzzing
