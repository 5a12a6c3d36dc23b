#pragma once

#include <stdexcept>
#include <string>

namespace tolvaren {

// The one error type of the storage: every failed database operation carries
// one through its StorageFuture, and awaiting that future throws it.
class StorageError : public std::runtime_error {
public:
    enum class Kind {
        sqlite,      // SQLite rejected a statement or could not open the file
        writeCheck,  // a row failed the checks made before it reaches SQLite
        typeError,   // a value of the wrong JSON type (sync snapshot)
        encoding,    // a value that JSON cannot encode (saved game)
        closed,      // the database was closed
    };

    StorageError(Kind kind, const std::string& message, int sqliteCode = 0);

    Kind kind() const { return kind_; }
    // SQLite's extended result code for Kind::sqlite, else 0.
    int sqliteCode() const { return sqliteCode_; }

private:
    Kind kind_;
    int sqliteCode_;
};

}  // namespace tolvaren
