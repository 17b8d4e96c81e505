/*
 * Runs the same SQL text several times on one database, which keeps its statements between runs,
 * and checks that nothing of an earlier run shows in a later one. The earlier run may have bound
 * other values, failed, or seen a table of another shape. A last test checks what closing leaves
 * on the disk.
 */
#include "platform/database.h"

#include "support/fixtures.h"

using platform::Database;

namespace {

struct KeptStatements : testing::Test {
    std::vector<Database::Row> rows(std::string_view sql) {
        auto found = database.query(sql);
        EXPECT_TRUE(found) << sql;
        // A failed query is reported above and gives no rows, so callers check the size before
        // they read a row whose absence is possible.
        return found.value_or(std::vector<Database::Row>{});
    }

    // Declared before the database, so it is destroyed after it and the file is closed before its
    // folder goes.
    TemporaryFolder folder;
    Database database{folder.path / "kept.db"};
};

TEST_F(KeptStatements, TakeNoValueFromTheirLastRun) {
    ASSERT_TRUE(database.execute("CREATE TABLE pairs (a, b)"));
    {
        // The text is gone at the end of this block, so a value still bound from this run would
        // point to freed memory.
        const std::string longText(300, 'x');
        ASSERT_TRUE(database.execute("INSERT INTO pairs VALUES (?, ?)", {std::int64_t{1}, longText}));
    }
    // Only the first of two placeholders gets a value; the second must be stored empty and not as
    // the long text.
    ASSERT_TRUE(database.execute("INSERT INTO pairs VALUES (?, ?)", {std::int64_t{2}}));
    const auto second = rows("SELECT b FROM pairs WHERE a = 2");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].columns[0], Database::Value{});
}

TEST_F(KeptStatements, RunAgainAfterAFailure) {
    ASSERT_TRUE(database.execute("CREATE TABLE players (id PRIMARY KEY)"));
    const char* insert = "INSERT INTO players VALUES (?)";
    ASSERT_TRUE(database.execute(insert, {std::int64_t{1}}));
    // The key 1 is taken. The next line uses the very same statement and must not meet the old
    // error.
    EXPECT_FALSE(database.execute(insert, {std::int64_t{1}}));
    EXPECT_TRUE(database.execute(insert, {std::int64_t{2}}));

    // A failure inside a transaction leaves nothing under way that would stop the next one.
    EXPECT_FALSE(database.transaction([&] {
        // The 3 goes in before the 1 fails, and has to be taken back with it. That is why the list
        // below reads 1,2,4.
        return database.execute(insert, {std::int64_t{3}}) && database.execute(insert, {std::int64_t{1}});
    }));
    EXPECT_TRUE(database.transaction([&] { return database.execute(insert, {std::int64_t{4}}); }));
    EXPECT_EQ(rows("SELECT group_concat(id) FROM players")[0].bytes(0), "1,2,4");
}

TEST_F(KeptStatements, ReadATableThatWasDroppedAndMadeAgain) {
    ASSERT_TRUE(database.execute("CREATE TABLE friends (name)"));
    ASSERT_TRUE(database.execute("INSERT INTO friends VALUES ('Ann')"));
    // This run makes the statement one that is kept, with a single column. The same text is used
    // again below.
    EXPECT_EQ(rows("SELECT * FROM friends")[0].columns.size(), 1u);

    ASSERT_TRUE(database.execute("DROP TABLE friends"));
    EXPECT_FALSE(database.query("SELECT * FROM friends"));
    ASSERT_TRUE(database.execute("CREATE TABLE friends (name, score)"));
    ASSERT_TRUE(database.execute("INSERT INTO friends VALUES ('Bo', 7)"));
    const auto remade = rows("SELECT * FROM friends");
    ASSERT_EQ(remade.size(), 1u);
    EXPECT_EQ(remade[0].columns, (std::vector<Database::Value>{std::string("Bo"), std::int64_t{7}}));

    // Changed while the statement was kept, not only after it failed.
    ASSERT_TRUE(database.execute("ALTER TABLE friends ADD COLUMN level DEFAULT 3"));
    // Columns count from 0, so 2 is the new one, filled with its default for the row that was
    // there before.
    EXPECT_EQ(rows("SELECT * FROM friends")[0].integer(2), 3);
}

TEST(ClosedDatabase, LeavesNoLogBesideItsFile) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "kept.db";
    {
        Database database{file};
        ASSERT_TRUE(database.execute("CREATE TABLE coins (amount)"));
        ASSERT_TRUE(database.execute("INSERT INTO coins VALUES (5)"));
        ASSERT_TRUE(database.query("SELECT amount FROM coins"));
        // Shows that there was a log, as its absence after closing would otherwise prove nothing.
        ASSERT_TRUE(std::filesystem::exists(folder.path / "kept.db-wal"));
    }
    // Only a file that is closed for good has its log folded into it and removed.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "kept.db-wal"));
    // The row must have reached the main file before the log went.
    EXPECT_EQ(Database{file}.query("SELECT amount FROM coins").value().at(0).integer(0), 5);
}

}  // namespace
