/*
 * Encodes text into a QR module grid with libqrencode and copies it into a row-major boolean
 * vector that QrMatrix::isDark indexes as row * size + column.
 */
#include "core/share/qr_matrix.h"

#include <qrencode.h>

#include <memory>

namespace tolvaren {

std::optional<QrMatrix> QrMatrix::encode(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // Version 0 asks for the smallest version that holds the data.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    // A null result means the text could not be encoded, for example when it is too long for any
    // version.
    if (!code || code->width <= 0) {
        return std::nullopt;
    }
    const int size = code->width;
    std::vector<bool> modules(static_cast<std::size_t>(size * size));
    for (std::size_t i = 0; i < modules.size(); ++i) {
        // libqrencode marks a dark module in bit 0 of each byte; the other bits are dropped.
        modules[i] = (code->data[i] & 0x01) != 0;
    }
    return QrMatrix(size, code->version, std::move(modules));
}

}  // namespace tolvaren
