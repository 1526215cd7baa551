#pragma once
// A plain in-memory BelgeTablo for the calculation tests: named columns,
// rows in order, a current row, edit state, bookmarks. It lets the tests
// check every access the calculation makes (a missing column throws).
#include "documents/common/BelgeTablo.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>
#include <vector>

class BellekTablo : public BelgeTablo {
public:
    explicit BellekTablo(QStringList columns) : cols_(std::move(columns)) {}

    bool hasField(const QString& name) const override { return index(name) >= 0; }
    double asFloat(const QString& name) const override
    {
        const QVariant& v = cell(name);
        return v.isNull() ? 0.0 : v.toDouble();
    }
    QString asString(const QString& name) const override { return cell(name).toString(); }
    void setFloat(const QString& name, double v) override { set(name, v); }
    void setString(const QString& name, const QString& v) override { set(name, v); }

    bool active() const override { return active_; }
    void open() override { active_ = true; }
    bool editing() const override { return editing_; }
    void edit() override
    {
        if (cur_ < 0)
            throw std::runtime_error("edit without a current row");
        editing_ = true;
    }
    void append() override
    {
        post();
        rows_.push_back({nextId_++, std::vector<QVariant>(static_cast<size_t>(cols_.size()))});
        cur_ = static_cast<int>(rows_.size()) - 1;
        editing_ = true;
        eof_ = false;
    }
    void post() override
    {
        if (editing_)
            ++posts;
        editing_ = false;
    }
    void first() override
    {
        post();
        cur_ = rows_.empty() ? -1 : 0;
        eof_ = rows_.empty();
    }
    void next() override
    {
        post();
        if (cur_ + 1 < static_cast<int>(rows_.size()))
            ++cur_;
        else
            eof_ = true;
    }
    bool eof() const override { return eof_; }
    bool locate(const QString& name, const QVariant& value) override
    {
        post();
        const int c = column(name);
        for (size_t i = 0; i < rows_.size(); ++i) {
            const QVariant& v = rows_[i].v[static_cast<size_t>(c)];
            if (!v.isNull() && v == value) {
                cur_ = static_cast<int>(i);
                eof_ = false;
                return true;
            }
        }
        return false;
    }
    quint64 bookmark() const override { return cur_ < 0 ? 0 : rows_[static_cast<size_t>(cur_)].id; }
    void gotoBookmark(quint64 b) override
    {
        post();
        for (size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].id == b) {
                cur_ = static_cast<int>(i);
                eof_ = false;
                return;
            }
        throw std::runtime_error("bookmark not found");
    }
    void emptyTable() override
    {
        editing_ = false;
        rows_.clear();
        cur_ = -1;
        eof_ = true;
    }
    void sortBy(const QString& name) override
    {
        post();
        const size_t c = static_cast<size_t>(column(name));
        std::stable_sort(rows_.begin(), rows_.end(),
                         [c](const Row& a, const Row& b) { return a.v[c].toDouble() < b.v[c].toDouble(); });
        first();
    }
    void disableControls() override { ++disabled; }
    void enableControls() override { --disabled; }

    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Positions on row i (0-based) without the edit rules.
    void go(int i)
    {
        post();
        cur_ = i;
        eof_ = false;
    }
    bool isNull(const QString& name) const { return cell(name).isNull(); }

    int disabled = 0;
    int posts = 0;

private:
    struct Row {
        quint64 id;
        std::vector<QVariant> v;
    };
    int index(const QString& name) const
    {
        for (int i = 0; i < cols_.size(); ++i)
            if (cols_[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    int column(const QString& name) const
    {
        const int c = index(name);
        if (c < 0)
            throw std::runtime_error(("Field '" + name + "' not found").toStdString());
        return c;
    }
    const QVariant& cell(const QString& name) const
    {
        const int c = column(name);
        static const QVariant none;
        if (cur_ < 0)
            return none;
        return rows_[static_cast<size_t>(cur_)].v[static_cast<size_t>(c)];
    }
    void set(const QString& name, const QVariant& v)
    {
        const int c = column(name);
        if (!editing_)
            throw std::runtime_error(("Field '" + name + "' written outside edit mode").toStdString());
        rows_[static_cast<size_t>(cur_)].v[static_cast<size_t>(c)] = v;
    }

    QStringList cols_;
    std::vector<Row> rows_;
    int cur_ = -1;
    bool eof_ = true;
    bool editing_ = false;
    bool active_ = true;
    quint64 nextId_ = 1;
};
