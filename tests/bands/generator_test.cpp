/*
 * Lays out small reports over in-memory rows and checks the resulting Document: on which page an
 * element printed, with what text and at what position in millimetres. A layout test fills a
 * Report, points its pipeline at rows that must outlive the generate call, and reads the draw
 * operations back by element name. smallPage gives a page whose breaks can be worked out by hand;
 * a test that starts from a plain Report gets margins of 6.35 mm and no page bands unless it adds
 * them. The model test at the end looks names up and lays nothing out.
 */
#include "bands/generator.h"

#include "test_support.h"

#include "db/error.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

namespace orvex::bands {
namespace {

using db::Value;
using test::sortedTexts;
using test::textsOf;

// Holds no state: a test builds its own rows and report, so the order in which they run does not
// matter.
class Generation : public ::testing::Test {};

// Paper 200 x 100 mm with 10 mm margins; the page header takes 10..20 and the page footer
// 80..90, so the body holds 60 mm, from 20 to 80.
Report smallPage() {
    Report r;
    // 200 mm less the two side margins of 10 leaves 180 mm to print on, the width the band fills
    // are checked against.
    r.page = PageSetup{QString(), 200, 100, 10, 10, 10, 10};
    r.pageHeader.height = 10;
    r.pageHeader.addLabel("title", {0, 0, 100, 5}, "Listagem");
    r.pageFooter.height = 10;
    r.pageFooter.addSystemVariable("pageNo", {170, 2, 10, 5}, SystemVariableKind::PageNumber);
    r.pageFooter.addSystemVariable("printed", {100, 2, 40, 5}, SystemVariableKind::PrintDateTime,
                                   {}, Qt::AlignLeft, "dd/mm/yyyy hh:nn");
    // A fixed print time keeps the footer's text the same on every run.
    r.printDateTime = 45000.5;  // 15/03/2023 12:00
    return r;
}

// The operations of one kind that an element left on a page, in the order the page holds them. The
// pointers lead into doc, so it must outlive them and stay unchanged. The page number counts from
// 0 and is not checked against the page count.
template <typename Op>
std::vector<const Op*> opsOf(const Document& doc, int page, const QString& element) {
    std::vector<const Op*> found;
    for (const DrawOp& op : doc.pages[static_cast<size_t>(page)].ops) {
        const auto* o = std::get_if<Op>(&op);
        if (o && o->element == element) found.push_back(o);
    }
    return found;
}

// The tests compare the whole vector, so an element printed once too often or too seldom fails as
// surely as one that stands in the wrong place.
std::vector<double> topsOf(const Document& doc, int page, const QString& element) {
    std::vector<double> tops;
    for (const TextOp* t : sortedTexts(doc, page, element)) tops.push_back(t->rect.top());
    return tops;
}

// The text an element printed at a given top, or "" when it printed nothing there.
QString textAt(const Document& doc, int page, const QString& element, double top) {
    for (const TextOp* t : doc.texts(page, element)) {
        // Tops are sums of doubles, so they are matched within a millionth of a millimetre, far
        // less than the 5 mm between rows: a neighbouring row cannot match by accident.
        if (std::abs(t->rect.top() - top) < 1e-6) return t->text;
    }
    return {};
}

TEST_F(Generation, GroupOnANewPageStartsEachGroupButTheFirstOnItsOwnPage) {
    // Three short groups would all fit on one page; with newPage each opens its own, and the
    // first does not leave page 1 empty. Page 2's rows stand right under the page header.
    auto data = test::rows({"G", "V"}, {{"A", 1}, {"B", 2}, {"B", 3}, {"C", 4}});
    Report r = smallPage();
    r.pipeline = &data;
    Group& g = r.addGroup("grp", "G");
    g.newPage = true;
    g.header.height = 10;
    g.header.addDataText("grpName", {0, 0, 20, 5}, "G");
    r.detail.height = 10;
    r.detail.addDataText("v", {50, 0, 30, 5}, "V", {}, Qt::AlignRight, "##,#0");

    const Document doc = generate(r);
    ASSERT_EQ(doc.pageCount(), 3);
    const QStringList groups[] = {{"A"}, {"B"}, {"C"}};
    // B's two rows share page 2, so the break comes with the change of group and not with each
    // row.
    const QStringList values[] = {{"1"}, {"2", "3"}, {"4"}};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(textsOf(doc, p, "grpName"), groups[p]);
        // 20 is the 10 mm top margin plus the 10 mm page header. Finding the group header there on
        // page 1 too shows that the first group forced no break.
        EXPECT_EQ(topsOf(doc, p, "grpName"), std::vector<double>{20});
        EXPECT_EQ(textsOf(doc, p, "v"), values[p]);
    }
}

TEST_F(Generation, ListingRunsOverThreePagesWithHeadersFootersAndReprintedGroupHeader) {
    // Group A has eight rows, group B three. Page 1: A's header at 20, rows 1-5 at 30..70.
    // Page 2: A's header again at 20, rows 6-8 at 30..50, A's footer at 60; B's header would
    // stand alone at 70 (its first row needs 80..90), so it opens page 3 at 20, rows at 30..50,
    // B's footer at 60, the summary at 70.
    auto data = test::rows({"G", "V"}, {{"A", 1},
                                        {"A", 2},
                                        {"A", 3},
                                        {"A", 4},
                                        {"A", 5},
                                        {"A", 6},
                                        {"A", 7},
                                        {"A", 8},
                                        {"B", 10},
                                        {"B", 20},
                                        {"B", 30}});
    Report r = smallPage();
    r.pipeline = &data;
    Group& g = r.addGroup("grp", "G");
    // This is what puts A's name on page 2 again, where the group goes on with its sixth row.
    g.reprintHeader = true;
    g.header.height = 10;
    g.header.addDataText("grpName", {0, 0, 20, 5}, "G");
    g.footer.height = 10;
    // The argument after the field names the group at which the sum starts over: with "grp" it
    // covers one group, while the empty name of the summary's total lets that sum run over all
    // rows.
    g.footer.addSum("grpSum", {50, 0, 30, 5}, "V", "grp", {}, Qt::AlignRight, "##,#0.00");
    r.detail.height = 10;
    r.detail.addDataText("v", {50, 0, 30, 5}, "V", {}, Qt::AlignRight, "##,#0");
    r.summary.height = 10;
    r.summary.addSum("total", {50, 0, 30, 5}, "V", {}, {}, Qt::AlignRight, "##,#0.00");

    const Document doc = generate(r);
    ASSERT_EQ(doc.pageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(textsOf(doc, p, "title"), QStringList{"Listagem"});
        EXPECT_EQ(textsOf(doc, p, "pageNo"), QStringList{QString::number(p + 1)});
        EXPECT_EQ(textsOf(doc, p, "printed"), QStringList{"15/03/2023 12:00"});
        EXPECT_DOUBLE_EQ(sortedTexts(doc, p, "pageNo").at(0)->rect.top(), 82);  // 80 + 2
    }
    EXPECT_EQ(textsOf(doc, 0, "grpName"), QStringList{"A"});
    EXPECT_EQ(textsOf(doc, 1, "grpName"), QStringList{"A"});
    EXPECT_EQ(topsOf(doc, 1, "grpName"), std::vector<double>{20});
    EXPECT_EQ(textsOf(doc, 2, "grpName"), QStringList{"B"});
    EXPECT_EQ(topsOf(doc, 2, "grpName"), std::vector<double>{20});

    EXPECT_EQ(textsOf(doc, 0, "v"), (QStringList{"1", "2", "3", "4", "5"}));
    // Row 5 takes 70..80 and ends exactly on the foot of the body: a band that just fits stays on
    // the page.
    EXPECT_EQ(topsOf(doc, 0, "v"), (std::vector<double>{30, 40, 50, 60, 70}));
    EXPECT_EQ(textsOf(doc, 1, "v"), (QStringList{"6", "7", "8"}));
    EXPECT_EQ(topsOf(doc, 1, "v"), (std::vector<double>{30, 40, 50}));
    EXPECT_EQ(textsOf(doc, 2, "v"), (QStringList{"10", "20", "30"}));

    // The sum carries over the page break: 15 from the five rows of page 1 and 21 from the three
    // of page 2.
    EXPECT_EQ(textsOf(doc, 1, "grpSum"), QStringList{"36,00"});  // 1 + 2 + ... + 8
    EXPECT_EQ(topsOf(doc, 1, "grpSum"), std::vector<double>{60});
    EXPECT_EQ(textsOf(doc, 2, "grpSum"), QStringList{"60,00"});  // 10 + 20 + 30
    // 36 + 60: the breaks between groups leave this sum alone.
    EXPECT_EQ(textsOf(doc, 2, "total"), QStringList{"96,00"});
    EXPECT_EQ(topsOf(doc, 2, "total"), std::vector<double>{70});
    // Elements stand at the left margin plus their own left.
    EXPECT_DOUBLE_EQ(sortedTexts(doc, 0, "v").at(0)->rect.left(), 60);
}

TEST_F(Generation, SumsRunAndResetAtTheirGroup) {
    auto data =
        test::rows({"G", "V"}, {{"A", 1.5}, {"A", 2.25}, {"B", Value()}, {"B", 4}, {"C", -1}});
    Report r;
    r.pipeline = &data;
    Group& g = r.addGroup("grp", "G");
    g.footer.height = 5;
    g.footer.addSum("groupTotal", {0, 0, 30, 5}, "V", "grp", {}, Qt::AlignRight, "##,#0.00");
    r.detail.height = 5;
    // A sum in the detail band already includes the row being printed, so it shows a running
    // total. The same field and group in the group footer give the figure reached at the group's
    // last row.
    r.detail.addSum("running", {0, 0, 30, 5}, "V", "grp", {}, Qt::AlignRight, "##,#0.00");
    r.detail.addSum("overall", {40, 0, 30, 5}, "V", {}, {}, Qt::AlignRight, "##,#0.00");
    r.summary.height = 5;
    r.summary.addSum("grand", {0, 0, 30, 5}, "V", {}, {}, Qt::AlignRight, "##,#0.00");

    for (int run = 0; run < 2; ++run) {  // a second generation starts the sums over
        const Document doc = generate(r);
        ASSERT_EQ(doc.pageCount(), 1);
        // A: 1.5, 1.5 + 2.25 = 3.75; B: null adds nothing, then 4; C: -1.
        EXPECT_EQ(textsOf(doc, 0, "running"),
                  (QStringList{"1,50", "3,75", "0,00", "4,00", "-1,00"}));
        // Never reset: 1.5, 3.75, 3.75, 7.75, 6.75.
        EXPECT_EQ(textsOf(doc, 0, "overall"),
                  (QStringList{"1,50", "3,75", "3,75", "7,75", "6,75"}));
        // The footer prints while the sum still holds its own group's figure. B shows null plus 4
        // as 4,00, with nothing left over from A's 3,75.
        EXPECT_EQ(textsOf(doc, 0, "groupTotal"), (QStringList{"3,75", "4,00", "-1,00"}));
        // 1.5 + 2.25 + 4 - 1 = 6.75, the same as the last value of the overall sum.
        EXPECT_EQ(textsOf(doc, 0, "grand"), QStringList{"6,75"});
    }
}

TEST_F(Generation, RepeatedValuesAreSuppressed) {
    auto data =
        test::rows({"CODE", "ACCOUNT"},
                   {{"A", 1}, {"A", 2}, {"B", 3}, {"B", 4}, {"A", 5}, {Value(), 6}, {Value(), 7}});
    Report r;
    r.pipeline = &data;
    r.detail.height = 5;
    // The add call hands back the new element, so the flag is set on this one alone and the
    // account beside it prints on every row.
    r.detail.addDataText("code", {0, 0, 20, 5}, "CODE").suppressRepeated = true;
    r.detail.addDataText("account", {30, 0, 20, 5}, "ACCOUNT");

    const Document doc = generate(r);
    const double top = r.page.marginTop;
    // A value is held against the row just before it, not against all those already printed: the A
    // of the fifth row follows a B and prints again. The two nulls at the end give an empty text
    // whether they count as repeated or not.
    const QStringList expected = {"A", "", "B", "", "A", "", ""};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(textAt(doc, 0, "code", top + 5 * i), expected[i]) << "row " << i;
        // The account numbers at steps of 5 mm show that a suppressed code leaves its row in
        // place: the rows do not close up.
        EXPECT_EQ(textAt(doc, 0, "account", top + 5 * i), QString::number(i + 1));
    }
}

TEST_F(Generation, BlankWhenZeroAndNullPrintEmpty) {
    auto data = test::rows({"V", "W"}, {{0, 0.1},
                                        {0.0, 0.2},
                                        {0.001, -0.3},
                                        {Value(), Value()},
                                        {5.0, 0},
                                        {-3, 0},
                                        {Value("texto"), 0}});
    Report r;
    r.pipeline = &data;
    r.detail.height = 5;
    // Three views of one column: formatted, formatted with zeros blanked, and with no format at
    // all.
    r.detail.addDataText("plain", {0, 0, 30, 5}, "V", {}, Qt::AlignRight, "##,#0.00");
    r.detail.addDataText("blank", {40, 0, 30, 5}, "V", {}, Qt::AlignRight, "##,#0.00")
        .blankWhenZero = true;
    r.detail.addDataText("raw", {80, 0, 30, 5}, "V");
    r.summary.height = 5;
    // 0.1 + 0.2 - 0.3 leaves about 5.6e-17: zero as printed, so blank.
    r.summary.addSum("sumBlank", {0, 0, 30, 5}, "W", {}, {}, Qt::AlignRight, "##,#0.00")
        .blankWhenZero = true;
    r.summary.addSum("sumPlain", {40, 0, 30, 5}, "W", {}, {}, Qt::AlignRight, "##,#0.00");

    const Document doc = generate(r);
    const double top = r.page.marginTop;
    struct Row {
        const char* plain;
        const char* blank;
        const char* raw;
    };
    // One entry per data row. The third row holds 0.001: with two decimals it prints as 0,00, so
    // it counts as zero for blankWhenZero, while the element without a format still shows 0,001. A
    // null prints nothing in any of the three, and a text value passes the number format
    // unchanged.
    const Row expected[] = {
        {"0,00", "", "0"},     {"0,00", "", "0"},        {"0,00", "", "0,001"},       {"", "", ""},
        {"5,00", "5,00", "5"}, {"-3,00", "-3,00", "-3"}, {"texto", "texto", "texto"},
    };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(textAt(doc, 0, "plain", top + 5 * i), expected[i].plain) << "row " << i;
        EXPECT_EQ(textAt(doc, 0, "blank", top + 5 * i), expected[i].blank) << "row " << i;
        EXPECT_EQ(textAt(doc, 0, "raw", top + 5 * i), expected[i].raw) << "row " << i;
    }
    EXPECT_TRUE(textsOf(doc, 0, "sumBlank").isEmpty());
    // The same sum without the flag does print, so the blank beside it comes from blankWhenZero
    // and not from a missing total.
    EXPECT_EQ(textsOf(doc, 0, "sumPlain"), QStringList{"0,00"});
}

TEST_F(Generation, MemoStretchesKeepsEmptyLinesAndPushesWhatIsBelow) {
    const QString longParagraph =
        "terceira linha com muitas palavras que de forma alguma cabem numa linha só";
    // Row 1 has a short line, an empty one and a paragraph too long for the memo's width; row 2
    // fits in one line and shows that the growth of row 1 does not carry over.
    auto data = test::rows({"TEXT"}, {{Value("primeira\n\n" + longParagraph)}, {Value("curta")}});
    Report r;
    r.pipeline = &data;
    r.detail.height = 8;
    r.detail.canGrow = true;
    FontStyle font;
    font.pointSize = 8;
    // Designed from 1 to 5 mm into the band. The label below starts at 7, which gives the 2 mm gap
    // that has to survive the growth.
    r.detail.addMemo("memo", {10, 1, 40, 4}, "TEXT", font);
    r.detail.addLabel("below", {10, 7, 20, 4}, "depois").shiftRelativeTo = "memo";  // 2 mm gap

    const Document doc = generate(r);
    const auto lines = sortedTexts(doc, 0, "memo");
    ASSERT_GE(lines.size(), 4u);  // "primeira", the long paragraph in two or more, "curta"
    const double top = r.page.marginTop + 1;
    const double lh = lines[0]->rect.height();
    EXPECT_GT(lh, 2.5);
    EXPECT_LT(lh, 4.5);  // 8 pt with line spacing
    EXPECT_EQ(lines[0]->text, "primeira");
    // The empty line leaves no text of its own, so entry 1 of the list is the third line of the
    // memo and stands two line heights down.
    EXPECT_DOUBLE_EQ(lines[1]->rect.top(), top + 2 * lh);  // the empty line keeps its place

    // The paragraph wraps at words within the 40 mm width and loses nothing.
    QStringList paragraph;
    const QFont qfont = toQFont(font);
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(qRound(1200 / 0.0254));
    const QFontMetricsF fm(qfont, &device);
    size_t i = 1;
    // Entry 0 is "primeira" and the last entry is row 2's "curta"; those between are the wrapped
    // paragraph. Because the empty line is not in the list, entry i stands i + 1 line heights
    // below the memo's top.
    for (; i + 1 < lines.size(); ++i) {
        paragraph << lines[i]->text;
        EXPECT_LE(fm.horizontalAdvance(lines[i]->text) * 25.4 / 1200, 40.0) << lines[i]->text;
        EXPECT_DOUBLE_EQ(lines[i]->rect.top(), top + (i + 1) * lh);
    }
    EXPECT_GE(paragraph.size(), 2);
    // Joining with single spaces gives the source text back, so a wrap uses up the space it falls
    // on and neither splits nor drops a word.
    EXPECT_EQ(paragraph.join(' '), longParagraph);

    // The label moves down by what the memo grew, keeping its 2 mm gap; the next row starts
    // below the grown band.
    const double memoBottom =
        top + (lines.size() - 1 + 1) * lh;  // lines of row 1 plus the empty one
    const auto below = sortedTexts(doc, 0, "below");
    ASSERT_EQ(below.size(), 2u);
    EXPECT_NEAR(below[0]->rect.top(), memoBottom + 2, 1e-9);
    // The label is designed from 7 to 11 in a band of 8 mm, so it sets the band's end: the next
    // row starts at the label's bottom, and its memo 1 mm further down.
    const double secondRow = below[0]->rect.bottom();
    EXPECT_NEAR(lines.back()->rect.top(), secondRow + 1, 1e-9);
    EXPECT_EQ(lines.back()->text, "curta");
    // One line fits the designed height: the second row keeps its designed band of 8 mm.
    EXPECT_NEAR(below[1]->rect.top(), secondRow + 7, 1e-9);
}

TEST_F(Generation, MemoInABandThatCannotGrowIsCutAtTheBand) {
    auto data = test::rows({"TEXT"}, {{Value("um\ndois\ntrês\nquatro\ncinco")}});
    Report r;
    r.pipeline = &data;
    r.detail.height = 9;  // 10 pt lines are about 4 mm: two fit
    // The memo may run past its own 4 mm as far as the band's foot at 9. A third line would end at
    // about 12, so it and those after it are left out.
    r.detail.addMemo("memo", {0, 0, 40, 4}, "TEXT");
    const Document doc = generate(r);
    EXPECT_EQ(textsOf(doc, 0, "memo"), (QStringList{"um", "dois"}));
}

TEST_F(Generation, MemoTallerThanAPageContinuesOnTheNextPages) {
    QStringList lines;
    for (int i = 1; i <= 40; ++i) lines << QString("linha %1").arg(i);
    // The short second row shows that printing goes on normally after a band that spread over
    // several pages.
    auto data = test::rows({"TEXT"}, {{Value(lines.join('\n'))}, {Value("fim")}});
    Report r = smallPage();
    r.pipeline = &data;
    r.detail.height = 5;
    r.detail.canGrow = true;
    r.detail.addMemo("memo", {0, 0, 80, 5}, "TEXT");
    // Near the foot of page 1, below the top of the first memo line that moves to page 2.
    r.detail.addLabel("side", {100, 58.5, 30, 5}, "ao lado");
    // Designed 1 mm below the memo, so it follows the memo's end to a later page instead of
    // printing on page 1, where the band began.
    r.detail.addLabel("after", {0, 6, 30, 4}, "depois").shiftRelativeTo = "memo";

    const Document doc = generate(r);
    ASSERT_GE(doc.pageCount(), 3);  // 40 lines of about 4 mm in 60 mm pages
    // Each element of the band prints once, on the page where its part of the band falls.
    EXPECT_EQ(textsOf(doc, 0, "side"), QStringList{"ao lado"});
    EXPECT_EQ(textsOf(doc, "side"), (QStringList{"ao lado", "ao lado"}));  // row 1 and "fim"
    EXPECT_EQ(textsOf(doc, "after"), (QStringList{"depois", "depois"}));
    // The memo is still running at the foot of page 1, so what hangs below it cannot have printed
    // there yet.
    EXPECT_TRUE(textsOf(doc, 0, "after").isEmpty());
    QStringList printed;
    for (int p = 0; p < doc.pageCount(); ++p) {
        EXPECT_EQ(textsOf(doc, p, "pageNo"), QStringList{QString::number(p + 1)});
        for (const TextOp* t : sortedTexts(doc, p, "memo")) {
            // A line has to stand whole between the page header and the page footer, as the body's
            // edge may not cut through it. The 1e-9 only allows for rounding in the added heights.
            EXPECT_GE(t->rect.top(), 20 - 1e-9);
            EXPECT_LE(t->rect.bottom(), 80 + 1e-9);
            printed << t->text;
        }
    }
    // Compared in order over all pages, so a line lost, doubled or swapped at a page break would
    // show up here.
    EXPECT_EQ(printed, lines + QStringList{"fim"});
}

TEST_F(Generation, SubReportPushesTheElementsBelowItDown) {
    auto items = test::rows({"ITEM"}, {{"a"}, {"b"}, {"c"}, {"d"}});
    auto child = std::make_shared<Report>();
    child->pipeline = &items;
    child->detail.height = 5;
    child->detail.addDataText("item", {2, 0, 20, 5}, "ITEM");

    Report r;  // A4 with 6.35 mm margins; no pipeline: the detail prints once
    r.detail.height = 20;
    r.detail.addLabel("before", {0, 0, 30, 5}, "antes");
    // Designed from 5 to 10, but four rows of 5 mm take 20, which is 15 more. That moves "after"
    // from 15 to 30 and lengthens the band from 20 to 35. canGrow is not set here: a sub-report
    // lengthens its band without it, where a memo would be cut.
    r.detail.addSubReport("sub", {10, 5, 150, 5}, child);
    r.detail.addLabel("after", {0, 15, 30, 4}, "depois").shiftRelativeTo = "sub";  // 5 mm gap
    r.summary.height = 5;
    r.summary.addLabel("end", {0, 0, 30, 5}, "fim");

    const Document doc = generate(r);
    // With no page header, the detail band starts right at the top margin.
    const double band = 6.35;
    EXPECT_EQ(topsOf(doc, 0, "before"), std::vector<double>{band});
    // Sub-report rows from its top (5 mm into the band), at its left (10) plus their own (2).
    EXPECT_EQ(textsOf(doc, 0, "item"), (QStringList{"a", "b", "c", "d"}));
    const auto rows = sortedTexts(doc, 0, "item");
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rows[i]->rect.top(), band + 5 + 5 * i, 1e-9);
    EXPECT_NEAR(rows[0]->rect.left(), 6.35 + 10 + 2, 1e-9);
    // 4 rows take 20 mm: "after" keeps its 5 mm gap below them.
    EXPECT_NEAR(sortedTexts(doc, 0, "after").at(0)->rect.top(), band + 5 + 20 + 5, 1e-9);
    // The band keeps the 1 mm it had below "after" (20 - 19): the summary follows at +35.
    EXPECT_NEAR(sortedTexts(doc, 0, "end").at(0)->rect.top(), band + 35, 1e-9);
    // A sub-report leaves its pipeline where it found it.
    EXPECT_EQ(items.recNo(), 0);
}

TEST_F(Generation, SubReportRunningOntoANewPageReprintsItsHeaderUnderThePageHeader) {
    std::vector<std::vector<Value>> data;
    for (int i = 1; i <= 12; ++i) data.push_back({i});
    auto items = test::rows({"N"}, std::move(data));
    auto child = std::make_shared<Report>();
    child->pipeline = &items;
    Group& all = child->addGroup("all");  // no break field: one group over all rows
    // The page header belongs to the outer report. Reprinting this group header is what puts a
    // heading over the child's own rows on pages 2 and 3.
    all.reprintHeader = true;
    all.header.height = 10;
    all.header.addLabel("heading", {0, 0, 30, 5}, "Itens");
    child->detail.height = 10;
    child->detail.addDataText("n", {0, 0, 20, 5}, "N");

    Report r = smallPage();
    r.detail.height = 10;
    r.detail.addSubReport("sub", {0, 0, 180, 10}, child);
    // Designed to touch the sub-report's foot at 10, so with a gap of zero it must stand exactly
    // where the last row ends, on whatever page that is.
    r.detail.addLabel("after", {0, 10, 30, 5}, "depois").shiftRelativeTo = "sub";

    const Document doc = generate(r);
    // Page 1: heading at 20, rows 1-5 at 30..70. Page 2: heading, rows 6-10. Page 3: heading,
    // rows 11-12 at 30 and 40, then "after" right below at 50.
    ASSERT_EQ(doc.pageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(textsOf(doc, p, "title"), QStringList{"Listagem"});
        // The outer page header takes 10..20 on each of the three pages, and the child's heading
        // comes directly under it.
        EXPECT_EQ(topsOf(doc, p, "heading"), std::vector<double>{20});
    }
    EXPECT_EQ(textsOf(doc, 1, "n"), (QStringList{"6", "7", "8", "9", "10"}));
    // A heading of 10 mm leaves room for five rows in the 60 mm body, so twelve rows split into 5,
    // 5 and 2.
    EXPECT_EQ(textsOf(doc, 2, "n"), (QStringList{"11", "12"}));
    EXPECT_EQ(topsOf(doc, 2, "after"), std::vector<double>{50});
}

TEST_F(Generation, BandLogicSwitchesVisibilityAndCaptions) {
    // The group subtotal and its rule show only on the group's last line.
    auto data = test::rows({"GRUPO", "SALDO", "NUM", "COUNT"},
                           {{1, 10.0, 1, 3}, {1, 20.0, 2, 3}, {1, 30.0, 3, 3}, {2, -5.0, 1, 1}});
    Report r;
    r.pipeline = &data;
    r.pageHeader.height = 10;
    r.pageHeader.addLabel("ppLabel3", {0, 0, 50, 5}, "Título");
    r.pageHeader.addLabel("ppEmpresa", {0, 5, 50, 5}, "-");
    // The group has no bands filled in; it is there to give DBCalc1 the point at which its sum
    // starts over.
    r.addGroup("ppGroup1", "GRUPO");
    r.detail.height = 5;
    r.detail.addDataText("saldo", {0, 0, 30, 5}, "SALDO", {}, Qt::AlignRight, "#,0.00;(#,0.00)");
    r.detail.addSum("DBCalc1", {40, 0, 30, 5}, "SALDO", "ppGroup1", {}, Qt::AlignRight,
                    "#,0.00;(#,0.00)");
    r.detail.addLine("Line2", {40, 0, 30, 1}, LinePosition::Top, 0.75, Qt::gray);
    // Called before each detail row prints, with that row as the current one. The lambda holds r
    // by reference and finds the elements by name, so r must stay alive and the names must exist
    // while the report is generated.
    r.detail.beforePrint = [&r](Band&, const db::ResultSet* row) {
        const bool last = row->field("NUM").toInt() == row->field("COUNT").toInt();
        // Set on every row, to true or to false, because the value stays on the element: a sum
        // shown for the last line of one group would otherwise still show on the first line of the
        // next.
        r.element("DBCalc1")->visible = last;
        r.element("Line2")->visible = last;
    };
    // Runs early enough for the first page header to show its changes: the hidden label is missing
    // and the new caption is printed.
    r.beforePrint = [](Report& report) {
        report.element("ppLabel3")->visible = false;
        report.element("ppEmpresa")->caption = "(01) EMPRESA";
    };

    const Document doc = generate(r);
    EXPECT_TRUE(textsOf(doc, 0, "ppLabel3").isEmpty());
    EXPECT_EQ(textsOf(doc, 0, "ppEmpresa"), QStringList{"(01) EMPRESA"});
    EXPECT_EQ(textsOf(doc, 0, "saldo"), (QStringList{"10,00", "20,00", "30,00", "(5,00)"}));
    // 60,00 is 10 + 20 + 30: the sum goes on adding while its element is hidden. Group 2 has a
    // single row, which is first and last at once, so its sum shows straight away.
    EXPECT_EQ(textsOf(doc, 0, "DBCalc1"), (QStringList{"60,00", "(5,00)"}));
    const double body = r.page.marginTop + 10;
    // Only rows 3 and 4 show a sum, and with rows of 5 mm they start 10 and 15 mm into the body.
    EXPECT_EQ(topsOf(doc, 0, "DBCalc1"), (std::vector<double>{body + 10, body + 15}));
    EXPECT_EQ(opsOf<LineOp>(doc, 0, "Line2").size(), 2u);
}

TEST_F(Generation, KeepTogetherMovesAGroupThatDoesNotFitToTheNextPage) {
    // Groups of 3, 2 and 7 rows with a 10 mm header and 10 mm rows. A fills 20..60; B (30 mm)
    // does not fit in the 20 mm left and moves to page 2 (20..50); C (80 mm) fits on no page and
    // starts where it stands, at 50.
    auto data = test::rows(
        {"G"},
        {{"A"}, {"A"}, {"A"}, {"B"}, {"B"}, {"C"}, {"C"}, {"C"}, {"C"}, {"C"}, {"C"}, {"C"}});
    Report r = smallPage();
    r.pipeline = &data;
    Group& g = r.addGroup("grp", "G");
    g.keepTogether = true;
    g.header.height = 10;
    g.header.addDataText("name", {0, 0, 20, 5}, "G");
    r.detail.height = 10;
    r.detail.addDataText("row", {30, 0, 20, 5}, "G");

    const Document doc = generate(r);
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(textsOf(doc, 0, "name"), QStringList{"A"});
    EXPECT_EQ(textsOf(doc, 0, "row"), (QStringList{"A", "A", "A"}));
    EXPECT_EQ(textsOf(doc, 1, "name"), (QStringList{"B", "C"}));
    EXPECT_EQ(topsOf(doc, 1, "name"), (std::vector<double>{20, 50}));
    // C's header takes 50..60 on page 2 and leaves room for two rows, at 60 and 70. The other five
    // go to page 3.
    EXPECT_EQ(textsOf(doc, 1, "row"), (QStringList{"B", "B", "C", "C"}));
    EXPECT_EQ(textsOf(doc, 2, "row"), (QStringList{"C", "C", "C", "C", "C"}));
    // Every page keeps exactly one footer, the rolled-back attempt's included.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(textsOf(doc, p, "pageNo"), QStringList{QString::number(p + 1)});
}

TEST_F(Generation, AlternatingBackgroundStartsUnfilledOnEveryPage) {
    std::vector<std::vector<Value>> data;
    for (int i = 0; i < 8; ++i) data.push_back({i});
    auto rows = test::rows({"N"}, std::move(data));
    Report r = smallPage();
    r.pipeline = &rows;
    // The fill is drawn under the band's name, and that name is how the test finds it again among
    // the page's operations.
    r.detail.name = "Detail";
    r.detail.height = 10;
    r.detail.alternateFill = QColor(192, 192, 192);
    r.detail.addDataText("n", {0, 0, 20, 5}, "N");

    const Document doc = generate(r);
    ASSERT_EQ(doc.pageCount(), 2);  // six rows on page 1, two on page 2
    auto fillTops = [&](int page) {
        std::vector<double> tops;
        for (const RectOp* f : opsOf<RectOp>(doc, page, "Detail")) {
            EXPECT_EQ(f->fill, QColor(192, 192, 192));
            // The fill covers the band over the whole printable width, 200 - 2 x 10, and not just
            // the 20 mm of the text in it.
            EXPECT_DOUBLE_EQ(f->rect.width(), 180);
            tops.push_back(f->rect.top());
        }
        return tops;
    };
    // The body's rows stand at 20, 30 and so on to 70; the second, fourth and sixth carry the
    // fill.
    EXPECT_EQ(fillTops(0), (std::vector<double>{30, 50, 70}));
    // Page 2 has rows at 20 and 30 only, and its first is again without a fill.
    EXPECT_EQ(fillTops(1), std::vector<double>{30});
}

TEST_F(Generation, DrawsShapesLinesImagesAndCheckBoxes) {
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    auto data = test::rows({"FLAG"}, {{1}, {0}});
    Report r;
    r.pipeline = &data;
    r.pageHeader.height = 30;
    r.pageHeader.addImage("ppImage1", {0, 0, 51.858, 20.373}, logo);
    r.pageHeader.addShape("ppShape1", {150, 22, 40, 6}, QColor(201, 201, 201));
    // With LinePosition::Top the line runs along the top edge of its rectangle, so the 1 mm height
    // has no effect on where it is drawn.
    r.pageHeader.addLine("ppLine4", {0, 20.638, 197.3, 1}, LinePosition::Top, 0.75);
    r.pageHeader.addCheckBox("fixed", {0, 24, 4, 4}, true);
    r.detail.height = 5;
    // Bound to a field, the box takes its state from each row: 1 is checked, 0 is not. The one in
    // the page header has a fixed state instead.
    r.detail.addCheckBox("flag", {0, 0, 4, 4}).dataField = "FLAG";

    const Document doc = generate(r);
    const auto image = opsOf<ImageOp>(doc, 0, "ppImage1");
    ASSERT_EQ(image.size(), 1u);
    EXPECT_EQ(image[0]->rect, QRectF(6.35, 6.35, 51.858, 20.373));
    // The square 10 x 10 picture is stretched to fill its frame of 51.858 x 20.373 mm.
    EXPECT_FALSE(image[0]->keepAspectRatio);
    const auto shape = opsOf<RectOp>(doc, 0, "ppShape1");
    ASSERT_EQ(shape.size(), 1u);
    EXPECT_EQ(shape[0]->fill, QColor(201, 201, 201));
    // No outline colour was given, and an invalid QColor is how the operation says that there is
    // none.
    EXPECT_FALSE(shape[0]->outline.isValid());
    const auto line = opsOf<LineOp>(doc, 0, "ppLine4");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0]->line, QLineF(6.35, 6.35 + 20.638, 6.35 + 197.3, 6.35 + 20.638));
    EXPECT_DOUBLE_EQ(line[0]->weight, 0.75);
    EXPECT_TRUE(opsOf<CheckBoxOp>(doc, 0, "fixed").at(0)->checked);
    const auto flags = opsOf<CheckBoxOp>(doc, 0, "flag");
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_TRUE(flags[0]->checked);
    EXPECT_FALSE(flags[1]->checked);
}

TEST_F(Generation, EmptyPipelinePrintsPageBandsAndSummaryButNoEmptySubReport) {
    auto none = test::rows({"N"}, {});
    auto child = std::make_shared<Report>();
    child->pipeline = &none;
    // The child gets a group heading and a summary, the two places where something could still
    // print without any rows.
    child->addGroup("all").header.addLabel("heading", {0, 0, 20, 5}, "Itens");
    child->summary.addLabel("childTotal", {0, 0, 20, 5}, "Total");
    Report r = smallPage();
    r.pipeline = &none;
    r.detail.addDataText("n", {0, 0, 20, 5}, "N");
    r.summary.height = 10;
    r.summary.addSum("total", {0, 0, 20, 5}, "N", {}, {}, Qt::AlignRight, "##,#0.00");
    r.summary.addSubReport("sub", {0, 5, 100, 5}, child);

    const Document doc = generate(r);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(textsOf(doc, 0, "title"), QStringList{"Listagem"});
    // A sum over no rows is zero and prints as such; it is not left blank.
    EXPECT_EQ(textsOf(doc, 0, "total"), QStringList{"0,00"});
    EXPECT_TRUE(textsOf(doc, 0, "n").isEmpty());
    EXPECT_TRUE(textsOf(doc, 0, "heading").isEmpty());
    // Outer report and child read the same empty rows, yet only the outer one prints its summary:
    // a child without rows leaves no trace.
    EXPECT_TRUE(textsOf(doc, 0, "childTotal").isEmpty());
}

TEST_F(Generation, UnknownFieldIsAnError) {
    auto data = test::rows({"N"}, {{1}});
    Report r;
    r.pipeline = &data;
    // A wrong field name goes unnoticed here and is reported only by generate, once it meets the
    // rows.
    r.detail.addDataText("x", {0, 0, 20, 5}, "MISSING");
    try {
        generate(r);
        // Reached only if generate returns normally. FAIL records the failure and leaves the test
        // without throwing, so the catch below does not swallow it.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains("MISSING"));
    }
}

TEST(ReportModel, FindsElementsBandsAndGroupsByNameInSubReports) {
    auto child = std::make_shared<Report>();
    child->addGroup("ppGroupInner").footer.name = "ppGroupFooterBand3";
    child->detail.addLabel("ppLblCodigoConta", {1, 2, 3, 4}, "Código");
    Report r;
    r.pageHeader.addLabel("ppLabel3", {0, 0, 10, 5}, "x");
    r.detail.addSubReport("ppSubReport1", {0, 0, 100, 5}, child);

    // Names are matched without regard to case: "pplabel3" finds "ppLabel3".
    ASSERT_NE(r.element("pplabel3"), nullptr);
    // The search goes on into the sub-report's own bands, so the outer report can reach the
    // child's elements by name.
    EXPECT_EQ(r.element("ppLblCodigoConta")->caption, "Código");
    // Lookups give the address of the object inside the model, not of a copy, so a change made
    // through the result shows in the report.
    EXPECT_EQ(r.band("ppGroupFooterBand3"), &child->groups[0].footer);
    EXPECT_EQ(r.group("ppGroupInner"), &child->groups[0]);
    // An unknown name gives null and no exception, so code that uses the result directly relies on
    // the name being right.
    EXPECT_EQ(r.element("nothing"), nullptr);
    // 3.5158 x 25.4 = 89.30132, with no rounding to whole or tenth millimetres.
    EXPECT_DOUBLE_EQ(mmFromInches(3.5158), 89.30132);
}

}  // namespace
}  // namespace orvex::bands
