/*
 * Implements KeyValueStore on a QSettings instance that it owns and may replace. Reads convert the
 * QVariant that QSettings returns into the asked type, and every setter and remove go through
 * write, which syncs at once and checks the status. The instance comes from open, which reads
 * filePath_, so filePath_ must be initialised before settings_; their declaration order in the
 * class ensures this.
 */
#include "core/storage/settings_key_value_store.h"

#include "core/storage/key_value_store_error.h"

#include <QMetaType>
#include <QVariant>

namespace tolvaren {

SettingsKeyValueStore::SettingsKeyValueStore() : settings_(open()) {}

SettingsKeyValueStore::SettingsKeyValueStore(const QString& filePath) : filePath_(filePath), settings_(open()) {}

std::unique_ptr<QSettings> SettingsKeyValueStore::open() const {
    if (filePath_.isEmpty()) {
        return std::make_unique<QSettings>();
    }
    return std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
}

std::optional<QString> SettingsKeyValueStore::getString(const QString& key) const {
    const QVariant value = settings_->value(key);
    // Text and byte arrays both read as text; a value held as a number or flag reads as absent,
    // though the same value reread from an INI file arrives as text and is returned.
    switch (value.typeId()) {
        case QMetaType::QString:
        case QMetaType::QByteArray:
            return value.toString();
        default:
            return std::nullopt;
    }
}

std::optional<qint64> SettingsKeyValueStore::getInt(const QString& key) const {
    const QVariant value = settings_->value(key);
    bool ok = false;
    qint64 number = 0;
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        // Text, as INI files give back every value, is parsed by toLongLong; e.g. "42" gives 42,
        // while "4x" leaves ok false.
        case QMetaType::QString:
            number = value.toLongLong(&ok);
            break;
        default:
            break;
    }
    // Types outside the switch never set ok, so they read as absent.
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<bool> SettingsKeyValueStore::getBool(const QString& key) const {
    const QVariant value = settings_->value(key);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    // Only the exact texts true and false count; e.g. "1" or "True" read as absent.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

bool SettingsKeyValueStore::contains(const QString& key) const {
    return settings_->contains(key);
}

void SettingsKeyValueStore::setString(const QString& key, const QString& value) {
    const QVariant variant(value);
    write(key, &variant);
}

void SettingsKeyValueStore::setInt(const QString& key, qint64 value) {
    const QVariant variant(value);
    write(key, &variant);
}

void SettingsKeyValueStore::setBool(const QString& key, bool value) {
    const QVariant variant(value);
    write(key, &variant);
}

void SettingsKeyValueStore::remove(const QString& key) {
    write(key, nullptr);
}

void SettingsKeyValueStore::write(const QString& key, const QVariant* value) {
    if (value != nullptr) {
        settings_->setValue(key, *value);
    } else {
        settings_->remove(key);
    }
    // Syncing right after each change makes the status describe this write rather than one batched
    // with later writes.
    settings_->sync();
    if (settings_->status() != QSettings::NoError) {
        // QSettings keeps reporting its first error, even after writes that
        // succeed; a new instance starts with a clean status.
        settings_.reset();
        settings_ = open();
        throw KeyValueStoreError::writeFailed(key);
    }
}

}  // namespace tolvaren
