/*
 * Runs one game of mahjong solitaire in a widget. The constructor builds the board, a gesture area
 * over it and the Hint and Shuffle buttons, then initFresh makes an engine from the session's
 * difficulty and daily seed. The board maps taps to tile ids, and onTapTile handles them. Every
 * change of state ends in showEngine, which pushes the engine, selection and hint to the board.
 * layoutColumn reruns on resize, on a layout request and on retranslation.
 */
#include "games/mahjong_solitaire/ui/mahjong_solitaire_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/session/session_link.h"
#include "games/mahjong_solitaire/ui/mahjong_solitaire_board.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/tonal_button.h"

#include <QEvent>

#include <algorithm>

namespace tolvaren {

MahjongSolitaireView::MahjongSolitaireView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    board_ = new MahjongSolitaireBoard(this);
    input_ = new GestureArea(this);
    // The gesture area and the board always get the same geometry, so the tap point is already in
    // board coordinates.
    connect(input_, &GestureArea::tapUp, this, [this](QPointF point) {
        if (const auto id = board_->tileAt(point)) {
            onTapTile(*id);
        }
    });

    hintButton_ = new TonalButton(QStringLiteral("lightbulb_outline_rounded"), this);
    shuffleButton_ = new TonalButton(QStringLiteral("shuffle_rounded"), this);
    for (TonalButton* button : {hintButton_, shuffleButton_}) {
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(hintButton_, &TonalButton::clicked, this, [this] { showHint(); });
    connect(shuffleButton_, &TonalButton::clicked, this, [this] { reshuffle(); });

    // retranslate also lays out, and the layout needs the buttons' texts to size the row.
    retranslate();
    link_->retranslate([this] { retranslate(); });

    // Comes after the board exists, because showEngine writes to it. The registration repeats this
    // on every restart.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

MahjongSolitaireView::~MahjongSolitaireView() = default;

void MahjongSolitaireView::initFresh() {
    const GameDifficulty difficulty = link_->difficulty();
    const std::optional<qint64> seed = link_->dailySeed();
    // Replaces any earlier engine. The old selection and hint name ids of the old deal, so both
    // are cleared.
    engine_.emplace(difficulty, seed);
    selectedId_.reset();
    hintIds_.clear();
    showEngine();
}

void MahjongSolitaireView::onTapTile(int id) {
    // Taps while the session is not playing are ignored.
    if (!link_->isPlaying()) {
        return;
    }
    GameAudio* audio = link_->audio();
    if (!engine_->isFree(id)) {
        if (audio) {
            audio->playError();
        }
        return;
    }
    if (!selectedId_) {
        if (audio) {
            audio->playTap();
        }
        selectedId_ = id;
        showEngine();
        return;
    }
    // Tapping the selected tile again deselects it silently.
    if (*selectedId_ == id) {
        selectedId_.reset();
        showEngine();
        return;
    }
    // A free tile that does not match becomes the new selection instead of clearing it.
    if (!engine_->tryMatch(*selectedId_, id)) {
        if (audio) {
            audio->playTap();
        }
        selectedId_ = id;
        showEngine();
        return;
    }
    if (audio) {
        audio->playMerge();
    }
    selectedId_.reset();
    // The hinted tiles may have just been removed, so the hint is dropped.
    hintIds_.clear();
    showEngine();
    const qint64 score = engine_->score();
    // Won is reported only when reportScore returns true and no tile remains.
    if (link_->reportScore(score) && engine_->isWon()) {
        link_->report(score, GameSessionStatus::won);
    }
}

void MahjongSolitaireView::showHint() {
    const auto hint = engine_->findHint();
    // Without a free pair the button does nothing, not even a sound.
    if (!hint) {
        return;
    }
    link_->playTap();
    hintIds_ = {hint->first, hint->second};
    showEngine();
}

void MahjongSolitaireView::reshuffle() {
    link_->playTap();
    engine_->shuffleRemaining();
    // The symbols have changed, so the old selection and hint no longer apply.
    selectedId_.reset();
    hintIds_.clear();
    showEngine();
}

void MahjongSolitaireView::showEngine() {
    board_->setGame(*engine_, selectedId_, hintIds_);
}

QRectF MahjongSolitaireView::tileRect(int id) const {
    const auto& tiles = engine_->tiles();
    // An id outside the tile list gives an empty rectangle.
    if (id < 0 || id >= static_cast<int>(tiles.size())) {
        return {};
    }
    // Adds the board's position to turn board coordinates into view coordinates.
    return board_->tileRect(tiles[static_cast<std::size_t>(id)]).translated(board_->pos());
}

void MahjongSolitaireView::retranslate() {
    const AppLocalizations& texts = currentTexts();
    hintButton_->setText(texts.gameHint());
    shuffleButton_->setText(texts.gameShuffle());
    layoutColumn();
}

void MahjongSolitaireView::layoutColumn() {
    const QRect column = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // Hint, then shuffle (from the right, right to left), at the column's foot.
    const int rowHeight =
        flowRowHeight({hintButton_, shuffleButton_}, column.width(), kButtonSpacing, kButtonSpacing);
    // bottom() is inclusive, hence the +1 that puts the row flush with the column's foot.
    const int rowTop = column.bottom() + 1 - rowHeight;
    layoutFlowRow({hintButton_, shuffleButton_}, QRect(column.left(), rowTop, column.width(), rowHeight), kButtonSpacing,
                  kButtonSpacing);

    // The board takes the room above the buttons, at most 520 x 400, centred.
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int roomHeight = std::max(0, rowTop - kGap - column.top());
    const int boardWidth = std::clamp(column.width(), 0, kMaxBoardWidth);
    const int boardHeight = std::clamp(roomHeight - shadow, 0, kMaxBoardHeight);
    // A column 600 wide gives a board 520 wide, offset 40 from the left. The shadow strip is added
    // below the clamped height, and the board is centred vertically in the room.
    const QRect boardRect(column.left() + (column.width() - boardWidth) / 2,
                          column.top() + (roomHeight - boardHeight - shadow) / 2, boardWidth, boardHeight + shadow);
    board_->setGeometry(boardRect);
    input_->setGeometry(boardRect);
}

bool MahjongSolitaireView::event(QEvent* event) {
    // A button changed its size (text, theme or font).
    if (event->type() == QEvent::LayoutRequest) {
        layoutColumn();
    }
    return QWidget::event(event);
}

void MahjongSolitaireView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
