#pragma once

#include "engine/core/Core.h"

#include <array>

/// The player-state authorisation server: it answers a device's game-state id, which follows the social accounts
/// linked to it, and a token with which the device signs into the backend as that state's user.
namespace Hosted::UserStateServer {

inline constexpr std::string_view ProductionAddress = "https://userstate.wayfarer.invalid/authorize";
inline constexpr std::string_view DevelopmentAddress = "https://userstate-dev.wayfarer.invalid/authorize";

/// Where each round of the scrambling puts an underscore, as server and game agree.
inline constexpr std::array<std::size_t, 5> ScramblePositions = {3, 8, 14, 21, 29};

/// What game and server share; never logged.
struct Secrets {
    std::string RequestPassword;
    std::string Salt;
    std::string CryptNoParams;
    std::vector<std::string> CryptValues;
};

/// MD5 of the text's ASCII bytes, anything else as "?", in uppercase hexadecimal.
std::string Digest(std::string_view text);
std::string ConsistencyDigest(const Secrets& secrets);
/// The digest of the items interleaved with the values from `start`, with `start` in two digits.
std::string ProtectionDigest(const Secrets& secrets, const std::vector<std::string>& items, std::size_t start);

std::string Scramble(std::string text, int rounds);
/// Throws `FormatException` for a text that no scrambling made.
std::string Unscramble(std::string_view scrambled);

/// For tools and tests: links a network account to a state, as its first sign-in would.
void Link(const std::string& network, const std::string& account, const std::string& stateId);

/// Answers at both addresses until the run ends, and serves the backend it signs into.
void Serve(Secrets secrets);

} // namespace Hosted::UserStateServer
