/*
 * Covers the routines that edit a statement held as a list of lines, in which two marker comments
 * show where the condition and the ordering belong. markerPosition finds a marker, quoteIdentifier
 * and orderByLine build the text, and the two Trocar routines rewrite the list in place. The
 * tables compare whole lists, so a stray or lost line fails a case.
 */
#include "frame/marker_lines.h"

#include <gtest/gtest.h>

using namespace orvex::frame;

namespace {

const QString W = QStringLiteral("/* Clausula WHERE */");
const QString O = QStringLiteral("/* Clausula ORDER BY */");

// A statement as the search windows wrap it.
QStringList wrapped() {
    // Five lines: the condition marker is at index 3 and the ordering marker at 4. Hence mid(0, 3)
    // is the bare statement and mid(0, 4) also takes in the condition marker.
    return {QStringLiteral("SELECT * FROM ("), QStringLiteral("select a from t"),
            QStringLiteral(")"), W, O};
}

struct PositionCase {
    const char* name;
    QStringList lines;
    // Zero-based index expected for each marker. 0 also stands for an absent marker, so it cannot
    // be told from a marker on the first line.
    int where;
    int orderBy;
};

TEST(MarkerLines, PositionIsTheLastLineContainingTheMarkerElseZero) {
    const PositionCase cases[] = {
        {"wrapped", wrapped(), 3, 4},
        {"none", {QStringLiteral("select 1"), QStringLiteral("from t")}, 0, 0},
        {"inside a longer line",
         {QStringLiteral("x"), QStringLiteral("a /* Clausula WHERE */ b"),
          QStringLiteral("c") + O + QStringLiteral("d")},
         1,
         2},
        {"case matters", {QStringLiteral("x"), QStringLiteral("/* clausula where */")}, 0, 0},
        {"the last of several", {W, QStringLiteral("x"), W, O, O}, 2, 4},
    };
    // In the last case W stands at 0 and 2 and O at 3 and 4, so the expected positions are 2 and
    // 4.
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(markerPosition(c.lines, W), c.where);
        EXPECT_EQ(markerPosition(c.lines, O), c.orderBy);
    }
}

TEST(MarkerLines, QuoteIdentifierDoublesInnerQuotes) {
    EXPECT_EQ(quoteIdentifier(QStringLiteral("DESCRICAO")), QStringLiteral("\"DESCRICAO\""));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    // A name crafted to close the identifier stays one identifier.
    EXPECT_EQ(quoteIdentifier(QStringLiteral("x\" from t; --")),
              QStringLiteral("\"x\"\" from t; --\""));
    EXPECT_EQ(quoteIdentifier(QString()), QStringLiteral("\"\""));
    EXPECT_EQ(orderByLine(QStringLiteral("Data")), QStringLiteral("ORDER BY \"Data\""));
}

// Lines before and after one call; shared by the tests of both Trocar routines.
struct WhereCase {
    const char* name;
    QStringList before;
    QStringList after;
};

TEST(TrocarClausulaWhere, ReplacesWhatStandsBetweenTheMarkers) {
    const QString c = QStringLiteral("WHERE \"A\" = '1' ");
    const QString old = QStringLiteral("WHERE \"A\" = '0' ");
    const QString ord = QStringLiteral("ORDER BY \"B\"");
    QStringList head = wrapped().mid(0, 3);
    const WhereCase cases[] = {
        {"first search", wrapped(), head + QStringList{W, c, O}},
        {"earlier condition and ordering", head + QStringList{W, old, O, ord},
         head + QStringList{W, c, O, ord}},
        {"several stray lines between the markers",
         head + QStringList{W, old, QStringLiteral("AND 1=1"), O}, head + QStringList{W, c, O}},
        // Without markers both positions are 0: nothing is deleted, the pair goes in front.
        {"no markers", {QStringLiteral("select 1")}, {W, c, QStringLiteral("select 1")}},
        // The ordering marker above the condition marker: nothing is deleted.
        {"markers reversed", {QStringLiteral("x"), O, W}, {QStringLiteral("x"), O, W, c, W}},
    };
    for (const WhereCase& k : cases) {
        SCOPED_TRACE(k.name);
        QStringList lines = k.before;
        TrocarClausulaWhere(lines, c);
        EXPECT_EQ(lines, k.after);
    }
}

TEST(TrocarClausulaWhere, TenSearchesLeaveOneConditionLine) {
    QStringList lines = wrapped();
    // Each pass must remove the condition of the pass before; otherwise the list would grow beyond
    // six lines.
    for (int i = 0; i < 10; ++i) {
        TrocarClausulaWhere(lines, QStringLiteral("WHERE \"A\" = '%1' ").arg(i));
    }
    const QStringList expected =
        wrapped().mid(0, 4) + QStringList{QStringLiteral("WHERE \"A\" = '9' "), O};
    EXPECT_EQ(lines, expected);
}

TEST(TrocarClausulaOrderBy, ReplacesTheMarkerAndEverythingAfterIt) {
    const QString cond = QStringLiteral("WHERE \"A\" = '1' ");
    // The first three lines stand above both markers and must come through unchanged.
    const QStringList head = wrapped().mid(0, 3);
    const WhereCase cases[] = {
        {"plain", wrapped(), head + QStringList{W, O, QStringLiteral("ORDER BY \"DESCRICAO\"")}},
        {"condition kept, ordering replaced",
         head + QStringList{W, cond, O, QStringLiteral("ORDER BY \"X\"")},
         head + QStringList{W, cond, O, QStringLiteral("ORDER BY \"DESCRICAO\"")}},
        // Without the marker its position is 0: the whole statement goes.
        {"no marker", {QStringLiteral("select 1")}, {O, QStringLiteral("ORDER BY \"DESCRICAO\"")}},
    };
    for (const WhereCase& k : cases) {
        SCOPED_TRACE(k.name);
        QStringList lines = k.before;
        TrocarClausulaOrderBy(lines, QStringLiteral("DESCRICAO"));
        EXPECT_EQ(lines, k.after);
    }
    QStringList lines = wrapped();
    TrocarClausulaOrderBy(lines, QStringLiteral("a\"b"));
    // The quote inside the column name is doubled here too, so the name cannot end the identifier
    // early.
    EXPECT_EQ(lines.last(), QStringLiteral("ORDER BY \"a\"\"b\""));
    // A descending ordering replaces the ascending one on its single line.
    TrocarClausulaOrderBy(lines, QStringLiteral("a\"b"), true);
    const QStringList descending =
        wrapped().mid(0, 3) + QStringList{W, O, QStringLiteral("ORDER BY \"a\"\"b\" DESC")};
    EXPECT_EQ(lines, descending);
}

TEST(MarkerLines, OrderingThenSearchKeepsBoth) {
    QStringList lines = wrapped();
    TrocarClausulaOrderBy(lines, QStringLiteral("B"));
    TrocarClausulaWhere(lines, QStringLiteral("WHERE \"A\" = '1' "));
    TrocarClausulaOrderBy(lines, QStringLiteral("C"));
    const QStringList expected =
        wrapped().mid(0, 4) +
        QStringList{QStringLiteral("WHERE \"A\" = '1' "), O, QStringLiteral("ORDER BY \"C\"")};
    EXPECT_EQ(lines, expected);
}

}  // namespace
