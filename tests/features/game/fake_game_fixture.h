#pragma once

// A small game for frame tests: its view has buttons that score and end
// the game, and its module counts the views it built.

#include "core/providers/provider_container.h"
#include "core/registry/game_module.h"
#include "core/storage/storage_future.h"
#include "support/frame_services.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace tolvaren {

class GameSessionController;

class FakeGameView : public QWidget {
    Q_OBJECT

public:
    using Finishes = std::shared_ptr<QList<StorageFuture<void>>>;

    FakeGameView(QWidget* parent, GameSessionController* session, Finishes finishes);

    QPushButton* scoreButton;  // +10 points
    QPushButton* winButton;    // finish won
    QPushButton* loseButton;   // finish lost
};

class FakeGameModule : public GameModule {
public:
    explicit FakeGameModule(QString id, QStringList ruleKeys = {QStringLiteral("gameSudokuRule1"),
                                                               QStringLiteral("gameSudokuRule2"),
                                                               QStringLiteral("gameSudokuRule3")});

    const GameMetadata& metadata() const override { return metadata_; }
    QStringList ruleKeys() const override { return ruleKeys_; }
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
    void onGameClosed() const override { ++*closedCount; }

    // Its views mark the session as real-time (a game that moves on by itself).
    bool realTime = false;
    std::shared_ptr<QList<QPointer<FakeGameView>>> views = std::make_shared<QList<QPointer<FakeGameView>>>();
    std::shared_ptr<int> closedCount = std::make_shared<int>(0);
    // Every end of game reported by a view, until its storage steps are done.
    FakeGameView::Finishes finishes = std::make_shared<QList<StorageFuture<void>>>();
    bool allFinished() const;

private:
    GameMetadata metadata_;
    QStringList ruleKeys_;
};

}  // namespace tolvaren
