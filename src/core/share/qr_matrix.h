#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

// The module grid of a QR symbol (error correction level M, smallest version
// that fits), without quiet zone.
class QrMatrix {
public:
    // Encodes the text as UTF-8; nothing when it does not fit any version.
    static std::optional<QrMatrix> encode(const QString& text);

    int size() const { return size_; }
    int version() const { return version_; }
    bool isDark(int column, int row) const {
        return modules_[static_cast<std::size_t>(row * size_ + column)];
    }

private:
    QrMatrix(int size, int version, std::vector<bool> modules)
        : size_(size), version_(version), modules_(std::move(modules)) {}

    int size_;
    int version_;
    std::vector<bool> modules_;
};

}  // namespace tolvaren
