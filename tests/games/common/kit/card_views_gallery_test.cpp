// The card-table views in both themes, rendered to <build>/gallery/cards/
// for a person to look at: the table, card faces (plain, selected, hinted,
// drag preview, jokers), the played row, avatars and both banner looks.
#include "core/theme/app_theme.h"
#include "games/common/kit/card_rule_hint_banner.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/cartoon_player_avatar.h"
#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/kit/overlapping_card_hand.h"
#include "games/common/kit/played_cards_3d_stack.h"
#include "support/gallery_support.h"

#include "games/common/rules/ddz_cards_fixture.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tolvaren {
namespace {

// Applies the theme to the whole application before any widget is built, so every view below is
// created under it. The page then paints the theme's page background itself as its window colour.
void renderCards(const AppTheme& theme, const QString& name) {
    theme.applyTo(*qApp);
    QWidget page;
    // Without auto-fill the page would not paint the Window colour set below, and the capture
    // would show whatever lies behind it.
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, theme.spec().pageBackground);
    page.setPalette(palette);
    page.resize(720, 620);
    auto* outer = new QVBoxLayout(&page);
    outer->setContentsMargins(10, 10, 10, 10);

    // Everything in the picture goes into this parentless widget, which is handed to the
    // CardTable3D at the end. That table is the only widget the outer layout holds.
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setSpacing(12);

    auto* faces = new QHBoxLayout();
    faces->setSpacing(12);
    // Compact picks the 46 by 66 size, otherwise 62 by 92. Each bool sets one border state on the
    // face. Bottom alignment lines the compact card up with the others' bottom edge.
    auto add = [&](const DdzCard& card, bool selected, bool preview, bool hinted, bool compact) {
        auto face = CartoonPlayingCard3D::faceOf(card, false, compact ? 46 : 62, compact ? 66 : 92, compact);
        face.selected = selected;
        face.dragPreview = preview;
        face.hinted = hinted;
        faces->addWidget(new CartoonPlayingCard3D(face), 0, Qt::AlignBottom);
    };
    // In order: a plain face, a selected one, a hinted one, a drag preview, the two jokers, and a
    // compact face.
    add(DdzCard(0, 3, 0), false, false, false, false);
    add(DdzCard(1, 10, 1), true, false, false, false);
    add(DdzCard(2, 12, 2), false, false, true, false);
    add(DdzCard(3, 14, 3), false, true, false, false);
    add(DdzCard(52, 16, 4), false, false, false, false);
    add(DdzCard(53, 17, 4), false, false, false, false);
    add(DdzCard(4, 15, 1), false, false, false, true);
    faces->addStretch(1);
    column->addLayout(faces);

    // Three played rows: a labelled straight, the two jokers with the second setPlay argument
    // true, and a single card with no label at all.
    auto* stacks = new QHBoxLayout();
    auto* stack = new PlayedCards3DStack();
    stack->setPlay(testing::cardsOf("3 4 5 6 7 8"), false, QStringLiteral("⚡ STRAIGHT!"));
    stacks->addWidget(stack);
    auto* rocket = new PlayedCards3DStack();
    rocket->setPlay(testing::cardsOf("SJ BJ"), true, QStringLiteral("🚀 王炸！"));
    stacks->addWidget(rocket);
    auto* single = new PlayedCards3DStack();
    single->setPlay(testing::cardsOf("A"), false);
    stacks->addWidget(single);
    stacks->addStretch(1);
    column->addLayout(stacks);

    auto* avatars = new QHBoxLayout();
    const CartoonPlayerAvatar::Seat seats[] = {
        {QStringLiteral("AI A"), QStringLiteral("Landlord"), 20, true, true, 3, false},
        {QStringLiteral("AI B"), QStringLiteral("Farmer"), 2, false, false, 5, false},
        {QStringLiteral("You"), QStringLiteral("Farmer"), 1, false, false, 8, true},
    };
    for (const auto& seat : seats) {
        auto* avatar = new CartoonPlayerAvatar();
        avatar->setSeat(seat);
        avatars->addWidget(avatar);
    }
    avatars->addStretch(1);
    column->addLayout(avatars);

    // True gives the error look, which the unit test pins to a red border and pale red fill; false
    // gives the pale yellow hint fill. The error text spans two lines.
    auto* error = new CardRuleHintBanner();
    error->setMessage(QStringLiteral("❌ Tap or drag across cards to select a hand first\n💡 Try: 3♠"), true);
    column->addWidget(error, 0, Qt::AlignHCenter);
    auto* hint = new CardRuleHintBanner();
    hint->setMessage(QStringLiteral("💡 Suggested: 7♥ 7♣"), false);
    column->addWidget(hint, 0, Qt::AlignHCenter);

    auto* hand = new OverlappingCardHand();
    // Seventeen cards. Indices 3 and 4 (the 5 and the 6) are selected and index 10 (the Q) is
    // hinted, so the picture shows both raised heights in one hand.
    auto cards = testing::cardsOf("3 3 4 5 6 7 8 9 10 J Q K A 2 2 SJ BJ");
    hand->setHand(cards, {cards[3].id, cards[4].id}, {cards[10].id}, false);
    column->addWidget(hand);

    outer->addWidget(new CardTable3D(content, QColor(0x05, 0x96, 0x69), QColor(0x06, 0x4E, 0x3B)));
    // Showing and processing events lets the layouts settle before the capture. A failed save is
    // reported but still lets the dark theme render.
    page.show();
    QApplication::processEvents();
    EXPECT_TRUE(testing::saveGalleryPng(&page, QStringLiteral("cards"), name));
}

TEST(CardViewsGallery, BothThemes) {
    renderCards(AppTheme::light(), QStringLiteral("card_views_light.png"));
    renderCards(AppTheme::dark(), QStringLiteral("card_views_dark.png"));
    // Theme application is process-wide, so the light theme is put back to keep later tests from
    // running under the dark one.
    AppTheme::light().applyTo(*qApp);
}

}  // namespace
}  // namespace tolvaren
