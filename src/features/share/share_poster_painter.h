#pragma once

#include "core/share/qr_matrix.h"
#include "core/share/share_copy.h"
#include "core/share/share_locale.h"
#include "core/share/share_payload.h"
#include "core/share/share_platform_preset.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace tolvaren {

// Where the parts of a poster go, in the poster's logical coordinates.
struct SharePosterLayout {
    bool landscape = false;
    bool rightToLeft = false;
    QRectF card;
    QRectF panel;
    QRectF tag;
    QRectF hero;
    QRectF title;
    int titleLines = 0;  // the title's lines in `title`
    QRectF scoreStrip;  // empty when there is no pill
    QList<QRectF> scorePills;  // the strip's pills in the order of scorePills()
    QRectF subtitle;
    int subtitleLines = 0;
    QRectF footer;      // portrait only
    QRectF hostLine;    // portrait only
    QRectF tagline;     // landscape only: the footer line under the text column
    QRectF qrBox;
    QRectF qrModules;   // the module grid inside the QR box
};

// Draws a share poster: a gradient card with a white panel holding the corner
// tag, the hero, the title, the score strip, the subtitle and the footer with
// the link's QR code. Everything comes from the payload, the format and the
// locale; outside texts are drawn as plain text.
class SharePosterPainter {
public:
    SharePosterPainter(SharePayload payload, SharePlatformPreset preset, ShareLocale locale);

    SharePosterLayout layout(const QSizeF& size) const;
    void paint(QPainter& painter, const QSizeF& size) const;

    // The corner tag's text for the payload's kind.
    QString tagText() const;
    // Texts of the score strip's pills, in order.
    QStringList scorePills() const;
    // Chips of the hero without a snapshot: up to 8 items, else up to 3 tags.
    QStringList heroChips() const;
    const std::optional<QrMatrix>& qrMatrix() const { return qr_; }

    static constexpr double kPortraitQrSize = 66;
    static constexpr double kLandscapeQrSize = 82;

private:
    void paintHero(QPainter& painter, const QRectF& rect) const;
    void paintQrBox(QPainter& painter, const SharePosterLayout& layout) const;
    void paintPortraitFooter(QPainter& painter, const SharePosterLayout& layout) const;

    SharePayload payload_;
    SharePlatformPreset preset_;
    ShareLocale locale_;
    ShareCopy copy_;
    QColor accentA_;
    QColor accentB_;
    QImage hero_;
    std::optional<QrMatrix> qr_;
};

}  // namespace tolvaren
