#pragma once
// Internal: the record filter expressions of datasets.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace db {

class DataSet;
class Field;

// A parsed filter: comparisons (= <> < > <= >=, LIKE with % and _, IS [NOT] NULL,
// IN (...)) of fields, texts in apostrophes and numbers, joined by AND, OR,
// NOT and parentheses. A text compared with "=" that ends in "*" matches as a prefix.
class FilterExpression {
public:
    // Throws db::Error on a syntax error or an unknown field.
    FilterExpression(const QString& text, const DataSet& ds);
    ~FilterExpression();
    bool evaluate(const std::function<QVariant(const Field&)>& value, bool caseInsensitive) const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

// Compares two values of a dataset (texts with Turkish rules); nulls first.
int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive);

} // namespace db
