#pragma once

#include "platform/ObjectList.h"

// The columns of a custom table. A copy of the table owns columns of its own, each made by the column's
// own copy, so that copying a table is one member-wise assignment like every other item's.
template <typename Column>
class ColumnList : public ObjectList<Column> {
public:
    ColumnList() = default;
    ColumnList(const ColumnList& other) : ObjectList<Column>() { Append(other); }
    ColumnList& operator=(const ColumnList& other) {
        if (this != &other) {
            this->RemoveAll();
            Append(other);
        }
        return *this;
    }
    ColumnList(ColumnList&&) noexcept = default;
    ColumnList& operator=(ColumnList&&) noexcept = default;
    ~ColumnList() = default;

private:
    void Append(const ColumnList& other) {
        for (const Column* column : other) this->template Emplace<Column>()->CopyFrom(*column);
    }
};
