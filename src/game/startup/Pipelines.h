#pragma once

#include "kestrel/platform/initialization/InitializationCommandExecutor.h"

/// The order of start-up. A command may use only what earlier ones bound, so a new one goes to its place in the
/// order that tests/PipelinesTest.cpp lists. Keep one `Add` a line.
namespace Game::Initialization {

using Kestrel::Platform::Initialization::InitializationCommandExecutor;

/// The platform's services, with the four feature pipelines near its end.
void AddMainPipeline(InitializationCommandExecutor& executor);

/// What the framework's features need from the game.
void AddPreTemplateFeaturesPipeline(InitializationCommandExecutor& executor);
/// The framework's features.
void AddTemplateFeaturesPipeline(InitializationCommandExecutor& executor);
/// The game's own features.
void AddFeaturesPipeline(InitializationCommandExecutor& executor);
/// What needs every feature.
void AddPostFeaturesPipeline(InitializationCommandExecutor& executor);

/// Binds an empty object for each contract whose feature is not in a pipeline.
void BindPendingFeatures(Container& container);

} // namespace Game::Initialization
