#pragma once

#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvaren::testing {

// A database in a fresh temporary folder with a storage whose clock the test
// sets. 2024-05-06 12:34:56.789 UTC is the default "now".
class StorageFixture : public ::testing::Test {
public:
    static constexpr std::int64_t kDefaultNowMillis = 1'714'998'896'789;

    StorageFixture();

    void setNowMillis(std::int64_t millis) { nowMicros_ = millis * 1000; }
    void setNowMicros(std::int64_t micros) { nowMicros_ = micros; }
    std::int64_t nowSeconds() const { return nowMicros_ / 1'000'000; }

    // Runs raw SQL on the worker and returns every row's columns as integers
    // or texts (NULL as "NULL").
    std::vector<std::vector<std::string>> rows(const std::string& sql);
    std::int64_t scalar(const std::string& sql);
    void exec(const std::string& sql);

    GameStorage::MatchResult match(const std::string& gameId, std::int64_t score, const std::string& result,
                                   std::int64_t durationMs = 1000) const;

    // Closes and reopens the database on the same folder.
    void reopen();

    QTemporaryDir folder_;
    std::unique_ptr<AppDatabase> database_;
    std::unique_ptr<GameStorage> storage_;

private:
    std::int64_t nowMicros_ = kDefaultNowMillis * 1000;
};

}  // namespace tolvaren::testing
