#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QStringList>
#include <QTextItem>
#include <span>
#include <vector>

#include "platform/ReportFont.h"

// What a Qt context hands Qt to draw: each text item with the font it is drawn in, and the face each letter
// of a text comes out in.

// A device at one dot a twip that paints nothing (a page's rules and boxes neither) and keeps each text item Qt hands
// its engine: where it starts, how wide it is and in which font, so that a test reads what was drawn rather than what
// was measured.
class TextItemDevice : public QPaintDevice {
public:
    struct Item {
        double x = 0;
        double width = 0;
        QFont font;
        QString text;
    };
    std::vector<Item>& Items() { return m_Engine.items; }
    QPaintEngine* paintEngine() const override { return &m_Engine; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        // A page's rules and boxes: Qt's own two forms of a polygon call each other for an engine that has neither.
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            items.push_back({at.x(), item.width(), item.font(), item.text()});
        }
        Type type() const override { return QPaintEngine::User; }
        std::vector<Item> items;
    };
    mutable Engine m_Engine;
};

// Whether some installed face other than a symbol face has the letter in its regular style, which every
// fallback search tries.
bool AnInstalledFaceHas(char32_t code);

// What one text comes out as: the face each of its letters is drawn in ("letter: family style"), and the
// letters drawn as a box where an installed face has them.
struct DrawnFaces {
    QStringList faces;
    QStringList boxes;
    bool operator==(const DrawnFaces&) const = default;
};

// The faces the letters of the items are drawn in, read in the thread that drew them: a font resolves its face
// in the thread that asks, so a font read in another thread may name another face than the one drawn.
DrawnFaces FacesOfItems(std::span<const TextItemDevice::Item> items);
// The text drawn alone in the font on a context of its own.
DrawnFaces DrawnFacesOf(const ReportFont& font, const QString& text);
