#pragma once

#include <QString>
#include <vector>

#include "print/PrintRowStyle.h"

namespace kwm {

// The rows a row area collected for the job: columns side by side, the n-th
// row of every column forming the n-th printed line.
struct TPrintJobRow {
    TPrintRowStyle style;
    QString text;
};

struct TPrintJobColumn {
    int width = 0, marginLeft = 0, marginRight = 0;
    std::vector<TPrintJobRow> rows;
};

struct TPrintJobArea {
    int marginTop = 0, marginBottom = 0;
    bool newPage = false;  // the area starts on a new page
    std::vector<TPrintJobColumn> columns;

    bool HasRows() const {
        for (const auto& column : columns)
            if (!column.rows.empty()) return true;
        return false;
    }
    void ClearRows() {
        for (auto& column : columns) column.rows.clear();
    }
};

}  // namespace kwm
