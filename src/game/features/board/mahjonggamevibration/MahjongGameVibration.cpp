/*
 * Turns game moments into device vibrations. The domino and booster systems look up a processor by
 * key and let it play on the main system. The main system checks the player's switch and picks the
 * device call for the vibration type. As playing goes through that one method, the switch needs no
 * check in the lookups.
 */
#include "game/features/board/mahjonggamevibration/MahjongGameVibration.h"

namespace Features::MahjongGameVibration {

void MahjongGameVibrationMainSystem::PlayVibration(MahjongGameVibrationsTypes type)
{
    // Read at each call, so switching off also silences the remaining steps of a series that is
    // already running.
    if (!m_Service.IsActive())
        return;

    using enum MahjongGameVibrationsTypes;
    // None reaches no device call, which lets it serve as a silent step in a series.
    switch (type) {
    case Classic: return m_VibrationSystem.VibrateClassic();
    case Light: return m_VibrationSystem.VibrateLight();
    case Medium: return m_VibrationSystem.VibrateMedium();
    case Heavy: return m_VibrationSystem.VibrateHeavy();
    case Rigid: return m_VibrationSystem.VibrateRigid();
    case Soft: return m_VibrationSystem.VibrateSoft();
    case None: return;
    }
}

void MahjongGameVibrationDominoSystem::RegisterDominoClickProcessor(
    const std::string& dominoType, Vector2Int size, MahjongGameSingleVibrationProcessor processor)
{
    // An existing entry is kept, so replacing a processor takes an unregistration first. The size
    // is part of the key: one type in two sizes needs two registrations.
    m_ClickProcessors.try_emplace({dominoType, size}, processor);
}

void MahjongGameVibrationDominoSystem::UnRegisterDominoClickProcessor(const std::string& dominoType, Vector2Int size)
{
    m_ClickProcessors.erase({dominoType, size});
}

void MahjongGameVibrationDominoSystem::RegisterDominoesFireProcessor(
    const std::string& dominoType, Vector2Int size, MahjongGameSingleVibrationProcessor processor)
{
    // Kept apart from the clicks, so the same type and size can feel different when clicked and
    // when fired.
    m_FireProcessors.try_emplace({dominoType, size}, processor);
}

void MahjongGameVibrationDominoSystem::UnRegisterDominoesFireProcessor(const std::string& dominoType, Vector2Int size)
{
    m_FireProcessors.erase({dominoType, size});
}

void MahjongGameVibrationDominoSystem::PlayDominoClick(const std::string& dominoType, Vector2Int size)
{
    if (auto* processor = m_ClickProcessors.TryGet({dominoType, size}))
        processor->Play(m_MainSystem);
}

void MahjongGameVibrationDominoSystem::PlayDominoFire(const std::string& dominoType, Vector2Int size)
{
    if (auto* processor = m_FireProcessors.TryGet({dominoType, size}))
        processor->Play(m_MainSystem);
}

void MahjongGameVibrationBoosterSystem::RegisterBoosterUseProcessor(
    const std::string& boosterName, std::shared_ptr<IMahjongGameVibrationProcessor> processor)
{
    // The map shares ownership, so a registered processor stays alive until it is unregistered or
    // the system is destroyed.
    m_UseProcessors.try_emplace(boosterName, std::move(processor));
}

void MahjongGameVibrationBoosterSystem::UnRegisterBoosterUseProcessor(const std::string& boosterName)
{
    m_UseProcessors.erase(boosterName);
}

void MahjongGameVibrationBoosterSystem::PlayBoosterUse(const std::string& boosterName)
{
    // The local shared pointer keeps the processor alive during Play, even if its entry is erased
    // meanwhile. A null result plays nothing.
    if (const auto processor = m_UseProcessors.GetOr(boosterName))
        processor->Play(m_MainSystem);
}

} // namespace Features::MahjongGameVibration
