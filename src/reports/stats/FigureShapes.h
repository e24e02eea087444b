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
        std::vector<QString>& shapes = m_Columns[column];
        // Nearly every figure has a shape kept already: it is compared as it stands, and a shape is made
        // only for a figure of a new one.
        const auto isShapeOfFigure = [&figure](const QString& shape) {
            if (shape.size() != figure.size()) return false;
            for (qsizetype i = 0; i < figure.size(); ++i)
                if (ShapeOf(figure[i]) != shape[i]) return false;
            return true;
        };
        if (std::any_of(shapes.begin(), shapes.end(), isShapeOfFigure)) return;
        QString shape = figure;
        for (QChar& c : shape) c = ShapeOf(c);
        shapes.push_back(std::move(shape));
    }
    // The shapes of a column's figures; none for a column without figures.
    const std::vector<QString>& Of(std::size_t column) const {
        static const std::vector<QString> kNone;
        return column < m_Columns.size() ? m_Columns[column] : kNone;
    }

private:
    static QChar ShapeOf(QChar c) { return c >= u'0' && c <= u'9' ? QChar(kDigit) : c; }

    std::vector<std::vector<QString>> m_Columns;
};
