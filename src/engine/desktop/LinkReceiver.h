#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <string>

class QSocketNotifier;

namespace Engine {

/// Where a second start of the game hands its link to the one that runs: a socket in the player's folder that only
/// the player's own account may reach.
class LinkReceiver : public QObject {
public:
    /// Listens at the socket of the player's folder; without one (a path too long, a folder that refuses) it only
    /// logs.
    explicit LinkReceiver(const std::filesystem::path& playerFolder);
    ~LinkReceiver() override;

    /// For a second start: hands the link to the game that runs from the folder. False when none listens.
    static bool SendToRunningGame(const std::filesystem::path& playerFolder, const std::string& link);

private:
    void Accept();

    std::filesystem::path m_Path;
    int m_Socket = -1;
    std::unique_ptr<QSocketNotifier> m_Notifier;
};

} // namespace Engine
