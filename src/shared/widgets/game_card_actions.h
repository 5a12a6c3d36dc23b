#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace tolvaren {

struct SharePayload;

// What the game cards of a screen do; the screen hands these in (see
// features/common/card_actions.h). A missing function does nothing.
struct GameCardActions {
    // A tap on the card: open the game.
    std::function<void(const QString& gameId)> open;
    // The heart: toggle the stored favourite (not awaited).
    std::function<void(const QString& gameId)> toggleFavorite;
    // Whether the game is a favourite now; `changed` is called, while `owner`
    // lives, whenever the favourites change.
    std::function<bool(QObject* owner, const QString& gameId, std::function<void()> changed)> watchFavorite;
    // The share button: open the share sheet for the card's payload over `host`.
    std::function<void(QWidget* host, const SharePayload& payload)> share;
};

}  // namespace tolvaren
