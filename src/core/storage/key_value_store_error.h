#pragma once

#include <QString>

#include <stdexcept>

namespace tolvaren {

// A write to the preferences store that did not take effect.
class KeyValueStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The error for a failed write of `key`.
    static KeyValueStoreError writeFailed(const QString& key) {
        return KeyValueStoreError("The preference " + key.toStdString() + " could not be stored");
    }
};

}  // namespace tolvaren
