#pragma once

#include <QString>
#include <algorithm>
#include <cstddef>
#include <vector>

// The figures each column of a custom table shows over all the table's rows, gathered when the rows are
// made, so that every row draws its figure columns as wide as the widest figure of any row and the
// columns stand in line down the page. A figure is kept by its shape, every digit standing as '0': the
// figures of hundreds of bowlers come to a handful of shapes a column, measured with the widest digit of
// the font drawn in.
class FigureShapes {
public:
    static constexpr char16_t kDigit = u'0';

    void Add(std::size_t column, const QString& figure) {
        if (figure.isEmpty()) return;
        if (m_Columns.size() <= column) m_Columns.resize(column + 1);
        QString shape = figure;
        for (QChar& c : shape)
            if (c >= u'0' && c <= u'9') c = QChar(kDigit);
        std::vector<QString>& shapes = m_Columns[column];
        if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end()) shapes.push_back(std::move(shape));
    }
    // The shapes of a column's figures; none for a column without figures.
    const std::vector<QString>& Of(std::size_t column) const {
        static const std::vector<QString> kNone;
        return column < m_Columns.size() ? m_Columns[column] : kNone;
    }

private:
    std::vector<std::vector<QString>> m_Columns;
};
