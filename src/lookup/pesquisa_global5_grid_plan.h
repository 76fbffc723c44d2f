#pragma once

#include "lookup/report_grid_model.h"

#include <QString>
#include <QStringList>

#include <array>

namespace orvex::lookup {

// What the multi-selection window's Open knows once its query is open.
struct GridPlanInput {
    QStringList fields;     // the result's column names, in result order
    QString activityField;  // nomeCampoAtivo as passed (upper case); empty for none
    bool multiSelection = false;
    int defaultField = 0;     // 1-based among the search fields left in the list
    int defaultOperator = 0;  // 1-based in the operator list
    int operatorCount = 0;
};

// How the window shows that result: which field each of the grid's eleven columns shows, which
// columns are hidden, how the columns are sized, and the search lists' entries and selections.
struct GridPlan {
    std::array<QString, ReportGridModel::kColumns> bindings;  // empty: the column shows nothing
    std::array<bool, ReportGridModel::kColumns> hidden{};
    bool fitToContent = false;  // each column sized to its content, else all share the width
    QStringList searchFields;   // ComboBox1: the fields without SEL and the activity column
    int searchField = -1;       // selected entry of searchFields, -1 for none
    int operatorIndex = -1;     // selected entry of the operator list, -1 for none
};

// Multi-selection: field i shows in grid column i (SEL in the check column 0). Single selection:
// field i in column i + 1. The activity column is bound to the hidden column 10 first, so a field
// that reaches column 10 replaces it. Columns from the number of search fields (plus one in single
// selection) up to 9 are hidden, column 10 always, the check column in single selection. The
// sizing counts SEL among the search fields. A field beyond the grid's last column raises
// orvex::Error.
GridPlan planGrid(const GridPlanInput& input);

}  // namespace orvex::lookup
