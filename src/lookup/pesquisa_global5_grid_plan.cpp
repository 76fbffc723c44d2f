/*
 * Turns the column names of an opened query into a layout for the grid and the search lists, as a
 * plain calculation that touches neither window nor query. One pass binds the fields and finds the
 * activity and SEL entries; visibility, sizing and the search list are then derived from the
 * result.
 */
#include "lookup/pesquisa_global5_grid_plan.h"

#include "db/error.h"
#include "lookup/lookup_tr.h"

namespace orvex::lookup {

namespace {

// Turns a 1-based choice into a list index: with three entries, 2 gives 1, while 0 or 4 gives -1.
int entryOf(int oneBased, int count) {
    return oneBased >= 1 && oneBased <= count ? oneBased - 1 : -1;
}

}  // namespace

GridPlan planGrid(const GridPlanInput& input) {
    GridPlan plan;
    const bool multi = input.multiSelection;
    if (!input.activityField.isEmpty()) {
        plan.bindings[ReportGridModel::kActivityColumn] = input.activityField;
    }
    // The last match counts for both.
    int activityEntry = -1;
    int markEntry = -1;
    for (int i = 0; i < input.fields.size(); ++i) {
        const QString& name = input.fields[i];
        const QString upper = name.toUpper();
        if (upper == input.activityField) activityEntry = i;
        if (multi && upper == QLatin1String("SEL")) markEntry = i;
        const int column = multi ? i : i + 1;
        if (column >= ReportGridModel::kColumns) {
            throw Error(Tr::tr("A pesquisa tem mais colunas do que a grade comporta."));
        }
        plan.bindings[static_cast<size_t>(column)] = name;
    }

    // Single selection with CODIGO, NOME and the activity field ATIVO gives withMark 2 and shown
    // 3: columns 1 and 2 stay visible, 3 to 9 are hidden.
    const int withMark = static_cast<int>(input.fields.size()) - (activityEntry >= 0 ? 1 : 0);
    const int shown = withMark + (multi ? 0 : 1);
    for (int c = 0; c < ReportGridModel::kColumns; ++c) {
        plan.hidden[static_cast<size_t>(c)] = c == ReportGridModel::kActivityColumn ||
                                              (c == ReportGridModel::kCheckColumn && !multi) ||
                                              (c >= shown && c <= 9);
    }
    plan.fitToContent = withMark > 3;

    for (int i = 0; i < input.fields.size(); ++i) {
        if (i != activityEntry && i != markEntry) plan.searchFields << input.fields[i];
    }
    plan.searchField = entryOf(input.defaultField, static_cast<int>(plan.searchFields.size()));
    plan.operatorIndex = entryOf(input.defaultOperator, input.operatorCount);
    return plan;
}

}  // namespace orvex::lookup
