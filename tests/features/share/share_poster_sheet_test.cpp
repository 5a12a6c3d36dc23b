/*
 * Drives the share poster sheet end to end over a shown host widget. It covers the layout of the
 * close, share and copy buttons under both themes, in every language and at phone and roomy
 * widths. It also covers the sideways scrolling of the format chip row, the preview size for each
 * format, and what happens when a share succeeds, is held, fails or throws. FakeShareTarget
 * records each request and answers according to its Mode. Tests that change the style sheet,
 * palette, font, locale or layout direction set them back before returning, because those settings
 * are process-wide. Closed sheets go away through posted DeferredDelete events.
 */
#include "core/share/share_payload_factory.h"
#include "core/theme/app_theme.h"
#include "features/share/share_poster_sheet.h"
#include "features/share/share_poster_widget.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/widget_png_capture.h"
#include "support/test_support.h"

#include <QDir>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace tolvaren {
namespace {

// The default locale used by open() and sudoku().
const ShareLocale kEnglish{"en", ""};

// Records every request; answers at once, later (when held) or by throwing.
class FakeShareTarget : public ShareTarget {
public:
    // answer calls back at once with handedOver. hold keeps the callback in pending for the test
    // to call later. fail calls back with failed. throwError throws out of share without ever
    // calling back.
    enum class Mode { answer, hold, fail, throwError };

    explicit FakeShareTarget(Mode mode = Mode::answer) : mode_(mode) {}

    // Each request is appended before the mode is looked at, so even a call that throws is
    // recorded.
    void share(const ShareRequest& request, std::function<void(ShareOutcome)> done) override {
        requests.append(request);
        switch (mode_) {
        case Mode::answer: done(ShareOutcome::handedOver); break;
        case Mode::hold: pending = std::move(done); break;
        case Mode::fail: done(ShareOutcome::failed); break;
        case Mode::throwError: throw std::runtime_error("no share facility");
        }
    }

    QList<ShareRequest> requests;
    // Set only in hold mode. Tests call it to stand in for a late answer and to finish a held
    // share.
    std::function<void(ShareOutcome)> pending;

private:
    Mode mode_;
};

class SharePosterSheetTest : public ::testing::Test {
protected:
    // The "before" text lets tests tell whether the sheet wrote to the clipboard. A successful
    // image share must leave it untouched.
    void SetUp() override {
        host.resize(800, 900);
        host.show();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    SharePosterSheet* open(const SharePayload& payload, std::shared_ptr<ShareTarget> target,
                           const ShareLocale& locale = kEnglish) {
        // The second option is the dark flag, so sheets opened through open() always use the light
        // theme.
        return showSharePosterSheet(&host, payload, ShareSheetOptions{locale, false, std::move(target)});
    }

    static SharePayload sudoku() {
        return SharePayloadFactory::gameCard(kEnglish, "sudoku", "Sudoku", "Fill the grid.", 300);
    }

    // Parent of every sheet. The sheet lays itself out against this widget's size, which tests
    // change to phone width (390) or wider.
    QWidget host;
};

// Under the application's style sheet, in both themes, on a roomy and on a
// phone-wide host (where the subtitle wraps and the header grows), the close
// button stays a 32 px circle at the header's top end, clear of the headings.
TEST_F(SharePosterSheetTest, TheCloseButtonKeepsItsSizeWhateverTheHeader) {
    for (const bool dark : {false, true}) {
        // The application's button rules are what stretched it.
        qApp->setStyleSheet((dark ? AppTheme::dark() : AppTheme::light()).styleSheet());
        for (const int width : {800, 390}) {
            SCOPED_TRACE(std::to_string(width) + (dark ? " dark" : " light"));
            host.resize(width, 844);
            auto* sheet = showSharePosterSheet(&host, sudoku(),
                                               ShareSheetOptions{kEnglish, dark, std::make_shared<FakeShareTarget>()});
            // Lets the sheet's pending layout run before any geometry is read.
            QCoreApplication::processEvents();
            QPushButton* close = sheet->closeButton();
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(close->size(), QSize(SharePosterSheet::kCloseSize, SharePosterSheet::kCloseSize));
            const QRect onCard = close->geometry();
            const QRect share = sheet->shareButton()->geometry();
            // The chip's origin is mapped into the close button's parent, so both y values share
            // one coordinate system. The close button must end above the first chip.
            EXPECT_LT(onCard.bottom(), sheet->presetChips().first()->mapTo(close->parentWidget(), QPoint()).y());
            // The one-pixel allowance lets the close button's right edge sit just short of the
            // share button's.
            EXPECT_GE(onCard.right(), share.right() - 1);  // at the end of the header row
            sheet->closeSheet();
            QCoreApplication::processEvents();
        }
    }
    // An empty style sheet keeps the theme from leaking into later tests.
    qApp->setStyleSheet(QString());
}

// The same settings, in every format: the two buttons keep at least their
// minimum height and stand below the preview, inside the card.
TEST_F(SharePosterSheetTest, TheButtonsKeepTheirHeightBelowThePreview) {
    for (const bool dark : {false, true}) {
        qApp->setStyleSheet((dark ? AppTheme::dark() : AppTheme::light()).styleSheet());
        for (const int width : {800, 390}) {
            host.resize(width, 844);
            auto* sheet = showSharePosterSheet(&host, sudoku(),
                                               ShareSheetOptions{kEnglish, dark, std::make_shared<FakeShareTarget>()});
            // Each preset changes the preview's height, so the buttons are checked again after
            // every switch.
            for (const SharePlatformPreset preset : SharePlatformPresets::all()) {
                SCOPED_TRACE(std::to_string(width) + (dark ? " dark " : " light ") +
                             SharePlatformPresets::name(preset).toStdString());
                sheet->selectPreset(preset);
                QCoreApplication::processEvents();
                const QRect preview = sheet->poster()->geometry();
                for (QPushButton* button : {static_cast<QPushButton*>(sheet->shareButton()),
                                            static_cast<QPushButton*>(sheet->copyButton())}) {
                    // Both buttons must share the preview's parent, or comparing their geometry
                    // with the preview's would mix coordinate systems.
                    ASSERT_EQ(button->parentWidget(), sheet->poster()->parentWidget());
                    EXPECT_GE(button->height(), ShareSheetButton::kMinHeight) << button->text().toStdString();
                    EXPECT_GT(button->geometry().top(), preview.bottom()) << button->text().toStdString();
                    // A bottom edge within the parent's rect means the button is not pushed past
                    // the card's lower edge.
                    EXPECT_LE(button->geometry().bottom(), button->parentWidget()->rect().bottom());
                }
            }
            sheet->closeSheet();
            QCoreApplication::processEvents();
        }
    }
    qApp->setStyleSheet(QString());
}

// In every language, on a phone-wide host in both themes, the share and copy
// buttons split the row three to two, and each shows its icon and all of its
// label inside its border: a long label wraps instead of being cut. In a
// right-to-left language the icon sits right next to the label, on its right,
// and the pair stays centred. Where words are spaced, lines break between them.
TEST_F(SharePosterSheetTest, ButtonLabelsWrapWholeInEveryLanguage) {
    // The test stops if the app fonts cannot be registered, since every wrap checked below depends
    // on the fonts in use.
    ASSERT_TRUE(AppFonts::ensureRegistered());
    // Palette and font are saved because theme.applyTo changes the whole application; both are put
    // back after the loop.
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    // Problems are collected instead of asserted one by one, keyed by where they occur and what
    // kind they are. A single report then lists every misfit, and the multimap keeps several
    // misfits under the same key.
    std::multimap<std::string, std::string> misfits;
    const auto misfit = [&misfits](const QString& where, const QString& what) {
        misfits.emplace(where.toStdString(), what.toStdString());
    };
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        theme.applyTo(*qApp);
        host.resize(390, 844);
        // forEachLanguage passes each locale name together with whether that language is written
        // right to left.
        testing::forEachLanguage([&](const QString& locale, bool rightToLeft) {
            const QString where = locale + (theme.isDark() ? QStringLiteral(" dark") : QStringLiteral(" light"));
            const ShareLocale shareLocale = ShareLocale::fromName(locale);
            auto* sheet = showSharePosterSheet(
                &host, sudoku(), ShareSheetOptions{shareLocale, theme.isDark(), std::make_shared<FakeShareTarget>()});
            QCoreApplication::processEvents();
            ShareSheetButton* share = sheet->shareButton();
            ShareSheetButton* copy = sheet->copyButton();
            // Three to two means share width × 2 equals copy width × 3. For example, 180 and 120
            // give 360 on both sides; a difference over 5 px is a misfit.
            if (std::abs(share->width() * 2 - copy->width() * 3) > 5) {
                misfit(where + QStringLiteral(" split"), QStringLiteral("%1 : %2").arg(share->width()).arg(copy->width()));
            }
            for (ShareSheetButton* button : {share, copy}) {
                const QRectF inside(button->labelArea());
                const ShareSheetButton::Placement placement = button->placement();
                QString shown;
                QRectF label;
                // Joined in order, the lines' texts must give back the whole label. Their rects
                // are merged into one label box for the icon checks below.
                for (const ShareSheetButton::Line& line : placement.lines) {
                    shown += line.text;
                    label |= line.rect;
                    // Each line's rect must lie inside labelArea, the space within the button's
                    // border.
                    if (!inside.contains(line.rect)) {
                        misfit(where + QStringLiteral(" line outside"), line.text);
                    }
                    // Where words are spaced, a line ends between two of them.
                    if (button->text().contains(u' ') && &line != &placement.lines.back() &&
                        !line.text.endsWith(u' ') && !line.text.endsWith(u'-')) {
                        // The last line is exempt, and so are labels without any space, whose
                        // lines may break anywhere.
                        misfit(where + QStringLiteral(" word broken"), line.text);
                    }
                }
                // Lines are joined without separators, so a trailing space kept on a wrapped line
                // is part of the comparison with the full label.
                if (shown != button->text()) {
                    misfit(where + QStringLiteral(" label cut"), button->text() + QStringLiteral(" -> ") + shown);
                }
                // An empty icon rect counts as lost, and so does one that pokes out of labelArea.
                if (placement.icon.isEmpty() || !inside.contains(placement.icon)) {
                    misfit(where + QStringLiteral(" icon lost"), button->text());
                }
                // Half a pixel of slack allows for rounding. Left to right, the icon's right edge
                // must not pass the label's left edge; right to left, the icon's left edge must
                // not fall short of the label's right edge.
                const bool iconAtStart = rightToLeft ? placement.icon.left() >= label.right() - 0.5
                                                     : placement.icon.right() <= label.left() + 0.5;
                // The gap is measured from icon to label on the reading side. More than 12 px
                // counts as the icon drifting away from its label.
                const double gap =
                    rightToLeft ? placement.icon.left() - label.right() : label.left() - placement.icon.right();
                if (!iconAtStart || gap > 12) {
                    misfit(where + QStringLiteral(" icon apart"), button->text());
                }
                // The union of label and icon is the pair that must be centred. Its centre may sit
                // at most 1.5 px from labelArea's centre.
                const QRectF group = label | placement.icon;
                if (std::abs(group.center().x() - inside.center().x()) > 1.5) {
                    misfit(where + QStringLiteral(" not centred"), button->text());
                }
            }
            sheet->closeSheet();
            // Deleting each closed sheet right away stops one sheet per language from piling up on
            // the host during the loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }
    qApp->setStyleSheet(QString());
    QApplication::setPalette(palette);
    QApplication::setFont(font);
    std::string report;
    for (const auto& [where, what] : misfits) {
        report += "  " + where + ": " + what + "\n";
    }
    // Every misfit is printed at once, one per line, as "where: what".
    EXPECT_TRUE(misfits.empty()) << "Share sheet buttons that do not fit:\n" << report;
}

// In Arabic the share sheet is right to left: each button's icon sits right
// next to its label, on the label's right, and the pair is centred in the
// button, on a roomy host as on a phone.
TEST_F(SharePosterSheetTest, RightToLeftKeepsEachIconBesideItsLabel) {
    // Both the app locale and the layout direction are switched here, and both are set back to
    // English and left to right at the end.
    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("ar"), QString()});
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const ShareLocale arabic{QStringLiteral("ar"), QString()};
    for (const int width : {1280, 390}) {
        SCOPED_TRACE(width);
        host.resize(width, 800);
        auto* sheet = open(sudoku(), std::make_shared<FakeShareTarget>(), arabic);
        QCoreApplication::processEvents();
        for (ShareSheetButton* button : {sheet->shareButton(), sheet->copyButton()}) {
            // The button must itself be right to left, or the placement checks below would test
            // the wrong mirroring.
            ASSERT_EQ(button->layoutDirection(), Qt::RightToLeft);
            const ShareSheetButton::Placement placement = button->placement();
            ASSERT_FALSE(placement.lines.isEmpty());
            QRectF label;
            for (const ShareSheetButton::Line& line : placement.lines) {
                label |= line.rect;
            }
            // Unlike the all-languages test, there is no half-pixel slack here: the icon starts at
            // or after the label's right edge, at most 12 px away.
            EXPECT_GE(placement.icon.left(), label.right());
            EXPECT_LE(placement.icon.left() - label.right(), 12);
            const QRectF inside(button->labelArea());
            EXPECT_NEAR((label | placement.icon).center().x(), inside.center().x(), 1.5);
            // The icon must also be centred vertically in labelArea, within 1.5 px.
            EXPECT_NEAR(placement.icon.center().y(), inside.center().y(), 1.5);
        }
        sheet->closeSheet();
        QCoreApplication::processEvents();
    }
    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()});
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// On a phone the four format chips do not all fit their row, which scrolls
// sideways. A tap on a chip that shows only in part, cut at either end of
// the row, scrolls the row so that the chip shows whole, in Spanish as in
// Hebrew and Arabic, whose row runs from the right.
TEST_F(SharePosterSheetTest, ATappedFormatChipScrollsWholeIntoViewInEitherDirection) {
    host.resize(390, 844);
    for (const char* code : {"es", "he", "ar"}) {
        SCOPED_TRACE(code);
        const QString language = QString::fromLatin1(code);
        // Of the three languages, only Spanish runs left to right.
        const bool rightToLeft = language != QStringLiteral("es");
        CurrentLocalizations::instance().setLocale(AppLocale{language, QString()});
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto* sheet = open(sudoku(), std::make_shared<FakeShareTarget>(), ShareLocale{language, QString()});
        QCoreApplication::processEvents();
        const QList<QPushButton*> chips = sheet->presetChips();
        ASSERT_EQ(chips.size(), 4);
        // The first QScrollArea found under the sheet is taken to be the chip row.
        auto* row = sheet->findChild<QScrollArea*>();
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const QWidget* viewport = row->viewport();
        QScrollBar* bar = row->horizontalScrollBar();
        // If the chips fit without scrolling, there is nothing to test, so the run stops here.
        ASSERT_GT(bar->maximum(), 0) << "the chips fit their row";
        // Gives a chip's box in viewport coordinates. An x below 0 or beyond the viewport's width
        // means the chip is cut off at that end.
        const auto box = [&](const QPushButton* chip) { return QRect(chip->mapTo(viewport, QPoint()), chip->size()); };
        int taps[2] = {0, 0};  // chips cut at the left, at the right
        for (const bool atLeft : {true, false}) {
            for (qsizetype i = 0; i < chips.size(); ++i) {
                QPushButton* chip = chips.at(i);
                // Scrolled so that the chip lies across the row's left (right)
                // end, at least a third of it shown.
                const auto across = [&] {
                    const QRect at = box(chip);
                    // edge is x 0 for the left end and the viewport's width for the right end.
                    // shown is how far the chip reaches past that edge into view; for a 90 px chip
                    // it must be 30 to 60 px.
                    const int edge = atLeft ? 0 : viewport->width();
                    const int shown = atLeft ? at.right() - edge : edge - at.left();
                    return at.left() < edge && at.right() >= edge && shown >= at.width() / 3 &&
                           shown <= 2 * at.width() / 3;
                };
                // The bar steps one unit at a time from its minimum until the chip straddles the
                // chosen edge or the bar reaches its maximum.
                int value = bar->minimum();
                for (bar->setValue(value); !across() && value < bar->maximum(); bar->setValue(++value)) {
                }
                // Some chips never straddle a given edge at any scroll value. They are skipped,
                // and the tap counts after the loop make sure enough chips were tried.
                if (!across()) {
                    continue;
                }
                SCOPED_TRACE(
                    QStringLiteral("chip %1 cut at the %2").arg(i).arg(atLeft ? "left" : "right").toStdString());
                const QRect shown = box(chip) & viewport->rect();
                // The click lands in the middle of the chip's visible part, mapped back into the
                // chip's own coordinates, so it hits this chip and not a neighbour.
                QTest::mouseClick(chip, Qt::LeftButton, {}, chip->mapFrom(viewport, shown.center()));
                QCoreApplication::processEvents();
                ++taps[atLeft ? 0 : 1];
                EXPECT_TRUE(chip->isChecked());
                // After the tap, the chip's box must lie wholly within 0 and the viewport's width.
                EXPECT_GE(box(chip).left(), 0) << box(chip).left() << ".." << box(chip).right();
                EXPECT_LT(box(chip).right(), viewport->width()) << box(chip).left() << ".." << box(chip).right();
            }
        }
        // The row is about twice as wide as its viewport: two chips can lie
        // across each end.
        EXPECT_GE(taps[0], 2);
        EXPECT_GE(taps[1], 2);
        sheet->closeSheet();
        QCoreApplication::processEvents();
    }
    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()});
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(SharePosterSheetTest, InitialFormatAndChipsFollowTheLanguage) {
    auto* english = open(sudoku(), std::make_shared<FakeShareTarget>());
    // English opens on the 1.91:1 landscape preset, whose chip comes first and starts checked.
    EXPECT_EQ(english->selectedPreset(), SharePlatformPreset::xFacebookWhatsapp);
    const auto chips = english->presetChips();
    ASSERT_EQ(chips.size(), 4);
    EXPECT_EQ(chips.front()->text(), QStringLiteral("\U0001D54F X / FB / WhatsApp (1.91:1)"));
    EXPECT_TRUE(chips.front()->isChecked());
    EXPECT_EQ(chips.at(2)->text(), QStringLiteral("\U0001F4AC WeChat / Moments (3:4)"));
    english->closeSheet();

    // With a Chinese locale, the 3:4 preset is selected first and its chip moves to the front,
    // checked. The share label comes from the zh-hant copy.
    auto* chinese = open(sudoku(), std::make_shared<FakeShareTarget>(), {"zh", "Hant"});
    EXPECT_EQ(chinese->selectedPreset(), SharePlatformPreset::wechatMoments);
    EXPECT_TRUE(chinese->presetChips().front()->isChecked());
    EXPECT_EQ(chinese->shareButton()->text(), ShareCopy::forSlug("zh-hant").shareImage);
    chinese->closeSheet();
}

TEST_F(SharePosterSheetTest, PreviewSizeFollowsTheFormat) {
    auto* sheet = open(sudoku(), std::make_shared<FakeShareTarget>());
    // The landscape preset's preview is 400 by 210.
    EXPECT_EQ(sheet->poster()->height(), 210);
    EXPECT_EQ(sheet->poster()->width(), 400);
    sheet->selectPreset(SharePlatformPreset::wechatMoments);
    // The 3:4 preset's preview is 240 by 320.
    EXPECT_EQ(sheet->poster()->size(), QSize(240, 320));
    EXPECT_EQ(sheet->poster()->preset(), SharePlatformPreset::wechatMoments);
    EXPECT_TRUE(sheet->presetChips().at(2)->isChecked());
    host.resize(300, 900);  // a narrow window limits the width instead
    // The bound is 300 − 2·12 − 2·16 = 244 px.
    EXPECT_LE(sheet->poster()->width(), 300 - 2 * 12 - 2 * 16);
    sheet->closeSheet();
}

TEST_F(SharePosterSheetTest, SharesThePreviewImageWithTextAndName) {
    auto target = std::make_shared<FakeShareTarget>();
    auto* sheet = open(sudoku(), target);
    sheet->selectPreset(SharePlatformPreset::wechatMoments);
    // With the answering fake, the share completes inside the click, so the request and the idle
    // state can be checked right away.
    sheet->shareButton()->click();
    ASSERT_EQ(target->requests.size(), 1);
    const ShareRequest& request = target->requests.front();
    // The file name joins the game id and the preset name.
    EXPECT_EQ(request.fileName, "tolvaren_sudoku_wechatMoments.png");
    EXPECT_EQ(request.mimeType, "image/png");
    EXPECT_EQ(request.subject, "Sudoku");
    EXPECT_EQ(request.text, QStringLiteral("Sudoku \u2014 Fill the grid.\n") + sudoku().url);
    ASSERT_TRUE(request.fileBytes);
    // 600 by 800 is two and a half times the 240 by 320 preview.
    EXPECT_EQ(QImage::fromData(*request.fileBytes, "PNG").size(), QSize(600, 800));
    EXPECT_FALSE(request.anchor.isEmpty());
    EXPECT_FALSE(sheet->isBusy());
    EXPECT_TRUE(sheet->shareButton()->isEnabled());
    // A handed-over share leaves the clipboard as SetUp left it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    sheet->closeSheet();
}

TEST_F(SharePosterSheetTest, FileNameWithoutGameIdNamesTheContentType) {
    auto target = std::make_shared<FakeShareTarget>();
    auto* sheet = open(SharePayloadFactory::favorites(kEnglish, "Favorites", "None", {"Sudoku"}), target);
    // shareImage starts a share without a click.
    sheet->shareImage();
    ASSERT_EQ(target->requests.size(), 1);
    // Without a game id, the content type name takes its place in the file name.
    EXPECT_EQ(target->requests.front().fileName, "tolvaren_favorites_xFacebookWhatsapp.png");
    sheet->closeSheet();
}

TEST_F(SharePosterSheetTest, SecondPressWhileBusyStartsNothing) {
    auto target = std::make_shared<FakeShareTarget>(FakeShareTarget::Mode::hold);
    auto* sheet = open(sudoku(), target);
    sheet->shareButton()->click();
    // Hold mode keeps the sheet busy, with the share button disabled, until pending is called.
    EXPECT_TRUE(sheet->isBusy());
    EXPECT_FALSE(sheet->shareButton()->isEnabled());
    // Neither a direct shareImage call nor a click on the disabled button adds a second request.
    sheet->shareImage();
    sheet->shareButton()->click();
    EXPECT_EQ(target->requests.size(), 1);
    // The copy button works while busy.
    sheet->copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sudoku().url);
    // Finishing the held share clears the busy state. The next shareImage then makes a second
    // request, which is finished before the sheet closes.
    target->pending(ShareOutcome::handedOver);
    EXPECT_FALSE(sheet->isBusy());
    sheet->shareImage();
    EXPECT_EQ(target->requests.size(), 2);
    target->pending(ShareOutcome::handedOver);
    sheet->closeSheet();
}

TEST_F(SharePosterSheetTest, FailedOrThrowingShareCopiesTheLink) {
    for (const auto mode : {FakeShareTarget::Mode::fail, FakeShareTarget::Mode::throwError}) {
        // The clipboard is reset each round, so the link copied in the second round is seen on its
        // own.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        auto* sheet = open(sudoku(), std::make_shared<FakeShareTarget>(mode));
        sheet->shareButton()->click();
        // Both a failed answer and a throw from share fall back to copying the link. The sheet
        // shows the copied message and stays open and idle.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), sudoku().url);
        EXPECT_EQ(sheet->messageText(), "Link copied!");
        EXPECT_FALSE(sheet->isBusy());
        EXPECT_TRUE(sheet->isVisible());
        sheet->closeSheet();
    }
}

TEST_F(SharePosterSheetTest, AFailingClipboardAfterAFailedShareLeavesTheSheetIdleAndSilent) {
    for (const auto mode : {FakeShareTarget::Mode::fail, FakeShareTarget::Mode::throwError}) {
        int copies = 0;
        auto* sheet = open(sudoku(), std::make_shared<FakeShareTarget>(mode));
        // setCopyText replaces the clipboard writer; this one counts its calls and throws every
        // time.
        sheet->setCopyText([&copies](const QString&) {
            ++copies;
            throw std::runtime_error("clipboard unavailable");
        });
        // The throw from the copy fallback must not escape the click. No message is shown, since
        // nothing was copied.
        EXPECT_NO_THROW(sheet->shareButton()->click());
        EXPECT_EQ(copies, 1);
        EXPECT_FALSE(sheet->isBusy());
        EXPECT_TRUE(sheet->messageText().isEmpty());
        // A plain copy click with the same failing writer stays silent as well.
        EXPECT_NO_THROW(sheet->copyButton()->click());
        EXPECT_TRUE(sheet->messageText().isEmpty());
        sheet->closeSheet();
    }
}

TEST_F(SharePosterSheetTest, CopyLinkShowsTheMessage) {
    auto* sheet = open(sudoku(), std::make_shared<FakeShareTarget>(), {"zh", ""});
    // The message stays empty until the first copy, then shows the zh linkCopied text.
    EXPECT_TRUE(sheet->messageText().isEmpty());
    sheet->copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sudoku().url);
    EXPECT_EQ(sheet->messageText(), ShareCopy::forSlug("zh").linkCopied);
    sheet->closeSheet();
}

TEST_F(SharePosterSheetTest, ClosingDuringAShareIsQuiet) {
    auto target = std::make_shared<FakeShareTarget>(FakeShareTarget::Mode::hold);
    QPointer<SharePosterSheet> sheet = open(sudoku(), target);
    int closed = 0;
    // closed is counted to make sure that closing a busy sheet fires the signal exactly once.
    QObject::connect(sheet.data(), &SharePosterSheet::closed, [&closed] { ++closed; });
    sheet->shareButton()->click();
    sheet->closeSheet();
    EXPECT_EQ(closed, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The sheet is gone before the held share is answered.
    ASSERT_TRUE(sheet.isNull());
    target->pending(ShareOutcome::failed);  // the link is still copied; no message, no crash
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sudoku().url);
}

TEST_F(SharePosterSheetTest, EscapeAndBarrierClose) {
    QPointer<SharePosterSheet> sheet = open(sudoku(), std::make_shared<FakeShareTarget>());
    int closed = 0;
    QObject::connect(sheet.data(), &SharePosterSheet::closed, [&closed] { ++closed; });
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent hands the key straight to the sheet, without going through focus.
    QCoreApplication::sendEvent(sheet.data(), &escape);
    EXPECT_EQ(closed, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(sheet.isNull());

    QPointer<SharePosterSheet> second = open(sudoku(), std::make_shared<FakeShareTarget>());
    int secondClosed = 0;
    QObject::connect(second.data(), &SharePosterSheet::closed, [&secondClosed] { ++secondClosed; });
    // (3, 3) is near the host's corner, on the dimmed barrier outside the card, so a press there
    // closes the sheet.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(second.data(), &press);
    EXPECT_EQ(secondClosed, 1);
}

TEST_F(SharePosterSheetTest, DrawsACardOverADimmedHost) {
    for (const bool dark : {false, true}) {
        auto* sheet = showSharePosterSheet(&host, sudoku(),
                                           ShareSheetOptions{kEnglish, dark, std::make_shared<FakeShareTarget>()});
        sheet->selectPreset(SharePlatformPreset::wechatMoments);
        // Captured at pixel ratio 1, so image pixels match the sheet's logical coordinates and the
        // image size equals the host's.
        const auto png = captureRepaintBoundaryPng(sheet, 1.0);
        ASSERT_TRUE(png);
        const QImage image = QImage::fromData(*png, "PNG");
        // Each theme's capture is also saved beside the test binary for inspection.
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/share_posters");
        image.save(QCoreApplication::applicationDirPath() + "/share_posters/sheet_" + (dark ? "dark" : "light") +
                   ".png");
        EXPECT_EQ(image.size(), host.size());
        // (2, 2) lies on the barrier, outside the card.
        const QColor barrier = image.pixelColor(2, 2);
        // The host shows through, dimmed.
        EXPECT_GT(barrier.lightness(), 60);
        EXPECT_LT(barrier.lightness(), 200);
        // Six pixels before the share button's left edge is still on the card, where the pixel
        // must exactly match that theme's card background.
        const QPoint inCard = sheet->shareButton()->mapTo(sheet, QPoint(0, 0)) + QPoint(-6, 0);
        EXPECT_EQ(image.pixelColor(inCard), dark ? QColor::fromRgba(0xFF1E293B) : QColor(Qt::white))
            << image.pixelColor(inCard).name().toStdString() << " at " << inCard.x() << "," << inCard.y();
        sheet->closeSheet();
    }
}

TEST_F(SharePosterSheetTest, APhoneWidthKeepsTheFooterOffTheNewBestBadge) {
    host.resize(390, 844);
    const SharePayload payload =
        SharePayloadFactory::result(kEnglish, "coin_catcher", "Coin Catcher",
                                    "Move the basket and catch the falling coins.", 1250, 3, 1250, std::nullopt, true, 3);
    // The payload must report a new best, or there would be no badge to keep clear of the footer.
    ASSERT_TRUE(payload.newBest);
    auto* sheet = open(payload, std::make_shared<FakeShareTarget>());
    for (const SharePlatformPreset preset : SharePlatformPresets::all()) {
        sheet->selectPreset(preset);
        const QSizeF size(sheet->poster()->size());
        // The layout is computed for the poster's current size after each preset switch.
        const SharePosterLayout layout = sheet->poster()->posterPainter().layout(size);
        const QString name = SharePlatformPresets::name(preset);
        // The badge is the strip's last pill.
        ASSERT_EQ(layout.scorePills.size(), 4) << name.toStdString();
        const QRectF badge = layout.scorePills.back();
        // Landscape layouts have no footer, so there the tagline is the part that must stay clear
        // of the badge.
        const QRectF footer = layout.landscape ? layout.tagline : layout.footer;
        EXPECT_FALSE(badge.intersects(footer)) << name.toStdString() << " at " << size.width() << "x" << size.height();
        EXPECT_TRUE(layout.panel.contains(badge)) << name.toStdString();
        // Captured at twice the scale and saved per preset for inspection.
        const auto png = captureRepaintBoundaryPng(sheet->poster(), 2.0);
        ASSERT_TRUE(png);
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/share_posters");
        QImage::fromData(*png, "PNG").save(QCoreApplication::applicationDirPath() + "/share_posters/phone_new_best_" +
                                           name + ".png");
    }
    sheet->closeSheet();
}

}  // namespace
}  // namespace tolvaren
