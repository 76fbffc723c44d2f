#pragma once

#include "db/backend.h"
#include "db/sqlite_util.h"

struct sqlite3;

namespace orvex::db {

// The embedded suite database through the SQLite C API; statements are translated from Oracle SQL
// by the dialect.
class SqliteBackend final : public Backend {
public:
    SqliteBackend() = default;
    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    void adopt(void* nativeHandle) override;
    void logIn(const Connection& connection) override;
    void release() override;
    bool connected() const override { return db_ != nullptr; }
    bool adopted() const override { return db_ != nullptr && !owned_.get(); }
    void* nativeHandle() const override { return db_; }

    std::shared_ptr<const CompiledText> compile(const QString& text) const override;
    bool accepts(const CompiledText& compiled) const override;
    ResultSet open(const CompiledText& compiled, const ParamMap& params) override;
    void exec(const CompiledText& compiled, const ParamMap& params) override;
    void setProgressHandler(std::function<bool()> handler) override;

private:
    void installProgressHandler();

    sqlite3* db_ = nullptr;   // the handle in use, adopted or our own
    sqlite::Database owned_;  // our own log-in's
    std::function<bool()> progress_;
};

}  // namespace orvex::db
