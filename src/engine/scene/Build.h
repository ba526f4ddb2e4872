#pragma once

#include <QObject>

namespace Engine {

/// What a template may ask of the build, as `Build.isDevelopment`: what only the development build shows is then not
/// made in a player's.
class Build : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDevelopment READ IsDevelopment CONSTANT)

public:
    static bool IsDevelopment();
};

} // namespace Engine
