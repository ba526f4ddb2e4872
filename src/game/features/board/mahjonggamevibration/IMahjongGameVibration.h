#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameVibration {

enum class MahjongGameVibrationsTypes { None, Classic, Light, Medium, Heavy, Rigid, Soft };

/// The player's switch for all of the board's vibration.
class IMahjongGameVibrationService {
public:
    virtual ~IMahjongGameVibrationService() = default;

    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;
};

class IMahjongGameVibrationMainSystem {
public:
    virtual ~IMahjongGameVibrationMainSystem() = default;

    /// Does nothing while vibration is switched off.
    virtual void PlayVibration(MahjongGameVibrationsTypes type) = 0;
};

/// How one moment of the game feels.
class IMahjongGameVibrationProcessor {
public:
    virtual ~IMahjongGameVibrationProcessor() = default;

    virtual void Play(IMahjongGameVibrationMainSystem& mainSystem) = 0;
};

class MahjongGameSingleVibrationProcessor final : public IMahjongGameVibrationProcessor {
public:
    explicit MahjongGameSingleVibrationProcessor(MahjongGameVibrationsTypes type) : m_VibrationType(type) {}

    void Play(IMahjongGameVibrationMainSystem& mainSystem) override { mainSystem.PlayVibration(m_VibrationType); }

private:
    MahjongGameVibrationsTypes m_VibrationType;
};

/// Vibrations by tile type and size. The first registration of a key wins, and a key without one is silent.
class IMahjongGameVibrationDominoSystem {
public:
    virtual ~IMahjongGameVibrationDominoSystem() = default;

    virtual void RegisterDominoClickProcessor(
        const std::string& dominoType, Vector2Int size, MahjongGameSingleVibrationProcessor processor) = 0;
    virtual void UnRegisterDominoClickProcessor(const std::string& dominoType, Vector2Int size) = 0;
    virtual void RegisterDominoesFireProcessor(
        const std::string& dominoType, Vector2Int size, MahjongGameSingleVibrationProcessor processor) = 0;
    virtual void UnRegisterDominoesFireProcessor(const std::string& dominoType, Vector2Int size) = 0;

    virtual void PlayDominoClick(const std::string& dominoType, Vector2Int size) = 0;
    virtual void PlayDominoFire(const std::string& dominoType, Vector2Int size) = 0;
};

/// Vibrations by booster name, by the same rules.
class IMahjongGameVibrationBoosterSystem {
public:
    virtual ~IMahjongGameVibrationBoosterSystem() = default;

    virtual void RegisterBoosterUseProcessor(
        const std::string& boosterName, std::shared_ptr<IMahjongGameVibrationProcessor> processor) = 0;
    virtual void UnRegisterBoosterUseProcessor(const std::string& boosterName) = 0;
    virtual void PlayBoosterUse(const std::string& boosterName) = 0;
};

} // namespace Features::MahjongGameVibration
