#include "core/storage/app_database.h"

#include "core/storage/database_tables.h"

#include <QDir>
#include <QStandardPaths>

namespace tolvaren {

namespace {

QString defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace

AppDatabase::AppDatabase() : AppDatabase(defaultDirectory()) {}

AppDatabase::AppDatabase(const QString& directory)
    : filePath_(QDir(directory).filePath(QString::fromLatin1(fileName))) {
    // A directory that cannot be created makes the open fail with SQLite's error.
    QDir().mkpath(directory);
    worker_ = std::make_unique<DatabaseWorker>(filePath_.toStdString(), &AppDatabase::migrate);
}

AppDatabase::~AppDatabase() { close(); }

void AppDatabase::close() { worker_->stop(); }

void AppDatabase::migrate(SqlConnection& connection) {
    const auto row = connection.queryOne("PRAGMA user_version");
    const std::int64_t stored = row ? row->integer("user_version") : 0;
    if (stored == schemaVersion) {
        return;
    }
    connection.transaction([&] {
        if (stored == 0) {
            for (const auto* table : database_tables::allSchemaEntities()) {
                connection.execute(table->createStatement());
            }
        } else if (stored < 2) {
            connection.execute(database_tables::gameLevelProgress().createStatement());
        }
        // Built by appending: GCC 12 misreads "literal" + std::string once it
        // inlines this lambda and warns of an out-of-bounds copy.
        std::string setVersion = "PRAGMA user_version = ";
        setVersion += std::to_string(schemaVersion);
        connection.execute(setVersion);
    });
}

}  // namespace tolvaren
