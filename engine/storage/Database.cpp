#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// The `type` column, in the order of StoredValue's alternatives.
constexpr std::array typeNames{"int", "float", "double", "string"};

/// How long a write waits for another program to let go of the file: not long, since it is tried again.
constexpr std::chrono::milliseconds briefly{250};
/// How long the start waits for it: a program that copies or inspects the save is soon done.
constexpr std::chrono::seconds aFewSeconds{5};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// An open database whose failures are exceptions. Closing it rolls back an unfinished transaction.
class Connection {
public:
    /// Waits up to `patience` for a lock that another program holds.
    Connection(const fs::path& file, int flags, std::chrono::milliseconds patience = briefly) : file_(file) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
        handle_.reset(handle);
        check(result);
        sqlite3_busy_timeout(handle, static_cast<int>(patience.count()));
    }

    void execute(const char* sql) { check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True while there is a row.
    bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
            return result;
        const std::string message = file_.string() + ": " + sqlite3_errmsg(handle_.get());
        const int kind = result & 0xff;
        // Our SQL is fixed, so a plain error, or a row that the table refuses, means that the table is not
        // what it should be.
        if (kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB || kind == SQLITE_ERROR ||
            kind == SQLITE_CONSTRAINT || kind == SQLITE_MISMATCH)
            throw DamagedDatabase(message);
        if (kind == SQLITE_CANTOPEN || kind == SQLITE_IOERR)
            throw UnreadableDatabase(message);
        if (kind == SQLITE_READONLY)
            throw ReadOnlyDatabase(message);
        if (kind == SQLITE_BUSY || kind == SQLITE_LOCKED)
            throw DatabaseInUse(file_, message);
        throw std::runtime_error(message);
    }

    fs::path file_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// The value in the row's `column`, when it is of the kind that we write under the type in `typeColumn`.
/// A number that is not a number is written as NULL.
std::optional<StoredValue> valueAt(sqlite3_stmt* row, int typeColumn, int column) {
    if (sqlite3_column_type(row, typeColumn) != SQLITE_TEXT)
        return std::nullopt;
    const std::string type = textAt(row, typeColumn);
    const int held = sqlite3_column_type(row, column);
    const bool real = held == SQLITE_FLOAT || held == SQLITE_NULL;
    if (type == "string" && held == SQLITE_TEXT)
        return textAt(row, column);
    if (type == "int" && held == SQLITE_INTEGER)
        return std::int64_t{sqlite3_column_int64(row, column)};
    if (type == "float" && real)
        return held == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(std::clamp<double>(sqlite3_column_double(row, column),
                                                                           -FLT_MAX, FLT_MAX));
    if (type == "double" && real)
        return held == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                   : sqlite3_column_double(row, column);
    return std::nullopt;
}

/// A column of the table that we write.
struct Column {
    std::string_view name, type;
    bool primaryKey = false;
    /// The column takes no NULL in the table that we make: declared so, or, for the key, as the primary key
    /// of a table without rowid. No other column may refuse one in a table that we take as ours.
    bool notNull = false;
};

/// The table's shape, as it is made, written, read and recognised. A value has no declared type, so that
/// it is kept as it was bound.
constexpr std::array<Column, 3> ourColumns{
    {{.name = "key", .type = "TEXT", .primaryKey = true, .notNull = true},
     {.name = "type", .type = "TEXT", .notNull = true},
     {.name = "value"}}};

/// Where the column is among ours, and so in a row that is read, counting from 0.
constexpr int columnOf(std::string_view name) {
    return static_cast<int>(std::ranges::find(ourColumns, name, &Column::name) - ourColumns.begin());
}
constexpr int keyColumn = columnOf("key"), typeColumn = columnOf("type"), valueColumn = columnOf("value");

/// Our columns, each as `spelt` gives it, with commas between.
std::string listOfColumns(const auto& spelt) {
    std::string list;
    for (const Column& column : ourColumns)
        list += fmt::format("{}{}", list.empty() ? "" : ", ", std::invoke(spelt, column));
    return list;
}

std::string createStatement() {
    return "CREATE TABLE store (" + listOfColumns([](const Column& column) {
               // The primary key is NOT NULL as it is.
               return fmt::format("{}{}{}{}", column.name, column.type.empty() ? "" : " ", column.type,
                                  column.primaryKey ? " PRIMARY KEY"
                                  : column.notNull  ? " NOT NULL"
                                                    : "");
           }) +
           ") WITHOUT ROWID";
}

std::string insertStatement() {
    return fmt::format("INSERT OR REPLACE INTO store ({}) VALUES ({})", listOfColumns(&Column::name),
                       listOfColumns([](const Column&) { return "?"; }));
}

std::string selectStatement() {
    return "SELECT " + listOfColumns(&Column::name) + " FROM store";
}

enum class Affinity { Integer, Text, Blob, Real, Numeric };

/// How the database converts what is written into a column of this declared type.
Affinity affinityOf(std::string_view declared) {
    std::string type(declared);
    std::ranges::transform(type, type.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto has = [&](std::string_view part) { return type.find(part) != std::string::npos; };
    if (has("INT"))
        return Affinity::Integer;
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return Affinity::Text;
    if (has("BLOB") || type.empty())
        return Affinity::Blob;
    if (has("REAL") || has("FLOA") || has("DOUB"))
        return Affinity::Real;
    return Affinity::Numeric;
}

/// Whether `store` is a table that takes our rows as they are and gives them back unchanged: just our
/// columns, converting nothing, with the key as the whole primary key, and nothing else that acts on a
/// write. A view, a rowid for a key, a second row for a key or a trigger would lose the play.
bool hasOurTable(Connection& database) {
    const Statement kind =
        database.prepare("SELECT type FROM pragma_table_list('store') WHERE schema = 'main'");
    if (!database.step(kind) || textAt(kind.get(), 0) != "table")
        return false;

    const Statement columns = database.prepare(
        "SELECT lower(name), type, \"notnull\", pk, hidden FROM pragma_table_xinfo('store')");
    std::size_t matched = 0;
    while (database.step(columns)) {
        const auto ours = std::ranges::find(ourColumns, textAt(columns.get(), 0), &Column::name);
        if (ours == ourColumns.end() || sqlite3_column_int(columns.get(), 4) != 0 ||
            affinityOf(textAt(columns.get(), 1)) != affinityOf(ours->type) ||
            (sqlite3_column_int(columns.get(), 3) != 0) != ours->primaryKey ||
            (sqlite3_column_int(columns.get(), 2) != 0 && !ours->notNull))
            return false;
        ++matched;
    }
    if (matched != ourColumns.size())
        return false;

    const Statement others = database.prepare(
        "SELECT NOT EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = 'store' COLLATE NOCASE)"
        " AND NOT EXISTS (SELECT 1 FROM pragma_index_list('store') WHERE \"unique\" AND origin != 'pk')");
    return database.step(others) && sqlite3_column_int(others.get(), 0) == 1;
}

void bindValue(sqlite3_stmt* statement, int index, std::int64_t value) {
    sqlite3_bind_int64(statement, index, value);
}
void bindValue(sqlite3_stmt* statement, int index, double value) {
    sqlite3_bind_double(statement, index, value);
}
void bindValue(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void writeRows(Connection& database, const StoredValues& values) {
    const Statement insert = database.prepare(insertStatement().c_str());
    // The statement's parameters count from 1.
    for (const auto& [name, value] : values) {
        bindValue(insert.get(), keyColumn + 1, name);
        bindValue(insert.get(), typeColumn + 1, typeNames[value.index()]);
        std::visit([&](const auto& held) { bindValue(insert.get(), valueColumn + 1, held); }, value);
        database.step(insert);
        sqlite3_reset(insert.get());
    }
}

} // namespace

StoredValues readDatabase(const fs::path& file) {
    // Opened for writing where allowed, so that a commit cut short by a crash is rolled back.
    Connection database(file, SQLITE_OPEN_READWRITE, aFewSeconds);
    // A program in the middle of writing would let us read, but refuse every write of ours: it is waited for
    // as one that stops the reading is. A file that cannot be written is written anew at the first write.
    // First, while we hold no lock of our own, so that the wait is not cut short.
    try {
        database.execute("BEGIN IMMEDIATE");
        database.execute("ROLLBACK");
    } catch (const ReadOnlyDatabase&) {
    }
    const Statement verdict = database.prepare("PRAGMA integrity_check(1)");
    if (!database.step(verdict) || textAt(verdict.get(), 0) != "ok")
        throw DamagedDatabase(file.string() + " fails its integrity check");
    if (!hasOurTable(database))
        throw DamagedDatabase(file.string() + " is not a save of ours");

    StoredValues values;
    const Statement rows = database.prepare(selectStatement().c_str());
    // A row that we would never write is a change of a byte or more, and any other row may be as wrong.
    while (database.step(rows)) {
        auto value = valueAt(rows.get(), typeColumn, valueColumn);
        if (!value)
            throw DamagedDatabase(fmt::format("{} holds a row that is not ours, under {}", file.string(),
                                              textAt(rows.get(), keyColumn)));
        values.emplace(textAt(rows.get(), keyColumn), std::move(*value));
    }
    return values;
}

void updateDatabase(const fs::path& file, const StoredValues& values) {
    Connection database(file, SQLITE_OPEN_READWRITE);
    // A save that another program put in write-ahead mode would keep our commits in a log beside it, which a
    // start sets aside as not ours.
    database.execute("PRAGMA journal_mode = DELETE");
    database.execute("BEGIN IMMEDIATE");
    writeRows(database, values);
    database.execute("COMMIT");
}

void replaceDatabase(const fs::path& file, const StoredValues& values,
                     const std::function<void()>& makeRoom) {
    const fs::path draft = file.string() + ".new";
    fs::remove(draft);
    try {
        {
            Connection database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            database.execute("PRAGMA journal_mode = MEMORY; BEGIN");
            database.execute(createStatement().c_str());
            writeRows(database, values);
            database.execute("COMMIT");
        }
        if (makeRoom)
            makeRoom();
        // A journal left by the old file would be played back into the new one.
        fs::remove(file.string() + "-journal");
        fs::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

} // namespace engine
