#pragma once

#include <QString>

#include <functional>

namespace tolvaren {

// What only the application knows and its services need: its web address and
// where its asset files are. The application hands it over once at start-up,
// before the first service is built; until then the address is empty and no
// asset is found.
struct AppEnvironment {
    // Scheme and host, no trailing "/": the base of share links, cloud sync
    // and the remote catalog.
    QString webAddress;
    // Absolute path of an asset given relative to the assets folder (such as
    // "audio/bgm/bgm_01.m4a"); empty for a path that leaves that folder.
    std::function<QString(const QString& relative)> assetPath;
};

const AppEnvironment& appEnvironment();
void setAppEnvironment(AppEnvironment environment);

}  // namespace tolvaren
