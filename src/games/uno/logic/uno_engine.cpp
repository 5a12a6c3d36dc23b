/*
 * Plays two-player Uno between the player and one computer hand. reset builds and deals the
 * 108-card deck and turns up a non-wild start card. Each player action is checked with matches
 * through canPlay. playHumanCard, chooseWildColor and drawHuman each hand control to aiTurn
 * whenever the turn passes. awaitingColor_ blocks all other play until chooseWildColor settles a
 * wild. drawCards rebuilds the pile with refillPile when it runs dry.
 */
#include "games/uno/logic/uno_engine.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace tolvaren {

namespace {

constexpr std::array<UnoColor, 4> kColors{UnoColor::red, UnoColor::blue, UnoColor::green, UnoColor::yellow};

}  // namespace

QString UnoCard::label() const {
    switch (kind) {
        case UnoKind::number: return QString::number(number);
        case UnoKind::skip: return QStringLiteral("⊘");
        case UnoKind::reverse: return QStringLiteral("⇄");
        case UnoKind::drawTwo: return QStringLiteral("+2");
        case UnoKind::wild: return QStringLiteral("★");
        case UnoKind::wildDrawFour: return QStringLiteral("+4");
    }
    return {};
}

UnoEngine::UnoEngine(std::uint64_t seed) : random_(seed) { reset(); }

void UnoEngine::reset() {
    drawPile_.clear();
    humanHand_.clear();
    aiHand_.clear();
    int id = 0;
    // Each colour gets one 0, two each of 1..9 and two each of skip, reverse and draw two: 25
    // cards. With 8 wilds, the deck totals 108 cards with ids 0..107.
    for (const UnoColor color : kColors) {
        drawPile_.push_back({id++, color, UnoKind::number, 0});
        for (int n = 1; n <= 9; ++n) {
            drawPile_.push_back({id++, color, UnoKind::number, n});
            drawPile_.push_back({id++, color, UnoKind::number, n});
        }
        for (int twice = 0; twice < 2; ++twice) {
            for (const UnoKind kind : {UnoKind::skip, UnoKind::reverse, UnoKind::drawTwo}) {
                drawPile_.push_back({id++, color, kind, -1});
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        drawPile_.push_back({id++, UnoColor::wild, UnoKind::wild, -1});
        drawPile_.push_back({id++, UnoColor::wild, UnoKind::wildDrawFour, -1});
    }
    random_.shuffle(drawPile_);
    // Cards are dealt alternately from the back of the shuffled pile, kHandSize to each hand.
    for (int i = 0; i < kHandSize; ++i) {
        humanHand_.push_back(drawPile_.back());
        drawPile_.pop_back();
        aiHand_.push_back(drawPile_.back());
        drawPile_.pop_back();
    }
    // The start card is the first non-wild card from the front of the pile, and it sets the active
    // colour.
    const auto start = std::find_if(drawPile_.begin(), drawPile_.end(), [](const UnoCard& c) { return !c.isWild(); });
    topCard_ = *start;
    drawPile_.erase(start);
    activeColor_ = topCard_.color;
    score_ = 0;
    humanWon_ = aiWon_ = awaitingColor_ = pendingDrawFour_ = false;
}

void UnoEngine::setPosition(std::vector<UnoCard> human, std::vector<UnoCard> ai, std::vector<UnoCard> pile,
                            UnoCard top, UnoColor active) {
    humanHand_ = std::move(human);
    aiHand_ = std::move(ai);
    drawPile_ = std::move(pile);
    topCard_ = top;
    activeColor_ = active;
    humanWon_ = aiWon_ = awaitingColor_ = pendingDrawFour_ = false;
}

bool UnoEngine::matches(const UnoCard& card) const {
    // Colour is tested against the active colour, not the top card's own colour, so after a wild
    // the chosen colour decides.
    if (card.isWild() || card.color == activeColor_) {
        return true;
    }
    if (card.kind == UnoKind::number) {
        // A number card also matches an equal number. An action card also matches the same action,
        // in any colour.
        return topCard_.kind == UnoKind::number && topCard_.number == card.number;
    }
    return card.kind == topCard_.kind;
}

bool UnoEngine::canPlay(const UnoCard& card) const { return !decided() && !awaitingColor_ && matches(card); }

bool UnoEngine::playHumanCard(int cardId) {
    const auto it = std::find_if(humanHand_.begin(), humanHand_.end(), [cardId](const UnoCard& c) { return c.id == cardId; });
    if (it == humanHand_.end() || !canPlay(*it)) {
        return false;
    }
    const UnoCard card = *it;
    humanHand_.erase(it);
    topCard_ = card;
    // Every played card earns 40. Emptying the hand adds 400 plus 30 per computer card, so 5 cards
    // left there gives 550.
    score_ += 40;
    // The win is checked before the wild branch, so a wild played as the last card needs no colour
    // choice.
    if (humanHand_.empty()) {
        score_ += 400 + 30 * static_cast<int>(aiHand_.size());
        humanWon_ = true;
        return true;
    }
    if (card.isWild()) {
        awaitingColor_ = true;
        pendingDrawFour_ = card.kind == UnoKind::wildDrawFour;
        // A wild draw four makes the computer draw at once. The turn stays open until
        // chooseWildColor runs.
        if (pendingDrawFour_) {
            drawCards(aiHand_, 4);
        }
        return true;
    }
    activeColor_ = card.color;
    // Draw two, skip and reverse keep the turn with the player. Only a number card passes it to
    // the computer.
    switch (card.kind) {
        case UnoKind::drawTwo: drawCards(aiHand_, 2); break;
        case UnoKind::skip:
        case UnoKind::reverse: break;  // with two players a reverse skips too
        default: aiTurn(); break;
    }
    return true;
}

void UnoEngine::chooseWildColor(UnoColor color) {
    if (!awaitingColor_ || color == UnoColor::wild) {
        return;
    }
    activeColor_ = color;
    awaitingColor_ = false;
    // After a draw four the computer loses its turn; after a plain wild it plays next.
    const bool victimLosesTurn = pendingDrawFour_;
    pendingDrawFour_ = false;
    if (!victimLosesTurn) {
        aiTurn();
    }
}

void UnoEngine::drawHuman() {
    if (decided() || awaitingColor_) {
        return;
    }
    // The drawn card is never played right away; the turn always passes to the computer.
    drawCards(humanHand_, 1);
    aiTurn();
}

void UnoEngine::aiTurn() {
    // The computer plays at most kMaxAiPlays cards per turn. It picks the first matching card in
    // hand order, and with none it draws one and stops.
    for (int plays = 0; plays < kMaxAiPlays && !decided(); ++plays) {
        const auto it = std::find_if(aiHand_.begin(), aiHand_.end(), [this](const UnoCard& c) { return matches(c); });
        if (it == aiHand_.end()) {
            drawCards(aiHand_, 1);
            return;
        }
        const UnoCard card = *it;
        aiHand_.erase(it);
        topCard_ = card;
        if (aiHand_.empty()) {
            aiWon_ = true;
            return;
        }
        // A plain wild or a number card ends the computer's turn. A draw four, draw two, skip or
        // reverse lets it play again.
        if (card.isWild()) {
            activeColor_ = bestAiColor();
            if (card.kind == UnoKind::wild) {
                return;
            }
            drawCards(humanHand_, 4);
            continue;
        }
        activeColor_ = card.color;
        if (card.kind == UnoKind::drawTwo) {
            drawCards(humanHand_, 2);
        } else if (card.kind == UnoKind::number) {
            return;
        }
    }
}

// Picks the colour held most often. On a tie, the colour whose first card comes earlier in the
// hand wins. A hand of only wilds gives red.
UnoColor UnoEngine::bestAiColor() const {
    std::array<int, 4> counts{};
    std::array<int, 4> first{};
    first.fill(static_cast<int>(aiHand_.size()));
    for (int i = 0; i < static_cast<int>(aiHand_.size()); ++i) {
        const UnoCard& card = aiHand_[static_cast<std::size_t>(i)];
        if (card.color == UnoColor::wild) {
            continue;
        }
        const auto c = static_cast<std::size_t>(card.color);
        if (counts[c]++ == 0) {
            first[c] = i;
        }
    }
    std::size_t best = 0;
    for (std::size_t c = 1; c < 4; ++c) {
        if (counts[c] > counts[best] || (counts[c] == counts[best] && first[c] < first[best])) {
            best = c;
        }
    }
    return counts[best] == 0 ? UnoColor::red : kColors[best];
}

void UnoEngine::drawCards(std::vector<UnoCard>& hand, int count) {
    for (int i = 0; i < count; ++i) {
        // The pile is refilled before each single draw, so a large draw spans a refill safely.
        if (drawPile_.empty()) {
            refillPile();
        }
        hand.push_back(drawPile_.back());
        drawPile_.pop_back();
    }
}

void UnoEngine::refillPile() {
    // Fresh ids drawn at random; an id already held by a card in play (or
    // earlier in this refill) is drawn again, so a play by id is never
    // ambiguous.
    std::unordered_set<int> used;
    for (const auto* hand : {&humanHand_, &aiHand_}) {
        for (const UnoCard& card : *hand) {
            used.insert(card.id);
        }
    }
    used.insert(topCard_.id);
    // Each refill adds 36 number cards, 1..9 in each of the four colours, and then reshuffles the
    // whole pile.
    for (const UnoColor color : kColors) {
        for (int n = 1; n <= 9; ++n) {
            int id = static_cast<int>(random_.nextInt(kRefillIdRange));
            while (!used.insert(id).second) {
                id = static_cast<int>(random_.nextInt(kRefillIdRange));
            }
            drawPile_.push_back({id, color, UnoKind::number, n});
        }
    }
    random_.shuffle(drawPile_);
}

}  // namespace tolvaren
