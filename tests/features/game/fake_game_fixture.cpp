/*
 * Defines a fake game for the frame tests. Each call to buildGame gives a view of three buttons:
 * one adds ten points and the other two end the session as won or lost. Every view appends the
 * future returned by finish() to the module's shared finishes list, so a test can wait for the
 * storage work behind each end of game. When realTime is set, buildGame marks the controller
 * real-time before it builds the view, and it records every view in the shared views list so tests
 * can count how many times the game was rebuilt.
 */
#include "fake_game_fixture.h"

#include "core/session/game_session_controller.h"

#include <QVBoxLayout>

namespace tolvaren {

FakeGameView::FakeGameView(QWidget* parent, GameSessionController* session, Finishes finishes) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    scoreButton = new QPushButton(QStringLiteral("+10"), this);
    winButton = new QPushButton(QStringLiteral("win"), this);
    loseButton = new QPushButton(QStringLiteral("lose"), this);
    column->addWidget(scoreButton);
    column->addWidget(winButton);
    column->addWidget(loseButton);
    // The score is read back from the session on each press, so two presses from zero reach 20.
    connect(scoreButton, &QPushButton::clicked, this, [session] { session->updateScore(session->score() + 10); });
    connect(winButton, &QPushButton::clicked, this, [session, finishes] {
        // The returned future is kept so that allFinished() can tell when the storage steps behind
        // this finish are done.
        finishes->append(session->finish(session->score(), GameSessionStatus::won));
    });
    connect(loseButton, &QPushButton::clicked, this, [session, finishes] {
        finishes->append(session->finish(session->score(), GameSessionStatus::lost));
    });
}

FakeGameModule::FakeGameModule(QString id, QStringList ruleKeys) : ruleKeys_(std::move(ruleKeys)) {
    metadata_.id = std::move(id);
    metadata_.titleKey = QStringLiteral("gameSudokuTitle");
    metadata_.descriptionKey = QStringLiteral("gameSudokuDesc");
    metadata_.category = GameCategory::puzzle;
}

QWidget* FakeGameModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // This happens before the view exists, so the controller already reports real-time when
    // buildGame returns to the frame.
    if (realTime) {
        controller->markRealTime();
    }
    auto* view = new FakeGameView(parent, controller, finishes);
    // The list holds QPointers, so a view the frame deletes leaves a null entry and the size still
    // counts every build.
    views->append(view);
    return view;
}

// Returns true for an empty list, and false as long as any recorded finish future is not ready.
bool FakeGameModule::allFinished() const {
    for (const StorageFuture<void>& finish : *finishes) {
        if (!finish.isReady()) {
            return false;
        }
    }
    return true;
}

QWidget* FakeGameModule::buildIcon(int size, QWidget* parent) const {
    auto* icon = new QWidget(parent);
    icon->setFixedSize(size, size);
    return icon;
}

}  // namespace tolvaren
