#pragma once

// Fake game modules with drawn icons and a service container wired to an
// in-memory preferences store, a database in a temporary folder and a
// registry of the given modules; for the screens' tests.

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/registry/game_module.h"
#include "core/storage/memory_key_value_store.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

namespace tolvaren::testing {

// A rounded tile in a colour of the id with the id's first letter.
class FakeIconView : public QWidget {
public:
    FakeIconView(const QString& id, int size, QWidget* parent) : QWidget(parent), id_(id) { setFixedSize(size, size); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QColor color = QColor::fromHsv(static_cast<int>(qHash(id_) % 360), 170, 235);
        painter.setPen(QPen(QColor(0x0F, 0x17, 0x2A), 2));
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
        QFont font = painter.font();
        font.setPixelSize(height() / 2);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0x0F, 0x17, 0x2A));
        painter.drawText(rect(), Qt::AlignCenter, id_.left(1).toUpper());
    }

private:
    QString id_;
};

class FakeIconModule : public GameModule {
public:
    explicit FakeIconModule(GameMetadata metadata) : metadata_(std::move(metadata)) {}

    const GameMetadata& metadata() const override { return metadata_; }
    QStringList ruleKeys() const override { return {metadata_.id + "_r1"}; }
    QWidget* buildGame(QWidget* parent, GameSessionController*) const override { return new QWidget(parent); }
    QWidget* buildIcon(int size, QWidget* parent) const override {
        return new FakeIconView(metadata_.id, size, parent);
    }

private:
    GameMetadata metadata_;
};

// Title and description keys are the id with "_title" / "_desc" unless given.
inline GameModulePtr iconModule(const QString& id, GameCategory category = GameCategory::puzzle,
                                bool dailyEligible = false, const QString& titleKey = QString(),
                                const QString& descriptionKey = QString()) {
    GameMetadata metadata;
    metadata.id = id;
    metadata.titleKey = titleKey.isEmpty() ? id + "_title" : titleKey;
    metadata.descriptionKey = descriptionKey.isEmpty() ? id + "_desc" : descriptionKey;
    metadata.category = category;
    metadata.dailyEligible = dailyEligible;
    return std::make_shared<FakeIconModule>(std::move(metadata));
}

// A container with in-memory preferences, a temporary database and a
// registry of `modules`.
class FakeCatalogContainer {
public:
    explicit FakeCatalogContainer(std::vector<GameModulePtr> modules) {
        const QString folder = dir_.path();
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            sharedPreferencesProvider.overrideWithValue(std::make_shared<MemoryKeyValueStore>()),
            appDatabaseProvider.overrideWith([folder](Ref& ref) {
                auto database = std::make_shared<AppDatabase>(folder);
                ref.onDispose([database] { database->close(); });
                return database;
            }),
            gameRegistryProvider.overrideWith(
                [modules](Ref&) { return std::make_shared<GameRegistry>(modules); }),
        });
    }
    ~FakeCatalogContainer() { container_->dispose(); }

    ProviderContainer& operator*() { return *container_; }
    ProviderContainer* operator->() { return container_.get(); }
    GameStorage& storage() { return *container_->read(gameStorageProvider); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<ProviderContainer> container_;
};

}  // namespace tolvaren::testing
