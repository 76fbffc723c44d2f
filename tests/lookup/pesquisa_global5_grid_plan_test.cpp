// How the multi-selection window lays a result out on its eleven grid columns and its search lists.
#include "lookup/pesquisa_global5_grid_plan.h"

#include "db/error.h"

#include <gtest/gtest.h>

using namespace orvex;
using lookup::GridPlan;
using lookup::GridPlanInput;
using lookup::planGrid;

namespace {

// Columns 0 to 10 as one text: 'h' hidden, '.' shown.
QString hiddenMask(const GridPlan& plan) {
    QString mask;
    for (bool h : plan.hidden) mask += h ? u'h' : u'.';
    return mask;
}

// Converts to QStringList, the type of the expected value, so one comparison covers every column;
// an unbound column comes out as an empty text and matches e in the table.
QStringList bindings(const GridPlan& plan) {
    return QStringList(plan.bindings.begin(), plan.bindings.end());
}

// Numbers from 0: numbered("C", 10) gives C0 to C9, so the last name is one below the count.
QStringList numbered(const QString& stem, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names << stem + QString::number(i);
    return names;
}

// The two defaults are counted from 1 and the plan answers from 0: 2 and 3 become searchField 1
// and operatorIndex 2. In multi-selection the default field is counted after SEL is taken out, so
// 2 means DESCRICAO in the first case. A default of 0, or one past the end such as 4 with three
// search fields, gives -1, no selection.
TEST(PlanGrid, ColumnsListsAndSelections) {
    struct Case {
        const char* name;
        GridPlanInput input;
        QStringList bindings;  // grid columns 0 to 10
        QString hidden;
        bool fit;
        QStringList searchFields;
        int searchField;
        int operatorIndex;
    };
    const QString e;  // an unbound column
    // Fields fill the grid from column 0 when the first is the check column and from column 1
    // otherwise, where column 0 stays unbound and hidden. Column 10 is hidden in every case,
    // whether it holds the activity column, a tenth field or nothing. The fit flag is off with
    // three fields and on with five, SEL and ATIVO included in the count.
    const Case cases[] = {
        {"multi-selection: SEL in the check column, left out of the search fields",
         {{"SEL", "CODIGO", "DESCRICAO"}, {}, true, 2, 3, 9},
         {"SEL", "CODIGO", "DESCRICAO", e, e, e, e, e, e, e, e},
         "...hhhhhhhh",
         false,
         {"CODIGO", "DESCRICAO"},
         1,
         2},
        {"single selection: fields from column 1, the activity column bound to 10 and hidden",
         {{"CODIGO", "DESCRICAO", "ATIVO"}, "ATIVO", false, 2, 3, 9},
         {e, "CODIGO", "DESCRICAO", "ATIVO", e, e, e, e, e, e, "ATIVO"},
         "h..hhhhhhhh",
         false,
         {"CODIGO", "DESCRICAO"},
         1,
         2},
        {"SEL counts for the sizing; defaults outside the lists select nothing",
         {{"SEL", "A", "B", "C", "ATIVO"}, "ATIVO", true, 4, 0, 9},
         {"SEL", "A", "B", "C", "ATIVO", e, e, e, e, e, "ATIVO"},
         "....hhhhhhh",
         true,
         {"A", "B", "C"},
         -1,
         -1},
        {"an activity column the result lacks stays bound and the fields all show",
         {{"CODIGO", "DESCRICAO", "INATIVO_EM"}, "ATIVO", false, 3, 9, 9},
         {e, "CODIGO", "DESCRICAO", "INATIVO_EM", e, e, e, e, e, e, "ATIVO"},
         "h...hhhhhhh",
         false,
         {"CODIGO", "DESCRICAO", "INATIVO_EM"},
         2,
         8},
        {"the last field named as the activity column is the one left out",
         {{"ATIVO", "DESCRICAO", "ATIVO"}, "ATIVO", false, 1, 1, 9},
         {e, "ATIVO", "DESCRICAO", "ATIVO", e, e, e, e, e, e, "ATIVO"},
         "h..hhhhhhhh",
         false,
         {"ATIVO", "DESCRICAO"},
         0,
         0},
        {"single selection, ten fields: the tenth takes the hidden column 10",
         {numbered("C", 10), {}, false, 10, 9, 9},
         QStringList{e} + numbered("C", 10),
         "h.........h",
         true,
         numbered("C", 10),
         9,
         8},
        {"multi-selection, eleven fields: the grid is full",
         {QStringList{"SEL"} + numbered("C", 10), {}, true, 1, 1, 9},
         QStringList{"SEL"} + numbered("C", 10),
         "..........h",
         true,
         numbered("C", 10),
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridPlan plan = planGrid(c.input);
        EXPECT_EQ(bindings(plan), c.bindings);
        EXPECT_EQ(hiddenMask(plan), c.hidden);
        EXPECT_EQ(plan.fitToContent, c.fit);
        EXPECT_EQ(plan.searchFields, c.searchFields);
        EXPECT_EQ(plan.searchField, c.searchField);
        EXPECT_EQ(plan.operatorIndex, c.operatorIndex);
    }
}

// Both inputs are one field too many. SEL and eleven others make twelve for eleven columns; in
// single selection eleven fields starting at column 1 would need a column 11, while the last is
// 10.
TEST(PlanGrid, MoreFieldsThanTheGridHoldsRaise) {
    EXPECT_THROW(planGrid({QStringList{"SEL"} + numbered("C", 11), {}, true, 1, 1, 9}), Error);
    EXPECT_THROW(planGrid({numbered("C", 11), {}, false, 1, 1, 9}), Error);
}

}  // namespace
