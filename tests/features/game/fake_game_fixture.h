#pragma once

// A small game for frame tests: its view has buttons that score and end
// the game, and its module counts the views it built.

#include "core/providers/provider_container.h"
#include "core/registry/game_module.h"
#include "core/storage/storage_future.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace tolvaren {

class GameSessionController;
class MemoryKeyValueStore;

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

    std::shared_ptr<QList<QPointer<FakeGameView>>> views = std::make_shared<QList<QPointer<FakeGameView>>>();
    std::shared_ptr<int> closedCount = std::make_shared<int>(0);
    // Every end of game reported by a view, until its storage steps are done.
    FakeGameView::Finishes finishes = std::make_shared<QList<StorageFuture<void>>>();
    bool allFinished() const;

private:
    GameMetadata metadata_;
    QStringList ruleKeys_;
};

// A service container over a database in a temporary folder, in-memory
// preferences and a silent sound service.
class FrameServices {
public:
    FrameServices();
    ~FrameServices();

    QTemporaryDir dir;
    std::shared_ptr<MemoryKeyValueStore> preferences;
    std::unique_ptr<ProviderContainer> container;
};

}  // namespace tolvaren
