#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <memory>

#include "platform/ReportDc.h"

class QPaintDevice;

// A report device context that paints through QPainter on any paint device: a widget, a printer, a
// PDF writer or an image.
//
// Twips become painter units by a positive scale (the device's logical resolution / 1440, times the
// zoom) with y negated here, point by point: a mirroring transform would draw text upside down.
// Text is measured on a font sized in twips as if they were pixels, unhinted and unkerned, and never
// on the device, so a page measures the same on the screen, an image and paper and paginates alike.
class QtReportDc : public ReportDc {
public:
    // Paints through a painter the caller has begun. Whatever transform the painter already holds
    // (a scroll offset, a page origin) stays beneath ours; the painter is handed back as it was.
    explicit QtReportDc(QPainter& painter, bool printing = false, double zoom = 1.0);
    // Begins a painter of its own on the device and ends it when destroyed.
    explicit QtReportDc(QPaintDevice& device, bool printing = false, double zoom = 1.0);
    ~QtReportDc() override;

    // False when the painter could not begin on its device (a PDF file that cannot be written, say):
    // the context then measures as usual and paints nothing.
    bool IsActive() const { return m_Painter->isActive(); }

    ReportTextMetrics GetTextMetrics() const override;
    QSize GetTextExtent(const QString& text) const override;

    // The Qt font a report font is drawn and measured with, at one pixel per twip.
    static QFont MakeQFont(const ReportFont& font);
    // The text as it is drawn, and so as it is measured: each control character (U+0000 to U+001F, U+007F
    // to U+009F) as a space. A control character has no glyph of its own, and Qt gives it none steadily:
    // U+0000 takes what a fallback face of the moment gives it, and U+009C ends a measurement but not a
    // drawing. A space is in every face and measures the same all run long.
    static QString DrawnText(const QString& text);

    // The texts measured in one font, and the faces that draw what it lacks.
    struct FontTexts;
    // One installed face as the machine's font matching lists it.
    struct InstalledFace;

    // The face a letter of the font is drawn from when it stands alone: what identifies it (its file and index)
    // and the names fontconfig gives it, or the font's own face (`own`) where that has the letter or no
    // installed face does.
    struct LetterFace {
        bool own = true;
        QByteArray file;
        int index = 0;
        QString family;
        QString style;
        bool typewriter = false;  // a typewriter face: mono or dual spacing, or "Mono" in its name
    };
    static LetterFace FaceOfLetter(const ReportFont& font, char32_t code);

    // How many measured texts the contexts of the thread keep at the most, in all their fonts: past it the
    // kept widths start again. The display fuzz target lowers it, so that its inputs draw on across a start
    // again as a long run does; and how many times the thread's have started again, for the check that the
    // target's seeds reach one. Returns the bound before.
    static qsizetype SetKeptWidthsBound(qsizetype texts);
    static int KeptWidthsStartedAgain();
    // Forgets every font the thread's contexts made and measured with, and what the process found of the
    // installed faces, as a process that has drawn nothing yet: a test case starts so, that a page drawn
    // after others and one drawn alone can be compared.
    static void ForgetFonts();

protected:
    int DevicePixelTwips(double zoom) const override;
    void StateChanged(DcOperation operation) override;
    void PaintText(int x, int y, const QString& text, const ReportRect* clip) override;
    void PaintLine(QPoint from, QPoint to) override;
    void PaintPolyline(std::span<const QPoint> points) override;
    void PaintRectangle(const ReportRect& rect) override;
    void PaintFill(const ReportRect& rect, const ReportBrush& brush) override;

private:
    void Begin(double zoom);
    void UpdateFont();
    struct MeasuredText {
        int width = 0;
        // The runs drawn in another face than the font's own; none for a text the font draws whole.
        QList<QTextLayout::FormatRange> runs;
    };
    // The text's width and the runs other faces draw, worked out once for the drawing to reuse.
    MeasuredText Measured(const QString& text) const;
    QPen MakePen() const;
    static QBrush MakeBrush(const ReportBrush& brush);
    void ApplyBackground();

    std::unique_ptr<QPainter> m_OwnPainter;
    QPainter* m_Painter;
    bool m_PainterSaved = false;
    double m_DevicePixelsPerTwip = 1.0;  // after every transform, the smaller of the two axes
    double m_Zoom = 1.0;                 // the zoom those pixels are counted at
    ReportFont m_MeasuredFont;
    QFont m_QFont;
    QString m_FontKey;  // the Qt font's key, by which the texts measured in it are kept
    QFontMetricsF m_Metrics{QFont()};
    ReportTextMetrics m_TextMetrics;
    // The texts already measured in this font, shared with every context of the thread that measures in it.
    mutable std::shared_ptr<FontTexts> m_Texts;
};
