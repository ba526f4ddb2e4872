/*
 * Implements the vibration interfaces on top of a saved flag and the platform's vibration system.
 * The service passes the flag through to its model, and the main system asks the service before
 * each vibration. The domino and booster systems keep the registered processors and hand them the
 * main system to play on. These classes hold one another by reference, so whatever is passed to a
 * constructor must outlive the object built with it.
 */
#pragma once

#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/platform/vibration/IVibrationSystem.h"

namespace Features::MahjongGameVibration {

// The saved state of the switch. It is excluded from syncing, so the choice belongs to one device.
class MahjongGameVibrationUserModel : public BaseSaveModel<MahjongGameVibrationUserModel> {
public:
    // Vibration is on until the player switches it off.
    SAVED_PROPERTY(bool, IsActive, true)

    bool CanBeSynced() const override { return false; }

    // The field's name is the key in the saved text, as in {"m_IsActive":false}, so renaming it
    // changes the save format.
    RECORD(m_IsActive)
};

// Keeps no copy of the flag: the toggle's writes and the main system's reads meet in the same
// model.
class MahjongGameVibrationService final : public IMahjongGameVibrationService {
public:
    explicit MahjongGameVibrationService(MahjongGameVibrationUserModel& model) : m_Model(model) {}

    bool IsActive() const override { return m_Model.IsActive(); }
    void SetIsActive(bool isActive) override { m_Model.SetIsActive(isActive); }

private:
    MahjongGameVibrationUserModel& m_Model;
};

// The single place where the player's switch is applied, so code that calls the vibration system
// directly would bypass it.
class MahjongGameVibrationMainSystem final : public IMahjongGameVibrationMainSystem {
public:
    MahjongGameVibrationMainSystem(
        IMahjongGameVibrationService& service, Kestrel::Platform::Vibration::IVibrationSystem& vibrationSystem)
        : m_Service(service), m_VibrationSystem(vibrationSystem)
    {
    }

    void PlayVibration(MahjongGameVibrationsTypes type) override;

private:
    IMahjongGameVibrationService& m_Service;
    Kestrel::Platform::Vibration::IVibrationSystem& m_VibrationSystem;
};

// Holds one map for clicks and one for fires, both keyed by tile type and size.
class MahjongGameVibrationDominoSystem final : public IMahjongGameVibrationDominoSystem {
public:
    explicit MahjongGameVibrationDominoSystem(IMahjongGameVibrationMainSystem& mainSystem) : m_MainSystem(mainSystem) {}

    void RegisterDominoClickProcessor(
        const std::string& dominoType, Vector2Int size, MahjongGameSingleVibrationProcessor processor) override;
    void UnRegisterDominoClickProcessor(const std::string& dominoType, Vector2Int size) override;
    void RegisterDominoesFireProcessor(
        const std::string& dominoType, Vector2Int size, MahjongGameSingleVibrationProcessor processor) override;
    void UnRegisterDominoesFireProcessor(const std::string& dominoType, Vector2Int size) override;
    void PlayDominoClick(const std::string& dominoType, Vector2Int size) override;
    void PlayDominoFire(const std::string& dominoType, Vector2Int size) override;

private:
    using Processors = OrderedMap<std::pair<std::string, Vector2Int>, MahjongGameSingleVibrationProcessor>;

    IMahjongGameVibrationMainSystem& m_MainSystem;
    // Processors are stored by value, as each holds just a vibration type and there is nothing to
    // share.
    Processors m_ClickProcessors;
    Processors m_FireProcessors;
};

// Differs from the domino system in accepting any processor, including a series that goes on after
// Play has returned.
class MahjongGameVibrationBoosterSystem final : public IMahjongGameVibrationBoosterSystem {
public:
    explicit MahjongGameVibrationBoosterSystem(IMahjongGameVibrationMainSystem& mainSystem) : m_MainSystem(mainSystem)
    {
    }

    void RegisterBoosterUseProcessor(
        const std::string& boosterName, std::shared_ptr<IMahjongGameVibrationProcessor> processor) override;
    void UnRegisterBoosterUseProcessor(const std::string& boosterName) override;
    void PlayBoosterUse(const std::string& boosterName) override;

private:
    IMahjongGameVibrationMainSystem& m_MainSystem;
    // Shared pointers, because the processors are used through their interface and differ in
    // concrete type.
    OrderedMap<std::string, std::shared_ptr<IMahjongGameVibrationProcessor>> m_UseProcessors;
};

} // namespace Features::MahjongGameVibration
