#include "games/chinese_idiom/ui/chinese_idiom_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/reset_in_place_on_restart.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
// The prompt is navy, so the panel stays light in the dark theme too (a
// surface this light is not swapped for the dark one).
constexpr quint32 kPanelSurface = 0xFFDDE6F0;
constexpr double kPanelPadding = 14;
constexpr int kCaptionSize = 15;
constexpr int kPromptSize = 24;
constexpr int kOptionSize = 20;
constexpr double kBlockDepth = 4;
constexpr int kPanelChrome = static_cast<int>(
    2 * (kPanelPadding + CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder) +
    CartoonBoard3D::kShadow + 0.999);
constexpr int kPanelSides = static_cast<int>(
    2 * (kPanelPadding + CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder) +
    0.999);

QPushButton* makeChip(QWidget* parent) {
    auto* chip = new QPushButton(parent);
    chip->setProperty("tvChip", true);
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setFont(withEmojiFallback(chip->font()));
    // It only informs; presses go through it.
    chip->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return chip;
}

QLabel* makeLabel(QWidget* parent, double size, int weight, const QColor& color) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(AppFonts::font(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return label;
}

// The prompt as shown: the blanks inside 【 】 do not break, so a bracket never
// starts a line of its own.
QString unbrokenBrackets(QString prompt) {
    bool inside = false;
    for (QChar& c : prompt) {
        if (c == QChar(u'【')) {
            inside = true;
        } else if (c == QChar(u'】')) {
            inside = false;
        } else if (inside && c == QLatin1Char(' ')) {
            c = QChar(QChar::Nbsp);
        }
    }
    return prompt;
}

}  // namespace

ChineseOptionList::ChineseOptionList(const ChineseIdiomEngine* engine, QWidget* parent)
    : QWidget(parent), engine_(engine) {}

int ChineseOptionList::listHeight() {
    return ChineseIdiomEngine::kOptions * kBlockHeight + (ChineseIdiomEngine::kOptions - 1) * kSpacing;
}

QRect ChineseOptionList::optionRect(int index) const {
    return QRect(0, index * (kBlockHeight + kSpacing), width(), kBlockHeight);
}

std::optional<int> ChineseOptionList::optionAt(QPointF point) const {
    for (int index = 0; index < ChineseIdiomEngine::kOptions; ++index) {
        if (optionRect(index).contains(point.toPoint())) {
            return index;
        }
    }
    return std::nullopt;
}

void ChineseOptionList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(AppFonts::font(kOptionSize, QFont::Black));
    const QStringList& options = engine_->current().options;
    for (int index = 0; index < ChineseIdiomEngine::kOptions && index < options.size(); ++index) {
        CartoonBlock3D::Look look;
        look.color = Qt::white;
        look.radius = 14;
        look.depth = kBlockDepth;
        const QRectF slot = QRectF(optionRect(index)).adjusted(1, 1, -1, 0);
        const QRectF face(slot.x(), slot.y(), slot.width(), slot.height() - kBlockDepth - 1);
        CartoonBlock3D::paintTile(painter, face, look);
        painter.setPen(ColorShading::argb(kNavy));
        painter.drawText(face, Qt::AlignCenter, options.at(index));
    }
}

void ChineseOptionList::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressed_ = optionAt(event->position());
    if (pressed_) {
        tap_.press(event->position());
    } else {
        tap_.cancel();
    }
}

void ChineseOptionList::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click is a press like any other.
    mousePressEvent(event);
}

void ChineseOptionList::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (tap_.isDown()) {
        tap_.move(event->position());
    }
}

void ChineseOptionList::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !tap_.release() || !pressed_) {
        return;
    }
    const int index = *pressed_;
    pressed_.reset();
    emit chosen(index);
}

ChineseIdiomView::ChineseIdiomView(GameSessionController* controller, ChineseWordMode mode, QColor accentColor,
                                   QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      engine_(mode, controller ? controller->effectiveSeed() : 0,
              ChineseIdiomEngine::totalQuestionsForLevel(controller ? controller->level() : 1)),
      accentColor_(accentColor) {
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setWidgetResizable(false);
    // The page shows the frame's background through it.
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    page_ = new QWidget;
    page_->setAutoFillBackground(false);
    scroll_->setWidget(page_);

    roundChip_ = makeChip(page_);
    streakChip_ = makeChip(page_);
    livesChip_ = makeChip(page_);

    board_ = new CartoonBoard3D(page_);
    board_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    board_->setFrameColor(accentColor_);
    board_->setSurfaceColor(ColorShading::argb(kPanelSurface));
    board_->setPadding(QMarginsF(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding));
    question_ = new QWidget(board_);
    auto* column = new QVBoxLayout(question_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    caption_ = makeLabel(question_, kCaptionSize, QFont::Bold, accentColor_);
    prompt_ = makeLabel(question_, kPromptSize, QFont::Black, ColorShading::argb(kNavy));
    column->addWidget(caption_);
    column->addWidget(prompt_);
    board_->setChild(question_);

    options_ = new ChineseOptionList(&engine_, page_);
    connect(options_, &ChineseOptionList::chosen, this, [this](int index) {
        try {
            handleAnswer(index);
        } catch (...) {
            // Nothing of a tap may leave the event handler.
        }
    });

    new ResetInPlaceOnRestart(
        controller, this, [this] { return engine_.answered() > 0; },
        [this] {
            engine_.reset();
            showEngine();
        });
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &ChineseIdiomView::refreshTexts);
    showEngine();
}

void ChineseIdiomView::refreshTexts() {
    const auto& texts = currentTexts();
    roundChip_->setText(texts.hudRound() + QStringLiteral(" ") + QString::number(engine_.answered() + 1) +
                        QStringLiteral("/") + QString::number(engine_.totalQuestions()));
    streakChip_->setText(texts.hudStreak() + QStringLiteral(": ") + QString::number(engine_.streak()) +
                         QStringLiteral("x"));
    livesChip_->setText(texts.gameLives() + QStringLiteral(": ") + QString::number(engine_.lives()));
    layoutColumn();
}

void ChineseIdiomView::showEngine() {
    const ChineseWordQuestion& question = engine_.current();
    caption_->setText(question.caption);
    prompt_->setText(unbrokenBrackets(question.prompt));
    refreshTexts();
    options_->update();
}

void ChineseIdiomView::handleAnswer(int index) {
    engine_.answer(index);
    showEngine();
    if (!controller_) {
        return;
    }
    const QPointer<ChineseIdiomView> alive(this);
    const std::int64_t score = engine_.score();
    controller_->updateScore(score);
    if (!alive || !controller_) {
        return;
    }
    if (engine_.finished()) {
        controller_->finish(score, GameSessionStatus::won);
    } else if (engine_.failed()) {
        controller_->finish(score, GameSessionStatus::lost);
    }
}

void ChineseIdiomView::layoutColumn() {
    scroll_->setGeometry(rect());
    const int viewportWidth = scroll_->viewport()->width() > 0 ? scroll_->viewport()->width() : width();
    const int columnWidth = std::max(0, std::min(kMaxWidth, viewportWidth - 2 * kMargin));
    const int left = (viewportWidth - columnWidth) / 2;

    QPushButton* chips[] = {roundChip_, streakChip_, livesChip_};
    int chipsWidth = 0;
    int chipHeight = 0;
    for (QPushButton* chip : chips) {
        chipsWidth += chip->sizeHint().width();
        chipHeight = std::max(chipHeight, chip->sizeHint().height());
    }
    chipsWidth += 2 * kChipSpacing;

    const int innerWidth = std::max(1, columnWidth - kPanelSides);
    const int captionHeight = caption_->text().isEmpty() ? 0 : caption_->heightForWidth(innerWidth);
    const int promptHeight = prompt_->heightForWidth(innerWidth);
    const int panelHeight = captionHeight + 8 + promptHeight + kPanelChrome;
    const int used = chipHeight + kGap + panelHeight + kGap + ChineseOptionList::listHeight();

    const int pageHeight = std::max(height(), used + 2 * kMargin);
    page_->resize(viewportWidth, pageHeight);
    int top = (pageHeight - used) / 2;
    int x = (viewportWidth - chipsWidth) / 2;
    for (QPushButton* chip : chips) {
        const QSize hint = chip->sizeHint();
        chip->setGeometry(x, top + (chipHeight - hint.height()) / 2, hint.width(), hint.height());
        x += hint.width() + kChipSpacing;
    }
    top += chipHeight + kGap;
    board_->setGeometry(left, top, columnWidth, panelHeight);
    top += panelHeight + kGap;
    options_->setGeometry(left, top, columnWidth, ChineseOptionList::listHeight());
}

void ChineseIdiomView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
