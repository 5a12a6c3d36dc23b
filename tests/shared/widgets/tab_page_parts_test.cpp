// A centred scroll page shows its scroll bar exactly when its page, laid out
// at the viewport's whole width, is taller than the viewport; a taller page
// scrolls to its last line, and resizing neither flips the bar back and forth
// nor moves the page under the reader.

#include "shared/widgets/tab_page_parts.h"

#include "shared/rendering/app_fonts.h"
#include "shared/widgets/wrapped_label.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

// A block that wraps like a text: as high as its area needs at a width, and
// at its narrowest (its minimum) far higher than at a phone's width.
class WrappingBlock : public QWidget {
public:
    WrappingBlock() {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override { return {400, heightForWidth(400)}; }
    QSize minimumSizeHint() const override { return {100, heightForWidth(100)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return (kArea + std::max(width, 1) - 1) / std::max(width, 1); }

private:
    static constexpr int kArea = 60000;
};

// A column of wrapping paragraphs and a wrapping block over a stretch, as the
// tab pages have.
QWidget* paragraphs(int count) {
    auto* column = new QWidget();
    auto* list = new QVBoxLayout(column);
    list->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        list->addWidget(new WrappedLabel(QStringLiteral(
            "Every line of this paragraph wraps at the width of the page, word by word, as the texts of the "
            "settings and the awards do on a phone.")));
    }
    list->addWidget(new WrappingBlock());
    list->addStretch(1);
    return column;
}

// The page in a window of the given width, laid out and shown.
struct PageWindow {
    explicit PageWindow(QWidget* content, QSize size) {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        scroll = TabPageParts::centredScrollPage(content, 720, QMargins(16, 18, 16, 18));
        column->addWidget(scroll);
        window.resize(size);
        window.show();
        settle();
    }

    static void settle() {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
        }
    }

    void resize(QSize size) {
        window.resize(size);
        settle();
    }

    QWidget* page() const { return scroll->widget(); }
    // The page's height laid out at `width`, by default the viewport's whole
    // width.
    int neededHeight(int width = -1) const {
        return page()->hasHeightForWidth() ? page()->heightForWidth(width < 0 ? scroll->width() : width)
                                           : page()->minimumSizeHint().height();
    }
    bool taller() const { return neededHeight() > scroll->height(); }
    bool barShown() const { return scroll->verticalScrollBar()->isVisible(); }

    QWidget window;
    QScrollArea* scroll = nullptr;
};

// The bar shows exactly when the page is taller than the viewport; a page
// that fits fills the whole viewport, one that does not is as high as it
// needs at the width the bar leaves and scrolls to its last line. Either
// state stays once the events are handled.
void expectFitted(PageWindow& shown, QWidget* last) {
    QScrollArea& scroll = *shown.scroll;
    QWidget* viewport = scroll.viewport();
    ASSERT_EQ(shown.barShown(), shown.taller())
        << "a page " << shown.neededHeight() << " px high in a " << scroll.height() << " px high area";
    if (!shown.taller()) {
        EXPECT_EQ(viewport->size(), scroll.size());
        EXPECT_EQ(shown.page()->size(), scroll.size());
        EXPECT_EQ(scroll.verticalScrollBar()->maximum(), 0);
    } else {
        EXPECT_LT(viewport->width(), scroll.width());
        EXPECT_EQ(shown.page()->width(), viewport->width());
        EXPECT_EQ(shown.page()->height(), std::max(viewport->height(), shown.neededHeight(viewport->width())));
        scroll.verticalScrollBar()->setValue(scroll.verticalScrollBar()->maximum());
        PageWindow::settle();
        const QRect lastBox(last->mapTo(viewport, QPoint(0, 0)), last->size());
        EXPECT_LE(lastBox.bottom(), viewport->height() - 1) << "the last line is cut";
        EXPECT_GE(last->height(), last->heightForWidth(last->width()));
        scroll.verticalScrollBar()->setValue(0);
    }
    const QSize page = shown.page()->size();
    const bool bar = shown.barShown();
    PageWindow::settle();
    EXPECT_EQ(shown.barShown(), bar);
    EXPECT_EQ(shown.page()->size(), page);
}

TEST(CentredScrollPageTest, ShowsTheBarOnlyWhenThePageAtTheWholeWidthIsTaller) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    QWidget* content = paragraphs(6);
    PageWindow shown(content, QSize(390, 900));
    QWidget* last = content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last();  // the block
    const int needed = shown.page()->heightForWidth(390);
    ASSERT_GT(shown.page()->minimumSizeHint().height(), needed) << "the page at its narrowest is taller";
    // Around the page's height, and the heights a bar's narrower page needs.
    for (const int height : {needed + 40, needed, needed - 1, needed - 60, needed / 2, needed + 1}) {
        SCOPED_TRACE(height);
        shown.resize(QSize(390, height));
        ASSERT_EQ(shown.scroll->height(), height);
        expectFitted(shown, last);
    }
}

TEST(CentredScrollPageTest, ResizingKeepsTheRuleAndTheReadingPlace) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    QWidget* content = paragraphs(6);
    PageWindow shown(content, QSize(390, 300));
    QWidget* last = content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last();  // the block
    const int needed = shown.page()->heightForWidth(390);
    ASSERT_TRUE(shown.barShown());
    shown.scroll->verticalScrollBar()->setValue(40);
    int place = 40;
    // Taller step by step past the page's height, then back.
    std::vector<int> heights;
    for (int height = 300; height <= needed + 24; height += 8) {
        heights.push_back(height);
    }
    for (int height = needed + 24; height >= 300; height -= 8) {
        heights.push_back(height);
    }
    for (const int height : heights) {
        SCOPED_TRACE(height);
        shown.resize(QSize(390, height));
        ASSERT_EQ(shown.barShown(), shown.taller());
        EXPECT_EQ(shown.page()->width(), shown.scroll->viewport()->width());
        // The page keeps its place but for the room that is left to scroll.
        place = std::min(place, shown.scroll->verticalScrollBar()->maximum());
        EXPECT_EQ(shown.scroll->verticalScrollBar()->value(), place);
    }
    expectFitted(shown, last);
}

TEST(CentredScrollPageTest, APageWithoutWrappingTextsGoesByItsMinimumHeight) {
    auto* content = new QWidget();
    auto* list = new QVBoxLayout(content);
    auto* block = new QWidget();
    block->setMinimumSize(200, 500);
    list->addWidget(block);
    PageWindow shown(content, QSize(390, 400));
    ASSERT_FALSE(shown.page()->hasHeightForWidth());
    for (const int height : {400, 700}) {
        SCOPED_TRACE(height);
        shown.resize(QSize(390, height));
        expectFitted(shown, block);
    }
}

}  // namespace
}  // namespace tolvaren
